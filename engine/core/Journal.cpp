/*
 * Keeps JSON entries in one static list, in the order recorded, until take() or clear() empties
 * it.
 */
#include "engine/core/Journal.h"

#include <nlohmann/json.hpp>

namespace engine {

bool Journal::enabled_ = false;
std::vector<nlohmann::json> Journal::entries_;

void Journal::setEnabled(bool enabled) {
    // Switching off keeps the entries already recorded; take() still returns them.
    enabled_ = enabled;
}

bool Journal::isEnabled() {
    return enabled_;
}

void Journal::record(nlohmann::json entry) {
    if (enabled_) {
        entries_.push_back(std::move(entry));
    }
}

std::vector<nlohmann::json> Journal::take() {
    std::vector<nlohmann::json> out;
    out.swap(entries_);
    return out;
}

void Journal::clear() {
    entries_.clear();
}

} // namespace engine
