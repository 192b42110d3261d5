/*
 * Leaves a running game by way of its pause panel, letting frames pass after each tap before the
 * dump is checked.
 */
#include "support/HomeThroughPause.h"

#include <gtest/gtest.h>

namespace testsupport {

void homeThroughPause(ProgramSession& run, const std::string& pauseButton) {
    run.send("tap " + pauseButton);
    run.send("frames 20");
    EXPECT_EQ(run.query("dump")["state"]["pauseState"], "paused");
    run.send("tap 518 180");
    run.send("frames 2");
    EXPECT_EQ(run.query("dump")["layer"], "SceneMenu");
}

} // namespace testsupport
