// The store's file: any bytes as UserDefault.json. A file the store takes
// must write back to a file that reads back to the same records (flush,
// reload, flush gives the same text); one it refuses is moved aside.
#include "FuzzText.h"
#include "engine/core/UserDefault.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

const std::string& directory() {
    static const std::string dir = fuzzing::scratchDirectory();
    return dir;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Flushes what the store holds and returns the file it wrote.
std::string flushed() {
    UserDefault::getInstance()->flush();
    return readFile(fs::path(directory()) / "UserDefault.json");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = directory();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        fs::remove(entry.path(), ec);
    }
    std::ofstream(dir / "UserDefault.json", std::ios::binary) << fuzzing::text(data, size);

    UserDefault::setDirectory(dir.string());
    UserDefault* store = UserDefault::getInstance();
    store->getIntegerForKey("aaa0");
    const bool refused = fs::exists(dir / "UserDefault.json.corrupt-1");
    const std::string first = flushed();
    UserDefault::setDirectory(dir.string());
    store->getIntegerForKey("aaa0");
    fuzzing::check(!fs::exists(dir / "UserDefault.json.corrupt-1") || refused,
                   "the store refused a file it wrote itself");
    fuzzing::check(flushed() == first, "the records changed across a write and a read");
    return 0;
}
