// SIGTERM and SIGINT end a headless run within a frame, while it runs
// frames, while it waits for its next line and while it replays, with
// 128 + the signal as an exit of its own (not a death by the signal), the
// store left whole.
#include "support/ProgramFixture.h"
#include "support/ProgramSession.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

using testsupport::ProgramSession;
using testsupport::runScript;

// The wait status of `pid`, or -1 if it has not ended within ten seconds
// (it is then killed).
int waitBriefly(pid_t pid) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

struct StopCase {
    const char* name;
    int signal;
    // The last line before the signal: a long run of frames, or nothing
    // (the driver waits for a line).
    const char* busy;
};

class StopSignalsTest : public testsupport::ProgramFixture,
                        public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSignalsTest, EndsTheRunWithTheSignalsStatusAndTheStoreWhole) {
    ProgramSession session(dataDir);
    ASSERT_TRUE(session.isRunning());
    session.send("set aaa0 int 777");
    ASSERT_EQ(session.query("store aaa0")["value"], 777) << "the run has taken its lines";
    if (*GetParam().busy) {
        session.send(GetParam().busy);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_EQ(::kill(session.pid(), GetParam().signal), 0);

    int status = waitBriefly(session.pid());
    ASSERT_NE(status, -1) << "still running ten seconds after the signal";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam().signal);

    auto after = runScript("store aaa0\n", dataDir);
    ASSERT_EQ(after.status, 0) << after.err;
    ASSERT_EQ(after.ofType("store").size(), 1u);
    EXPECT_EQ(after.ofType("store")[0]["value"], 777);
    EXPECT_EQ(after.err.find("cannot read"), std::string::npos) << after.err;
}

// A replay that would run for days of frames (its end far ahead) stops too.
TEST_F(StopSignalsTest, AHeadlessReplayStopsWithTheSignalsStatus) {
    const std::string replay = dataDir + "/long.replay";
    std::ofstream(replay) << "tessellon-replay 1\nprogram 0.1.0\nrecords {}\n"
                             "end 50000000 0123456789abcdef\n";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = testsupport::spawnProgram({"--headless", "--replay", replay}, files);
    posix_spawn_file_actions_destroy(&files);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = waitBriefly(pid);
    ASSERT_NE(status, -1) << "still replaying ten seconds after the signal";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

// True once `pid` holds `path` open (waits up to ten seconds).
bool holdsOpen(pid_t pid, const std::string& path) {
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(fds, ec)) {
            if (std::filesystem::read_symlink(entry.path(), ec) == path) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// True once `path` holds something (waits up to ten seconds).
bool becomesNonEmpty(const std::string& path) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        if (std::filesystem::file_size(path, ec) > 0 && !ec) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A script read from a FIFO (before and after a writer comes) or from
// /dev/stdin ends on the signal as `--script -` does.
TEST_F(StopSignalsTest, AScriptFromAPipeStopsWhileItWaitsForALine) {
    struct Case {
        const char* name;
        bool fifo;
        bool writerComes;
    };
    for (const Case c : {Case{"FIFO, nobody writes yet", true, false},
                         Case{"FIFO, a writer that says no more", true, true},
                         Case{"/dev/stdin on a pipe", false, true}}) {
        SCOPED_TRACE(c.name);
        const std::string fifo = dataDir + "/script.fifo", out = dataDir + "/out";
        int pipeEnds[2] = {-1, -1};
        ASSERT_EQ(c.fifo ? ::mkfifo(fifo.c_str(), 0600) : ::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        if (!c.fifo) {
            posix_spawn_file_actions_adddup2(&files, pipeEnds[0], 0);
        }
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = testsupport::spawnProgram(
            {"--headless", "--script", c.fifo ? fifo : "/dev/stdin", "--data-dir", dataDir}, files);
        posix_spawn_file_actions_destroy(&files);
        ASSERT_GT(pid, 0);
        int writer = c.fifo ? (c.writerComes ? ::open(fifo.c_str(), O_WRONLY) : -1) : pipeEnds[1];
        if (writer >= 0) {
            // Its answer shows the run has taken the line and waits for more.
            ASSERT_EQ(::write(writer, "dump\n", 5), 5);
            ASSERT_TRUE(becomesNonEmpty(out));
        } else {
            ASSERT_TRUE(holdsOpen(pid, fifo)) << "waiting for a writer";
        }
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        int status = waitBriefly(pid);
        ASSERT_NE(status, -1) << "still waiting ten seconds after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
        for (int fd : {writer, pipeEnds[0]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        ::unlink(fifo.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(HeadlessRun, StopSignalsTest,
                         ::testing::Values(StopCase{"TermDuringFrames", SIGTERM, "frames 1000000"},
                                           StopCase{"IntDuringFrames", SIGINT, "frames 1000000"},
                                           StopCase{"TermWhileReading", SIGTERM, ""},
                                           StopCase{"IntWhileReading", SIGINT, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
