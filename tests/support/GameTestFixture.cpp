/*
 * Turns the journal's entries into short texts that a test can compare as a list: events takes the
 * entries of the wanted types in their order, and brief words each one by its type.
 */
#include "support/GameTestFixture.h"

namespace testsupport {

std::vector<std::string> GameTestFixture::events(std::initializer_list<std::string> types) {
    std::vector<std::string> out;
    for (const nlohmann::json& e : journal->take(types)) {
        out.push_back(brief(e));
    }
    return out;
}

std::string GameTestFixture::brief(const nlohmann::json& e) {
    std::string type = e["type"];
    if (type == "sound") {
        return e["action"] == "play" ? "sound " + e["file"].get<std::string>()
                                     : "sound " + e["action"].get<std::string>();
    }
    if (type == "music") {
        return e["action"] == "play" ? "music play " + e["file"].get<std::string>()
                                     : "music " + e["action"].get<std::string>();
    }
    // The arguments stay compact JSON, so numbers 3 and 500 read "[3,500]" and a text keeps its
    // quotes.
    if (type == "host") {
        return "host " + e["method"].get<std::string>() + " " + e["args"].dump();
    }
    if (type == "store") {
        return e["action"] == "set"
                   ? "store " + e["key"].get<std::string>() + "=" + e["value"].dump()
                   : "store flush";
    }
    if (type == "url") {
        return "url " + e["url"].get<std::string>();
    }
    if (type == "scene") {
        return "scene " + e["layer"].get<std::string>();
    }
    // A type with no wording of its own, such as "end", stands as its bare name.
    return type;
}

} // namespace testsupport
