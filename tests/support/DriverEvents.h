// Reading the headless driver's answers in tests that play through it: the
// events of one kind from an `events` answer, and a design point written as
// the driver's "X Y".
#pragma once

#include "engine/base/Vec2.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// The events of one type, and of those the ones whose `field` is `value`.
std::vector<nlohmann::json> eventsOf(const nlohmann::json& events, const std::string& type,
                                     const std::string& field = "",
                                     const nlohmann::json& value = nullptr);

inline std::string at(engine::Vec2 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

} // namespace testsupport
