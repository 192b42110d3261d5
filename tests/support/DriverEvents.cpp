/*
 * Filters a driver answer by type and optionally by one field, copying matches in their original
 * order.
 */
#include "support/DriverEvents.h"

namespace testsupport {

std::vector<nlohmann::json> eventsOf(const nlohmann::json& events, const std::string& type,
                                     const std::string& field, const nlohmann::json& value) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& e : events["events"]) {
        // Checking contains() first matters: a const lookup needs the key to exist.
        if (e.value("type", "") == type &&
            (field.empty() || (e.contains(field) && e[field] == value))) {
            found.push_back(e);
        }
    }
    return found;
}

} // namespace testsupport
