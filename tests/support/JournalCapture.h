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
    JournalCapture();
    JournalCapture(const JournalCapture&) = delete;
    JournalCapture& operator=(const JournalCapture&) = delete;
    ~JournalCapture();

    // Everything recorded since the last take, or only the entries whose
    // "type" is one of `types`.
    std::vector<nlohmann::json> take(std::initializer_list<std::string> types = {});

private:
    bool wasEnabled_;
};

} // namespace testsupport
