#include "main/CommandLine.h"

namespace tessellon {

int runCommandLine(int, char**) { return 0; }

} // namespace tessellon
