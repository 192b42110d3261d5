// The headless program as the whole-game harness's game (GameBot.h): its
// driver lines go to a ProgramSession, its dumps come from there.
#pragma once

#include "support/GameBot.h"
#include "support/ProgramSession.h"

namespace testsupport {

class ProgramGame : public GameSession {
public:
    explicit ProgramGame(ProgramSession& run) : run_(run) {}
    void send(const std::string& line) override;
    nlohmann::json dump() override;

private:
    ProgramSession& run_;
};

} // namespace testsupport
