// The `tessellon` command line: options, then play in a window or run the
// headless driver.
#pragma once

namespace tessellon {

int runCommandLine(int argc, char** argv);

} // namespace tessellon
