// The game's calls to its host for advertising and leaderboards. Static
// only, never instantiated. Each call is written to the Journal as
// {"type": "host", "method", "args"} and then goes to the installed
// HostBridge; nothing comes back to the caller.
#pragma once

#include "app/HostBridge.h"

#include <memory>

class TradeHelper {
public:
    TradeHelper() = delete;

    static void showAdmob(bool isShow);
    static void showIntertitial();
    static void showLeaderboards();
    // `mode` 0 to 6, then a best score of that mode.
    static void submitScore(int mode, int score);

    // Where the calls go from now on; nullptr goes back to the desktop
    // bridge.
    static void setBridge(std::unique_ptr<HostBridge> bridge);
    static HostBridge& getBridge();

private:
    static std::unique_ptr<HostBridge> bridge_;
};
