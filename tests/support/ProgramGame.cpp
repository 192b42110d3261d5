/*
 * Forwards to a borrowed session, which must outlive this object.
 */
#include "support/ProgramGame.h"

namespace testsupport {

void ProgramGame::send(const std::string& line) {
    run_.send(line);
}

nlohmann::json ProgramGame::dump() {
    return run_.query("dump");
}

} // namespace testsupport
