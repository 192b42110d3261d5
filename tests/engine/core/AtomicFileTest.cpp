// Whole-file replacement: a symlinked target written through, temporaries
// that never open a name someone planted, and two writers (one killed
// again and again) never letting a reader see anything but a whole file.
#include "engine/core/AtomicFile.h"

#include "support/FileText.h"
#include "support/TempDir.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using testsupport::readText;
using testsupport::TempDir;
using testsupport::writeText;

size_t temporariesOf(const fs::path& dir, const std::string& target) {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        count += AtomicFile::isTemporaryName(entry.path().filename().string(), target);
    }
    return count;
}

// Names handed out in turn, for planting something on the next one.
const char* const kPlannedNames[] = {"taken1", "taken2", "fresh3"};
int plannedName = 0;
std::string nextPlannedName() {
    return kPlannedNames[plannedName++ % 3];
}
std::string alwaysTaken() {
    return "taken1";
}

std::vector<std::string> heard;
void hear(const std::string& path) {
    heard.push_back(path);
}

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        AtomicFile::setNameSource(nullptr);
        AtomicFile::setWriteListener(nullptr);
    }
    TempDir dir;
};

TEST_F(AtomicFileTest, TheListenerHearsEachFilePutInPlaceAndNoFailedWrite) {
    heard.clear();
    AtomicFile::setWriteListener(&hear);
    const fs::path target = dir.path() / "records.json";
    fs::create_symlink("real.json", dir.path() / "link.json");
    ASSERT_EQ(AtomicFile::write(target.string(), "one"), "");
    ASSERT_EQ(AtomicFile::write((dir.path() / "link.json").string(), "two"), "");
    // A folder that is not there: nothing was written, nothing is heard.
    EXPECT_NE(AtomicFile::write((dir.path() / "none" / "x.json").string(), "three"), "");
    // The file that was replaced, through the link.
    EXPECT_EQ(heard,
              (std::vector<std::string>{target.string(), (dir.path() / "real.json").string()}));
}

TEST_F(AtomicFileTest, ALinkedTargetIsWrittenThroughAndKeepsItsMode) {
    fs::create_directories(dir / "real");
    writeText(dir / "real" / "records.json", "old");
    ::chmod((dir / "real" / "records.json").c_str(), 0600);
    // A chain of two links, one relative, one absolute.
    fs::create_symlink(dir / "real" / "records.json", dir / "middle");
    fs::create_symlink("middle", dir / "records.json");

    ASSERT_EQ(AtomicFile::write((dir / "records.json").string(), "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "records.json"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle"));
    EXPECT_EQ(readText(dir / "real" / "records.json"), "new");
    EXPECT_EQ(fs::status(dir / "real" / "records.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(temporariesOf(dir.path(), "records.json"), 0u);
    EXPECT_EQ(temporariesOf(dir / "real", "records.json"), 0u);

    // A dangling link gets its file made; a loop of links is refused.
    fs::create_symlink("later.json", dir / "dangling");
    ASSERT_EQ(AtomicFile::write((dir / "dangling").string(), "made"), "");
    EXPECT_EQ(readText(dir / "later.json"), "made");
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    EXPECT_NE(AtomicFile::write((dir / "loop-a").string(), "x"), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "loop-a")));
}

