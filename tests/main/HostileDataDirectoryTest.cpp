// What a damaged disk, a careless script or another program may leave in a
// data directory or a replay, each case run against the built program: it
// must end in time with its expected status (a start from defaults, a
// refusal with status 1, status 2 for a replay), never crash or hang, and
// the records and whatever else lay there are checked afterwards.
#include "support/FileText.h"
#include "support/ProgramFixture.h"
#include "support/TempDir.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program; runWithin passes it on so that the child gets the
// test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::ProgramResult;
using testsupport::readText;
using testsupport::TempDir;
using testsupport::writeText;

// Who runs the program: root reads any file, so permission cases run as
// nobody when the test is root.
constexpr uid_t kNobody = 65534;

// Two levels give "[[]]". The brackets balance, so the text is well-formed JSON and only its depth
// can be the reason to refuse it.
std::string deeplyNested(int levels) {
    return std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']');
}

// True when the test is root, the one case where rights must be dropped and can be. Any other user
// is already bound by the file permissions.
bool asPlayer() {
    return ::geteuid() == 0;
}

// Runs the program with `args` and `input`; a run still going after
// twenty seconds is killed and reported as status -1.
ProgramResult runWithin(const std::vector<std::string>& args, const std::string& input,
                        bool dropRoot = false) {
    // The three streams live in a directory of their own, so the data directory holds only what
    // the case planted and the program wrote.
    TempDir io;
    const std::string in = (io / "in").string(), out = (io / "out").string(),
                      err = (io / "err").string();
    // Input comes from a file rather than a pipe, so a script of megabytes cannot block the test
    // when the program stops reading early.
    writeText(in, input);
    std::vector<std::string> words;
    if (dropRoot && asPlayer()) {
        words = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    words.push_back(TESSELLON_BINARY);
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of `words`, which must not be changed or grown from
    // here until the spawn.
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child opens these before it executes argv[0], so they are opened with the test's own
    // rights even when setpriv then gives them up.
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    ProgramResult result;
    // posix_spawn does not search PATH, so argv[0] has to be a path to the file itself.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        // WNOHANG returns 0 while the child runs, so the loop looks again every ten milliseconds
        // until the deadline.
        while (::waitpid(pid, &status, WNOHANG) != pid) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                // Set after the second waitpid, which reaps the child and overwrites `status` with
                // the mark of the SIGKILL.
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Death by a signal becomes 128 plus its number, as in a shell: signal 11 gives 139, which
        // can never pass for the 0, 1 or 2 the cases expect.
        result.status = status == -1        ? -1
                        : WIFEXITED(status) ? WEXITSTATUS(status)
                                            : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    result.out = readText(out);
    result.err = readText(err);
    return result;
}

// The script named "-" is standard input, which is where runWithin puts its `input`.
std::vector<std::string> headless(const fs::path& dir) {
    return {"--headless", "--script", "-", "--data-dir", dir.string()};
}

// A store holding aaa0 = 900, as the game writes it.
void plantStore(const fs::path& dir) {
    // The checks look for the text 900 afterwards to see that the file was left alone.
    writeText(dir / "UserDefault.json",
              R"({"version": 1, "records": {"aaa0": {"type": "int", "value": 900}}})"
              "\n");
}

bool isFifo(const fs::path& path) {
    // symlink_status does not follow links, so a link that leads to a fifo does not count as one.
    return fs::symlink_status(path).type() == fs::file_type::fifo;
}

// One hostile directory: `plant` prepares it, the program runs kScript on it, and `check` sees the
// result only if the run ended with `status`.
struct Case {
    const char* name;
    // Plants the case in the data directory `dir`; `other` is a directory
    // outside it.
    std::function<void(const fs::path& dir, const fs::path& other)> plant;
    int status;
    // The program is run as a player who may not override permissions.
    bool dropRoot = false;
    // What must hold afterwards (the run's output in `r`).
    std::function<void(const fs::path& dir, const fs::path& other, const ProgramResult& r)> check;
    // The data directory given to the program, under `dir` (null: `dir`).
    const char* dataDirName = nullptr;
};

// Sets a best, plays a little and shows whether the records are kept.
constexpr const char* kScript = "set aaa1 int 70\nframes 30\ndump\n";

// Takes the last dump, or null when there is none. Looking up "kept" in that null gives null
// again, which equals neither true nor false, so the caller's expectation fails instead of the
// test crashing.
json recordsOf(const ProgramResult& r) {
    auto dumps = r.ofType("dump");
    return dumps.empty() ? json() : dumps.back()["records"];
}

// The best a fresh run on `dir` reads for mode 1.
json bestOfMode1(const fs::path& dir) {
    // A new process has to read the value from disk. "no run" keeps a failed run apart from a
    // null, the answer for a record that is absent.
    auto after = runWithin(headless(dir), "store aaa1\n");
    auto stores = after.ofType("store");
    return after.status == 0 && !stores.empty() ? stores[0]["value"] : json("no run");
}

// The 70 is what kScript set for aaa1. Reading it back in another run proves that the replacement
// file was really written and can be loaded.
void startsFromDefaultsAndKeeps(const fs::path& dir, const ProgramResult& r) {
    EXPECT_EQ(recordsOf(r)["kept"], true) << r.err;
    EXPECT_EQ(bestOfMode1(dir), 70);
}

const Case kCases[] = {
    {"StoreNestedTooDeep",
     [](const fs::path& dir, const fs::path&) {
         // Braces and brackets all close, so a parser that recurses without a limit would go
         // 300000 levels deep here rather than stop at a syntax error.
         writeText(dir / "UserDefault.json", "{\"version\": " + deeplyNested(300000) + "}");
     },
     0, false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_TRUE(fs::exists(dir / "UserDefault.json.corrupt-1"));
         startsFromDefaultsAndKeeps(dir, r);
     }},
    {"LeaderboardNestedTooDeep",
     [](const fs::path& dir, const fs::path&) {
         writeText(dir / "leaderboard.json", "{\"version\": " + deeplyNested(300000) + "}");
     },
     0, false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_TRUE(fs::exists(dir / "leaderboard.json.corrupt-1"));
         startsFromDefaultsAndKeeps(dir, r);
     }},
    {"StoreIsAFifo",
     [](const fs::path& dir, const fs::path&) {
         ::mkfifo((dir / "UserDefault.json").c_str(), 0644);
     },
     0, false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         // Opening a fifo to read waits for a writer, and none ever comes. A program that simply
         // opened it would hang until runWithin killed it, and the status would be -1.
         EXPECT_TRUE(isFifo(dir / "UserDefault.json.corrupt-1")) << "moved aside, kept";
         startsFromDefaultsAndKeeps(dir, r);
     }},
    {"LeaderboardIsAFifo",
     [](const fs::path& dir, const fs::path&) {
         ::mkfifo((dir / "leaderboard.json").c_str(), 0644);
     },
     0, false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_TRUE(isFifo(dir / "leaderboard.json.corrupt-1"));
         startsFromDefaultsAndKeeps(dir, r);
     }},
    {"StoreLinksToASpecialFile",
     [](const fs::path& dir, const fs::path& other) {
         ::mkfifo((other / "device").c_str(), 0644);
         fs::create_symlink(other / "device", dir / "UserDefault.json");
     },
     0, false,
     [](const fs::path& dir, const fs::path& other, const ProgramResult& r) {
         EXPECT_TRUE(isFifo(other / "device")) << "never replaced";
         // The link itself is moved aside, not the fifo it points to.
         EXPECT_TRUE(fs::is_symlink(dir / "UserDefault.json.corrupt-1"));
         startsFromDefaultsAndKeeps(dir, r);
     }},
    {"LeftoverTemporariesAndPlantedLinks",
     [](const fs::path& dir, const fs::path& other) {
         writeText(other / "victim", "untouched");
         // Clearing leftovers must remove this link and leave its target alone, which the check
         // reads back from the other directory.
         fs::create_symlink(other / "victim", dir / "UserDefault.json.tmp-AAAAAA");
         writeText(dir / "window.json.tmp-BBBBBB", "{\"version\": 1");
     },
     0, false,
     [](const fs::path& dir, const fs::path& other, const ProgramResult& r) {
         // Asks about the link itself; a plain exists() would follow it to the target.
         EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "UserDefault.json.tmp-AAAAAA")));
         EXPECT_FALSE(fs::exists(dir / "window.json.tmp-BBBBBB"));
         EXPECT_EQ(readText(other / "victim"), "untouched");
         startsFromDefaultsAndKeeps(dir, r);
     }},
    {"LockIsADanglingLink",
     [](const fs::path& dir, const fs::path& other) {
         // Creating a file through a dangling link would make its target, here outside the data
         // directory, so the check looks for that file as well.
         fs::create_symlink(other / "nothing", dir / "tessellon.lock");
     },
     1, false,
     [](const fs::path& dir, const fs::path& other, const ProgramResult& r) {
         EXPECT_NE(r.err.find((dir / "tessellon.lock").string()), std::string::npos) << r.err;
         EXPECT_FALSE(fs::exists(other / "nothing"));
         // A refused start must end before it writes any records.
         EXPECT_FALSE(fs::exists(dir / "UserDefault.json"));
     }},
    {"LockIsADirectory",
     [](const fs::path& dir, const fs::path&) { fs::create_directory(dir / "tessellon.lock"); }, 1,
     false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_NE(r.err.find("is not a lock file"), std::string::npos) << r.err;
         EXPECT_FALSE(fs::exists(dir / "UserDefault.json"));
     }},
    {"LockIsAFifo",
     [](const fs::path& dir, const fs::path&) { ::mkfifo((dir / "tessellon.lock").c_str(), 0644); },
     1, false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_NE(r.err.find("is not a lock file"), std::string::npos) << r.err;
         EXPECT_FALSE(fs::exists(dir / "UserDefault.json"));
     }},
    {"StoreMayNotBeRead",
     [](const fs::path& dir, const fs::path&) {
         plantStore(dir);
         // Root could read the file even so, which is why this case drops root.
         fs::permissions(dir / "UserDefault.json", fs::perms::none);
     },
     0, true,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_EQ(recordsOf(r)["kept"], false) << r.err;
         EXPECT_NE(r.out.find("Records are not being saved"), std::string::npos)
             << "the notice is drawn";
         EXPECT_FALSE(fs::exists(dir / "UserDefault.json.corrupt-1")) << "not damaged";
         // The mode is opened up again first, or a test that is not root could not read its own
         // file.
         fs::permissions(dir / "UserDefault.json", fs::perms::owner_read);
         EXPECT_NE(readText(dir / "UserDefault.json").find("900"), std::string::npos)
             << "left as it was";
     }},
    {"ReadOnlyDirectoryWithoutALock",
     [](const fs::path& dir, const fs::path&) {
         plantStore(dir);
         // Without the write permission existing files can still be read, but no new name, such as
         // a lock or a temporary, can be created.
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
     },
     0, true,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         EXPECT_EQ(recordsOf(r)["kept"], false) << r.err;
         EXPECT_NE(readText(dir / "UserDefault.json").find("900"), std::string::npos);
         // Restores the owner's write permission, without which a user other than root could not
         // delete what is inside.
         fs::permissions(dir, fs::perms::owner_all);
     }},
    {"DataDirectoryIsAFile",
     [](const fs::path& dir, const fs::path&) { writeText(dir / "records", "x"); }, 0, false,
     [](const fs::path& dir, const fs::path&, const ProgramResult& r) {
         // No directory can be made where a regular file stands, not even by root, so this case
         // needs no dropRoot.
         EXPECT_EQ(recordsOf(r)["kept"], false) << r.err;
         EXPECT_EQ(readText(dir / "records"), "x");
     },
     "records"},
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class HostileDataDirectory : public ::testing::TestWithParam<Case> {};

