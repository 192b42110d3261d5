// The desktop leaderboard's file: any bytes as leaderboard.json. A board
// that loads must save and load back to the same entries, and the scores
// panel's rows made from it must name every mode.
#include "FuzzText.h"
#include "app/Leaderboard.h"
#include "app/LeaderboardDialog.h"
#include "engine/core/UserDefault.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The store the rows also read lives there too, and is never written.
const std::string& directory() {
    static const std::string dir = [] {
        std::string scratch = fuzzing::scratchDirectory();
        engine::UserDefault::setDirectory(scratch);
        return scratch;
    }();
    return dir;
}

bool sameEntries(const Leaderboard& a, const Leaderboard& b) {
    if (a.entries().size() != b.entries().size()) {
        return false;
    }
    for (const auto& [mode, entry] : a.entries()) {
        auto other = b.entries().find(mode);
        if (other == b.entries().end() || other->second.score != entry.score ||
            other->second.date != entry.date) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = directory();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        fs::remove(entry.path(), ec);
    }
    std::ofstream(dir / Leaderboard::fileName, std::ios::binary) << fuzzing::text(data, size);

    Leaderboard board(dir.string());
    if (!board.load().empty()) {
        return 0;
    }
    board.submit(7, 1, "2026-12-24");
    fuzzing::check(LeaderboardDialog::rows(board).size() >= LeaderboardDialog::kModeCount,
                   "the scores panel leaves a mode out");
    fuzzing::check(board.save().empty(), "a board that loaded cannot be saved");
    Leaderboard again(dir.string());
    fuzzing::check(again.load().empty(), "a saved board does not load");
    fuzzing::check(sameEntries(board, again), "the board changed across a save and a load");
    return 0;
}