TEST_F(AtomicFileTest, OnlyARegularFileOfTheDirectorysOwnerIsReplaced) {
    testsupport::TempDir other;
    ASSERT_EQ(::mkfifo((other / "fifo").c_str(), 0644), 0);
    writeText(other / "theirs", "theirs");
    // Another user's file, where the test may make one (as root).
    const bool canChown =
        ::geteuid() == 0 && ::chown((other / "theirs").c_str(), 65534, 65534) == 0;
    struct Case {
        const char* name;
        fs::path linkTo; // empty: the name itself
        const char* refusal;
    };
    const Case cases[] = {
        {"a link to a FIFO", other / "fifo", "not a regular file"},
        {"a link to the null device", "/dev/null", "not a regular file"},
        {"a directory on the name", {}, "not a regular file"},
        {"a link to another user's file", canChown ? other / "theirs" : fs::path(),
         canChown ? "does not own" : "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path name = dir / c.name;
        if (c.linkTo.empty()) {
            fs::create_directory(name);
        } else {
            fs::create_symlink(c.linkTo, name);
        }
        EXPECT_NE(AtomicFile::write(name.string(), "new").find(c.refusal), std::string::npos);
        EXPECT_EQ(fs::symlink_status(name).type(),
                  c.linkTo.empty() ? fs::file_type::directory : fs::file_type::symlink);
        EXPECT_EQ(temporariesOf(dir.path(), c.name), 0u);
    }
    EXPECT_EQ(fs::symlink_status(other / "fifo").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
    EXPECT_EQ(readText(other / "theirs"), "theirs");
}

TEST_F(AtomicFileTest, ANamePlantedOnTheNextTemporaryIsSkippedNotFollowed) {
    writeText(dir / "victim", "untouched");
    writeText(dir / "file.json", "old");
    // The first two names the write will try: a link to another file and a
    // dangling link that would create one.
    fs::create_symlink(dir / "victim", dir / "file.json.tmp-taken1");
    fs::create_symlink(dir / "created", dir / "file.json.tmp-taken2");
    plannedName = 0;
    AtomicFile::setNameSource(&nextPlannedName);

    ASSERT_EQ(AtomicFile::write((dir / "file.json").string(), "new"), "");
    EXPECT_EQ(readText(dir / "file.json"), "new");
    EXPECT_EQ(readText(dir / "victim"), "untouched");
    EXPECT_FALSE(fs::exists(dir / "created"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "file.json.tmp-fresh3")));

    // With every name taken the write fails and the old file stays.
    AtomicFile::setNameSource(&alwaysTaken);
    EXPECT_NE(AtomicFile::write((dir / "file.json").string(), "newer"), "");
    EXPECT_EQ(readText(dir / "file.json"), "new");
    EXPECT_EQ(readText(dir / "victim"), "untouched");

    // Clearing up leftovers removes the links themselves, never their files.
    AtomicFile::removeStaleTemporaries((dir / "file.json").string());
    EXPECT_EQ(temporariesOf(dir.path(), "file.json"), 0u);
    EXPECT_EQ(readText(dir / "victim"), "untouched");
}

// Writes `text` over `path` until killed.
pid_t startWriter(const std::string& path, const std::string& text) {
    pid_t pid = fork();
    if (pid == 0) {
        for (;;) {
            if (!AtomicFile::write(path, text).empty()) {
                _exit(1);
            }
        }
    }
    return pid;
}

void stopWriter(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST_F(AtomicFileTest, TwoWritersOneKilledOverAndOverNeverShowATornFile) {
    const std::string path = (dir / "shared.json").string();
    // Large enough that a write takes several system calls.
    const std::string a(256 * 1024, 'a');
    const std::string b = std::string(200 * 1024, 'b') + "end";
    ASSERT_EQ(AtomicFile::write(path, a), "");

    pid_t steady = startWriter(path, b);
    pid_t killed = startWriter(path, a);
    ASSERT_GT(steady, 0);
    ASSERT_GT(killed, 0);
    size_t reads = 0, kills = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < end) {
        std::string seen = readText(path);
        ASSERT_TRUE(seen == a || seen == b) << "a reader saw " << seen.size() << " bytes";
        if (++reads % 50 == 0) {
            // Somewhere inside a write, as likely as anywhere else.
            stopWriter(killed);
            ++kills;
            killed = startWriter(path, a);
            ASSERT_GT(killed, 0);
        }
    }
    stopWriter(killed);
    stopWriter(steady);
    EXPECT_GT(kills, 2u);
    std::string last = readText(path);
    EXPECT_TRUE(last == a || last == b);

    AtomicFile::removeStaleTemporaries(path);
    EXPECT_EQ(temporariesOf(dir.path(), "shared.json"), 0u);
}

} // namespace