TEST_P(HostileDataDirectory, EndsInTimeWithItsStatusAndTheRecordsChecked) {
    TempDir dir, other;
    const Case& c = GetParam();
    c.plant(dir.path(), other.path());
    if (c.dropRoot && asPlayer()) {
        // The test planted these as root, so they go to the user the program will run as;
        // otherwise the owner's permissions set by the case would not be the ones that apply. Both
        // paths must exist, so a case with dropRoot has to plant the store.
        for (const fs::path& p : {dir.path(), dir.path() / "UserDefault.json"}) {
            ASSERT_EQ(::lchown(p.c_str(), kNobody, kNobody), 0);
        }
    }
    const fs::path dataDir = c.dataDirName ? dir / c.dataDirName : dir.path();
    ProgramResult r = runWithin(headless(dataDir), kScript, c.dropRoot);
    // A wrong status ends the test here, since `check` assumes the run came out as the case says.
    ASSERT_EQ(r.status, c.status) << r.err;
    c.check(dir.path(), other.path(), r);
}

// The names become parts of test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, HostileDataDirectory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A replay's header as the program writes it, from a run with no input.
std::string recordedHeader(const fs::path& dir) {
    // Cuts a real recording just before its "end " line, so that a case's body can follow a header
    // the program accepts.
    const fs::path file = dir / "header.replay";
    runWithin(
        {"--headless", "--script", "-", "--data-dir", dir.string(), "--record", file.string()}, "");
    std::string text = readText(file);
    return text.substr(0, text.find("end "));
}

