// What the game asks of the platform it runs on for advertising and
// leaderboards. TradeHelper forwards its calls to one of these: the desktop
// bridge by default, the Java host's when the entry hook is given one.
#pragma once

class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual void showAdmob(bool isShow) = 0;
    virtual void showIntertitial() = 0;
    virtual void showLeaderboards() = 0;
    virtual void submitScore(int mode, int score) = 0;
};
