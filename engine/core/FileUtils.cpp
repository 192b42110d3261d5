/*
 * Turns asset names into paths by trying the roots in order, then reads or parses what is found.
 * Lookups and plain reads log nothing here; parsing a named file also reports its failure, once
 * per name.
 */
#include "engine/core/FileUtils.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> roots) {
    roots_ = std::move(roots);
}

void FileUtils::addSearchPath(const std::string& root) {
    roots_.push_back(root);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    // Passing an error code makes a failed check count as no file instead of throwing.
    std::error_code ec;
    fs::path p(name);
    if (p.is_absolute()) {
        return fs::is_regular_file(p, ec) ? name : std::string();
    }
    // A file under an earlier root hides one of the same name under a later root.
    for (const std::string& root : roots_) {
        fs::path candidate = fs::path(root) / p;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    return !path.empty() && readFile(path, out);
}

bool FileUtils::readFile(const std::string& path, std::string& out) {
    std::string error;
    return DataFile::read(path, JsonLimits::asset, out, error) == DataFile::Read::Done;
}

bool FileUtils::parseContents(const std::string& name, const TextParser& parse) {
    std::string text;
    if (!getContents(name, text)) {
        reportMissing(name);
        return false;
    }
    std::string error;
    if (!parse(text, error)) {
        reportMalformed(name, error);
        return false;
    }
    return true;
}

void FileUtils::reportMissing(const std::string& name) {
    // The insert's second is true only for a name new to the set, so the test and the record are
    // one step.
    if (reported_.insert(name).second) {
        log(LogPriority::Warn, "engine", "asset not found: " + name);
    }
}

// Shares its set with reportMissing: a name already logged as missing is not logged again if it
// later proves malformed, until resetReported clears the set.
void FileUtils::reportMalformed(const std::string& name, const std::string& why) {
    if (reported_.insert(name).second) {
        log(LogPriority::Warn, "engine", "asset is malformed: " + name + ": " + why);
    }
}

} // namespace engine