// With `path` null the test writes header and body to a file; otherwise it replays `path` as it
// is. `message` need only occur somewhere in the error text.
struct ReplayCase {
    const char* name;
    // What follows the header; "" for a file given whole by `path`.
    std::string body;
    // Replays this path instead of a file made of header and body.
    const char* path = nullptr;
    const char* message = "";
};

// The NUL case gives its length, because a string built from the literal alone would stop at the
// first zero byte. Of the two distant frames, 9000000000 does not fit in 32 bits and 500000000
// does. /dev/zero never ends and never has a newline, so only a limit on length can stop the
// reading.
const ReplayCase kReplays[] = {
    {"VerticalTab", "\v\n", nullptr, "a control character (0x0b)"},
    {"FormFeedAmongInputs", "31 key 0000000000000000\n\f\n", nullptr, "control character"},
    {"NulInALine", std::string("31 key 00000000\0", 17) + "\n", nullptr, "control character"},
    {"RecordsNestedTooDeep", "records " + deeplyNested(300000) + "\n", nullptr, "nested deeper"},
    {"FrameFarAway", "9000000000 key 0000000000000000\n", nullptr, "frames after frame 0"},
    {"EndFarAway", "end 500000000 0000000000000000\n", nullptr, "frames after frame 0"},
    {"EndlessStream", "", "/dev/zero", "longer than"},
    {"ADirectory", "", "/", "is a directory"},
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(HostileReplay, IsRefusedWithStatus2AndAClearMessage) {
    TempDir dir;
    const ReplayCase& c = GetParam();
    std::string file = c.path ? c.path : (dir / "hostile.replay").string();
    if (!c.path) {
        std::string header = recordedHeader(dir.path());
        // A second records line replaces nothing: it is the line that is bad.
        if (c.body.rfind("records ", 0) == 0) {
            // The header is cut where its own records line begins, so the hostile one takes that
            // place and is the first line to be wrong.
            header = header.substr(0, header.find("records "));
        }
        // With no header the replay would be refused for another reason than the one under test.
        ASSERT_FALSE(header.empty());
        writeText(file, header + c.body);
    }
    ProgramResult r = runWithin({"--replay", file, "--headless"}, "");
    ASSERT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // The nested case has 600000 brackets on its line, so an error that echoed the line would far
    // exceed this.
    EXPECT_LT(r.err.size(), 1000u) << "a message quotes only a short prefix";
}

TEST(HostileScript, ALineOfMegabytesIsABadLineQuotedShort) {
    TempDir dir;
    ProgramResult r =
        runWithin(headless(dir.path()), "frames 1\nset aaa0 string " + std::string(3 << 20, 'x') +
                                            "\nunknown " + std::string(500000, 'y') + "\n");
    ASSERT_EQ(r.status, 2) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("line 2: longer than"), std::string::npos) << r.err.substr(0, 300);
    EXPECT_FALSE(fs::exists(dir / "UserDefault.json"));

    // With no space the whole line is one command word of 500007 characters, which the error must
    // shorten when it quotes it.
    r = runWithin(headless(dir.path()), "unknown" + std::string(500000, 'y') + "\n");
    ASSERT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 1000u) << "a message quotes only a short prefix";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileReplay, ::testing::ValuesIn(kReplays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
