/*
 * Keeps the journal on for the object's lifetime, starting from an empty one, and puts the earlier
 * setting back at the end.
 */
#include "support/JournalCapture.h"

namespace testsupport {

JournalCapture::JournalCapture() : wasEnabled_(engine::Journal::isEnabled()) {
    engine::Journal::clear();
    engine::Journal::setEnabled(true);
}

JournalCapture::~JournalCapture() {
    engine::Journal::clear();
    engine::Journal::setEnabled(wasEnabled_);
}

std::vector<nlohmann::json> JournalCapture::take(std::initializer_list<std::string> types) {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& e : engine::Journal::take()) {
        // No types given means every entry is wanted; entries left out are not put back.
        bool wanted = types.size() == 0;
        for (const std::string& t : types) {
            wanted = wanted || e.value("type", "") == t;
        }
        if (wanted) {
            out.push_back(std::move(e));
        }
    }
    return out;
}

} // namespace testsupport
