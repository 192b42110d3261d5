/*
 * Makes a uniquely named temporary directory and removes it with its contents on destruction.
 */
#include "main/ScratchDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tessellon {

ScratchDirectory::~ScratchDirectory() {
    if (!path_.empty()) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

bool ScratchDirectory::create(std::string& error) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tessellon-replay-XXXXXX";
    // mkdtemp replaces the six X's in place; path_ is set only on success, so a failure leaves
    // nothing to remove.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a directory like " + pattern + ": " + std::strerror(errno);
        return false;
    }
    path_ = pattern;
    return true;
}

} // namespace tessellon
