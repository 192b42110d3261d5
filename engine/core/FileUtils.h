// Finds the files the game names ("newimg/1.png") under a list of asset
// roots, searched in order. A name that cannot be found is reported once in
// the log and then quietly gives an empty result.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(std::vector<std::string> roots);
    void addSearchPath(const std::string& root);
    const std::vector<std::string>& getSearchPaths() const { return roots_; }

    // The absolute path of the first match, or "" when there is none. An
    // absolute name is taken as it is if the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file contents; false when it cannot be found or read.
    bool getContents(const std::string& name, std::string& out) const;
    // Every byte of the file at `path` (no lookup); false, and `out` left
    // alone, when it cannot be read, is not a regular file or is larger
    // than any asset may be (JsonLimits::asset).
    static bool readFile(const std::string& path, std::string& out);

    // Logs "asset not found: name" the first time a name is reported.
    void reportMissing(const std::string& name);
    // Logs "asset is malformed: name: why" the first time a name is reported,
    // for a file that exists but cannot be read as what it claims to be.
    void reportMalformed(const std::string& name, const std::string& why);
    // Reads the named file and hands its text to `parse`, which returns false
    // with the reason in its second argument when the text is not what the
    // file claims to be. A missing or malformed file is reported (as above)
    // and gives false.
    using TextParser = std::function<bool(const std::string& text, std::string& error)>;
    bool parseContents(const std::string& name, const TextParser& parse);

    // Forgets which names were reported (tests start clean).
    void resetReported() { reported_.clear(); }

private:
    std::vector<std::string> roots_;
    std::set<std::string> reported_;
};

} // namespace engine
