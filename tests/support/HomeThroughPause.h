// The last leg of a game played through the driver: the scene's pause
// button at `pauseButton` opens the panel, and its home button leads back to
// the menu.
#pragma once

#include "support/ProgramSession.h"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

inline void homeThroughPause(ProgramSession& run, const std::string& pauseButton) {
    run.send("tap " + pauseButton);
    run.send("frames 20");
    EXPECT_EQ(run.query("dump")["state"]["pauseState"], "paused");
    run.send("tap 518 180");
    run.send("frames 2");
    EXPECT_EQ(run.query("dump")["layer"], "SceneMenu");
}

} // namespace testsupport
