// Turns the Journal on for one test and restores it (off and empty, or as it
// was) afterwards. take() returns the entries of one `type` only, which keeps
// log lines out of comparisons of sound or store entries.
#pragma once

#include "engine/core/Journal.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

class JournalCapture {
public:
    JournalCapture() : wasEnabled_(engine::Journal::isEnabled()) {
        engine::Journal::clear();
        engine::Journal::setEnabled(true);
    }
    JournalCapture(const JournalCapture&) = delete;
    JournalCapture& operator=(const JournalCapture&) = delete;
    ~JournalCapture() {
        engine::Journal::clear();
        engine::Journal::setEnabled(wasEnabled_);
    }

    // Everything recorded since the last take, or only the entries whose
    // "type" is one of `types`.
    std::vector<nlohmann::json> take(std::initializer_list<std::string> types = {}) {
        std::vector<nlohmann::json> out;
        for (nlohmann::json& e : engine::Journal::take()) {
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

private:
    bool wasEnabled_;
};

} // namespace testsupport
