/*
 * Gathers the modes' parts, checks them against the table and publishes them in one array indexed
 * by row. add() checks nothing and takes parts in any order; install() copies them to their rows
 * only if problems() finds none, and of() reads the result.
 */
#include "frame/ModeParts.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::array<ModePart, modetable::kAllModeCount> installed;
// Set once every row is filled; until then of() stops the program instead of handing out an empty
// part.
bool isInstalled = false;

std::string quoted(const char* name) {
    return std::string("\"") + name + "\"";
}

} // namespace

void ModeParts::add(ModePart part) {
    parts_.push_back(std::move(part));
}

std::vector<std::string> ModeParts::problems() const {
    std::vector<std::string> out;
    std::array<bool, modetable::kAllModeCount> given{};
    for (const ModePart& part : parts_) {
        const int row = modetable::rowNamed(part.mode);
        if (row < 0) {
            out.push_back("a part for " + quoted(part.mode) + ", which is no row of the table");
            continue;
        }
        // A repeated part is reported and skipped, so its scene and rules are not looked at.
        if (given[static_cast<size_t>(row)]) {
            out.push_back("a second part for " + quoted(part.mode));
            continue;
        }
        given[static_cast<size_t>(row)] = true;
        if (!part.scene) {
            out.push_back(quoted(part.mode) + " has no scene");
        }
        // Lines a part leaves out stay null: three lines given leave the fourth null, which is
        // reported once for the part. An empty string passes.
        for (const char* line : part.rules) {
            if (!line) {
                out.push_back(quoted(part.mode) + " has no rules card");
                break;
            }
        }
    }
    for (int row = 0; row < modetable::kAllModeCount; ++row) {
        if (!given[static_cast<size_t>(row)]) {
            out.push_back("no part for " +
                          quoted(modetable::kModes[static_cast<size_t>(row)].name));
        }
    }
    return out;
}

void ModeParts::install() const {
    const std::vector<std::string> wrong = problems();
    if (!wrong.empty()) {
        for (const std::string& problem : wrong) {
            std::fprintf(stderr, "tessellon: the modes' parts: %s\n", problem.c_str());
        }
        std::abort();
    }
    for (const ModePart& part : parts_) {
        // The row cannot be negative here, since problems() reports unknown names.
        installed[static_cast<size_t>(modetable::rowNamed(part.mode))] = part;
    }
    isInstalled = true;
}

const ModePart& ModeParts::of(int mode) {
    if (!isInstalled || mode < 0 || mode >= modetable::kAllModeCount) {
        std::fprintf(stderr, "tessellon: no installed part for mode %d\n", mode);
        std::abort();
    }
    return installed[static_cast<size_t>(mode)];
}
