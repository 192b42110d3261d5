/*
 * Records each host call in the journal, then forwards it to one shared bridge, which is created
 * on first use unless another was installed.
 */
#include "app/TradeHelper.h"

#include "app/DesktopHostBridge.h"
#include "engine/core/Journal.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

// `args` is a JSON array in call order: submitScore(3, 120) records [3,120], and a call without
// arguments records [].
void journal(const std::string& method, nlohmann::json args) {
    engine::Journal::record({{"type", "host"}, {"method", method}, {"args", std::move(args)}});
}

} // namespace

std::unique_ptr<HostBridge> TradeHelper::bridge_;

void TradeHelper::showAdmob(bool isShow) {
    journal("showAdmob", nlohmann::json::array({isShow}));
    getBridge().showAdmob(isShow);
}

void TradeHelper::showIntertitial() {
    journal("showIntertitial", nlohmann::json::array());
    getBridge().showIntertitial();
}

void TradeHelper::showLeaderboards() {
    journal("showLeaderboards", nlohmann::json::array());
    getBridge().showLeaderboards();
}

void TradeHelper::submitScore(int mode, int score) {
    journal("submitScore", nlohmann::json::array({mode, score}));
    getBridge().submitScore(mode, score);
}

// Destroys the previous bridge, so a reference kept from getBridge() must not be used afterwards.
void TradeHelper::setBridge(std::unique_ptr<HostBridge> bridge) {
    bridge_ = std::move(bridge);
}

HostBridge& TradeHelper::getBridge() {
    if (!bridge_) {
        bridge_ = std::make_unique<DesktopHostBridge>();
    }
    return *bridge_;
}
