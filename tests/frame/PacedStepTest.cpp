// A paced step is due once the gathered time passes its pace: exceeding it
// or reaching it differ just at the pace itself, and the step keeps what is
// over or drops it.
#include "frame/PacedStep.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    bool reaches;
    float sum;
    float dt;
    paced::Rest rest;
    bool due;
    float after;
};

TEST(PacedStep, DueOncePastThePaceKeepingOrDroppingTheRest) {
    const Case cases[] = {
        {"short of it", false, 0.25f, 0.25f, paced::Rest::Kept, false, 0.5f},
        {"at it, exceeding", false, 0.75f, 0.25f, paced::Rest::Kept, false, 1.0f},
        {"at it, reaching", true, 0.75f, 0.25f, paced::Rest::Kept, true, 0.0f},
        {"over it, the rest kept", false, 1.0f, 0.5f, paced::Rest::Kept, true, 0.5f},
        {"over it, the rest dropped", true, 1.0f, 0.5f, paced::Rest::Dropped, true, 0.0f},
    };
    for (const Case& c : cases) {
        float sum = c.sum;
        const bool due = c.reaches ? paced::reaches(sum, c.dt, 1.0f, c.rest)
                                   : paced::exceeds(sum, c.dt, 1.0f, c.rest);
        EXPECT_EQ(due, c.due) << c.name;
        EXPECT_EQ(sum, c.after) << c.name;
    }
}

} // namespace
