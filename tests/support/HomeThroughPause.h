// The last leg of a game played through the driver: the scene's pause
// button at `pauseButton` opens the panel, and its home button leads back to
// the menu.
#pragma once

#include "support/ProgramSession.h"

#include <string>

namespace testsupport {

void homeThroughPause(ProgramSession& run, const std::string& pauseButton);

} // namespace testsupport
