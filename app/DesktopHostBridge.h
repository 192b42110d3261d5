// The host of a desktop run, where there is no Java activity. There are no
// advertisements on the desktop, so those two calls are only logged. The
// best submitted score of each mode is kept in the data directory
// (Leaderboard), and showing the leaderboard opens the game's own scores
// panel over the running scene (ScoresPanel).
#pragma once

#include "app/HostBridge.h"

#include <functional>
#include <string>

class DesktopHostBridge : public HostBridge {
public:
    // Today's date as the leaderboard shows it, "YYYY-MM-DD".
    using DateSource = std::function<std::string()>;

    // Files go to `directory`; "" means the store's directory at the time
    // of each call, so the records and the leaderboard stay side by side.
    explicit DesktopHostBridge(std::string directory = "");

    void showAdmob(bool isShow) override;
    void showIntertitial() override;
    void showLeaderboards() override;
    void submitScore(int mode, int score) override;

    void setDateSource(DateSource today) { today_ = std::move(today); }
    // The local date of the machine.
    static std::string localDate();

private:
    std::string directory() const;

    std::string directory_;
    DateSource today_;
};
