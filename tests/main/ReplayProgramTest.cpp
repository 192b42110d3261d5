// Recording and replaying sessions through the built program: the replays
// kept in tests/data/replays (each must arrive where it was recorded, so a
// change to any rule shows as a diverging replay), a session recorded then
// replayed, a killed one, a window's, damaged files, and the player's own
// records, which a replay must never read or write.
#include "engine/core/DirectoryLock.h"
#include "main/ReplayFile.h"
#include "support/BlockBot.h"
#include "support/DriverEvents.h"
#include "support/FileText.h"
#include "support/MenuIcons.h"
#include "support/PopBot.h"
#include "support/ProgramFixture.h"
#include "support/ProgramSession.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::BlockBot;
using testsupport::ProgramSession;
using testsupport::readText;
using testsupport::runProgram;
using testsupport::runScript;
using testsupport::TempDir;
using testsupport::writeText;

// Splits at line breaks and drops them. "a\nb" and "a\nb\n" both give a and b, so a caller that
// must know whether the last line was finished has to look at the text itself.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// The objects in a file of JSON lines whose type is the one given, in file order, so back() is the
// latest.
std::vector<json> jsonLines(const fs::path& path, const std::string& type) {
    std::vector<json> out;
    for (const std::string& line : lines(readText(path))) {
        // The false turns exceptions off: a line that is not JSON comes back as a discarded value
        // and is skipped below. A line that is JSON must be an object, as value() throws on
        // anything else.
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("type", "") == type) {
            out.push_back(std::move(j));
        }
    }
    return out;
}

using testsupport::ScopedEnv;

// Waits up to ten seconds for `file` to hold `text`.
bool waitForText(const fs::path& file, const std::string& text) {
    // A thousand rounds with a pause of 10 ms make the ten seconds, plus the time for reading. The
    // file is read afresh each round because another process is still writing it.
    for (int i = 0; i < 1000; ++i) {
        if (readText(file).find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Starts the program with `args`, its error stream into `err`.
pid_t spawnWithErrors(const std::vector<std::string>& args, const fs::path& err) {
    // The file actions are carried out in the child, before the program begins, so the streams of
    // the test itself stay as they are. Input is empty and standard output is thrown away.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // O_TRUNC matters because tests use the same path for several starts: text left by an earlier
    // one could otherwise end a wait for the new one's text.
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = testsupport::spawnProgram(args, files);
    // The list is needed only during the spawn call, so it is freed at once, whether or not the
    // spawn worked. The process stays with the caller, who has to end it and wait for it.
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// From the menu into block mode 0, then `moves` placements of the bot, each
// left to settle.
void playBlockMode0(ProgramSession& session, int moves) {
    session.send("tap 384 970");
    // A frame has to run after the tap, as the first dump in the loop must already show the game
    // and not the menu.
    session.send("frames 1");
    for (int i = 0; i < moves; ++i) {
        // Each round asks for a new dump and builds a new bot from it, since a placement changes
        // both the board and the pieces on offer.
        json state = session.query("dump")["state"];
        BlockBot bot(state);
        std::optional<testsupport::BlockMove> move = bot.choose();
        // ASSERT in a helper leaves only the helper; the calling test goes on and has to notice
        // the shorter session by its own checks.
        ASSERT_TRUE(move);
        engine::Vec2 from = bot.pieceAt(move->slot);
        // A dragged piece is lifted away from the finger, so the finger does not go to the wanted
        // cell itself; fingerFor turns the column and row into the point to aim for.
        engine::Vec2 to = BlockBot::fingerFor(move->column, move->row);
        // The order is that of a real drag: down on the piece, two frames, then move and up at the
        // same point, so the piece is let go where the move took it. The 40 frames let the board
        // settle before the next dump.
        session.send("down " + std::to_string(from.x) + " " + std::to_string(from.y));
        session.send("frames 2");
        session.send("move " + std::to_string(to.x) + " " + std::to_string(to.y));
        session.send("up " + std::to_string(to.x) + " " + std::to_string(to.y));
        session.send("frames 40");
    }
}

// Called while googletest registers its tests, before the first one runs. A replay added to the
// folder becomes a test with no change here, and a folder that does not exist makes the iterator
// throw.
std::vector<std::string> keptReplays() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TESSELLON_TEST_DATA) / "replays")) {
        if (entry.path().extension() == ".replay") {
            files.push_back(entry.path().string());
        }
    }
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same on
    // every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Runs once for each kept replay, with the path of the file as its parameter.
class KeptReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptReplay, ArrivesWhereItWasRecorded) {
    // No --data-dir is given, as a replay refuses it and uses a fresh directory of its own.
    auto r = runProgram({"--replay", GetParam(), "--headless"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("arrived at frame"), std::string::npos)
        << "a kept replay needs its end line, so its final state is checked too\n"
        << r.err;
}

// Without the lambda the tests would be told apart only by their index, so a failure would not
// name the file that diverged.
INSTANTIATE_TEST_SUITE_P(Folder, KeptReplay, ::testing::ValuesIn(keptReplays()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // googletest allows letters, digits and underscores in these names
                             // and wants each name once: block-mode1-bombs.replay becomes
                             // block_mode1_bombs. Two files named a-b and a_b would clash.
                             std::string name = fs::path(info.param).stem().string();
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

using Replay = testsupport::ProgramFixture;

// Records a session of driver lines into `file`; the dump at its end.
json recordLines(const std::string& dataDir, const std::string& file,
                 std::initializer_list<const char*> lines) {
    // --record goes to the program along with the data directory, so the recording starts from
    // whatever records the test has stored there before.
    ProgramSession session(dataDir, {"--record", file});
    for (const char* line : lines) {
        session.send(line);
    }
    json last = session.query("dump");
    // A session that finishes in good order writes the end line, so the file is whole only after
    // this. EXPECT is used because ASSERT returns without a value, which does not compile in a
    // function that returns json.
    EXPECT_EQ(session.finish(), 0) << session.error();
    return last;
}

// Replays `file` headless with its dumps written to `out`; the last of them.
json replayedLastDump(const std::string& file, const fs::path& out) {
    auto r = runProgram({"--replay", file, "--headless", "--out", out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<json> dumps = jsonLines(out, "dump");
    // Without a dump the answer is a null value. It equals no recorded dump, so the caller's
    // comparison fails and back() is not asked of an empty vector.
    return dumps.empty() ? json() : dumps.back();
}

TEST_F(Replay, ARecordedSessionReplaysToTheSameStateAndAChangedOneDiverges) {
    // Stores two known records before the recording begins. The 77 is what the header of the
    // replay is searched for below.
    ASSERT_EQ(runScript("set istutorial bool false\nset aaa0 int 77\n", dataDir).status, 0);
    const std::string file = (store / "session.replay").string();
    json last;
    {
        ProgramSession session(dataDir, {"--record", file});
        playBlockMode0(session, 4);
        // Ends the recording with the pause panel open, so an input without coordinates, and what
        // it did, belong to the state that must match.
        session.send("key");
        session.send("frames 20");
        last = session.query("dump");
        EXPECT_EQ(last["state"]["pauseState"], "paused");
        ASSERT_EQ(session.finish(), 0) << session.error();
    }
    std::string text = readText(file);
    EXPECT_NE(text.find("records {\"aaa0\":{\"type\":\"int\",\"value\":77}"), std::string::npos)
        << "the header holds the records the session started from\n"
        << text;

    const fs::path out = store / "out.jsonl";
    auto r = runProgram({"--replay", file, "--headless", "--out", out.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<json> dumps = jsonLines(out, "dump");
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps.back(), last) << "frame, state and node tree, all as recorded";
    EXPECT_FALSE(jsonLines(out, "events").empty());

    // One cell to the right at the first piece's release (the first up is
    // the menu's): from the next input on, the game is elsewhere.
    std::vector<std::string> body = lines(text);
    // The spaces on both sides make this match the kind and not letters within some other word.
    auto isUp = [](const std::string& l) { return l.find(" up ") != std::string::npos; };
    // The inner search stops at the menu tap's release, + 1 steps past it, and the outer search
    // finds the release of the first piece. The step relies on the inner search having found
    // something, which the menu tap in the recording provides.
    auto up = std::find_if(std::find_if(body.begin(), body.end(), isUp) + 1, body.end(), isUp);
    ASSERT_NE(up, body.end());
    // Only X changes. rest takes what follows Y with its leading space, so the ID and the digest
    // return untouched: with X at 300, "300 500 0 DIGEST" becomes "366.000000 500 0 DIGEST".
    std::istringstream words(*up);
    std::string upFrame, kind, x, y, rest;
    words >> upFrame >> kind >> x >> y;
    std::getline(words, rest);
    *up = upFrame + " up " + std::to_string(std::stof(x) + 66) + " " + y + rest;
    // The changed line itself still agrees, because its digest belongs to the state before the
    // input acts. The first difference can show only at the line after it, which is why the
    // messages below name two frames.
    std::string nextFrame = up[1].substr(0, up[1].find(' '));
    std::string changed;
    for (const std::string& l : body) {
        changed += l + "\n";
    }
    // Overwrites the recording; text still holds the original, which the last part of the test
    // needs.
    writeText(file, changed);
    auto diverged = runProgram({"--replay", file, "--headless"});
    EXPECT_EQ(diverged.status, 3) << diverged.err;
    EXPECT_NE(diverged.err.find("diverges from the recording at frame " + nextFrame),
              std::string::npos)
        << diverged.err;
    EXPECT_NE(diverged.err.find("last agreed at frame " + upFrame), std::string::npos)
        << diverged.err;

    // The final state alone.
    std::string end = text.substr(text.rfind("end "));
    // Changes the last digit of the digest: 0 becomes 1 and any other digit becomes 0, so the
    // result is sure to differ. The line break is still in end, so the digit is at size - 2, and
    // substr drops both.
    std::string badEnd = end.substr(0, end.size() - 2) + (end[end.size() - 2] == '0' ? "1" : "0");
    // All input lines are as recorded and agree again, so only the check at the end line can fail.
    writeText(file, text.substr(0, text.rfind("end ")) + badEnd + "\n");
    diverged = runProgram({"--replay", file, "--headless"});
    EXPECT_EQ(diverged.status, 3) << diverged.err;
    EXPECT_NE(diverged.err.find("the final state differs"), std::string::npos) << diverged.err;
}

TEST_F(Replay, KeyPressesAreRecordedAndReplayed) {
    ASSERT_EQ(runScript("set istutorial bool false\n", dataDir).status, 0);
    const std::string file = (store / "keys.replay").string();
    const json last = recordLines(dataDir, file,
                                  {"press Down", "press Return", "frames 2", "press 1", "press Up",
                                   "press Ctrl+Z", "press Return", "frames 30"});
    std::string text = readText(file);
    // The trailing space shows that Ctrl+Z is a whole word with the digest after it, and that the
    // modifier was recorded with the key.
    EXPECT_NE(text.find(" press Ctrl+Z "), std::string::npos) << text;
    EXPECT_NE(text.find(" press Return "), std::string::npos) << text;
    EXPECT_EQ(replayedLastDump(file, store / "out.jsonl"), last);
    // Equal dumps would also come from two runs in which the keys did nothing; a score above 0
    // shows that they played.
    EXPECT_GT(last["state"]["score"], 0);
}

// A drag of the mouse lifts a block piece less than a finger's: the replay
// must know which made it to arrive at the same board.
TEST_F(Replay, MouseTouchesAreRecordedAndReplayedAsTheMouse) {
    ASSERT_EQ(runScript("set istutorial bool false\n", dataDir).status, 0);
    const std::string file = (store / "mouse.replay").string();
    // 384 220 is the middle of the three tray slots. The driver names the ID and the mouse at the
    // down alone, and the move and the up that follow belong to the same touch.
    const json last = recordLines(dataDir, file,
                                  {"tap 384 970", "frames 2", "down 384 220 0 mouse", "frames 1",
                                   "move 384 500", "frames 1", "up 384 500", "frames 30"});
    std::string text = readText(file);
    EXPECT_NE(text.find(" down 384 220 0 mouse "), std::string::npos) << text;
    EXPECT_EQ(text.find(" up 384 500 0 mouse "), std::string::npos) << "only a down says it";
    EXPECT_EQ(replayedLastDump(file, store / "out.jsonl"), last);
}

TEST_F(Replay, RecordingAReplayAgainWritesThisProgramsDigests) {
    // As after a change to what a scene dumps: every digest is stale.
    const fs::path kept = fs::path(TESSELLON_TEST_DATA) / "replays/block-mode2-clock.replay";
    // Written again, the header takes this program's format: the kept file
    // may be of an older one.
    tessellon::ReplayParse keptFile = tessellon::parseReplay(readText(kept));
    ASSERT_EQ(keptFile.error, "");
    std::string stale;
    // expected is the text that recording again must produce: a header in the present format made
    // from the kept file's values, then the kept lines with their original digests.
    std::string expected = tessellon::ReplayFile::headerText(
        keptFile.file.program, keptFile.file.seed, keptFile.file.records);
    bool inHeader = true;
    for (const std::string& line : lines(readText(kept))) {
        // Notes are left out of both texts, as a recording does not write them and a kept one
        // would break the comparison at the end.
        if (line.rfind('#', 0) == 0) {
            continue;
        }
        // The flag is asked before it is updated, so the records line, the last of the header, is
        // not added a second time after headerText; the lines after it are.
        if (!inHeader) {
            expected += line + "\n";
        }
        inHeader = inHeader && line.rfind("records ", 0) != 0;
        // A line carries a digest if it starts with a frame number or with "end ". The header
        // lines start with other words and stay as they are.
        bool stamped = !line.empty() && (std::isdigit(line[0]) || line.rfind("end ", 0) == 0);
        // The digest is the last 16 characters; cutting exactly these keeps the space in front of
        // it.
        stale += (stamped ? line.substr(0, line.size() - 16) + "0123456789abcdef" : line) + "\n";
    }
    const fs::path file = store / "stale.replay";
    writeText(file, stale);
    // Shows that the digests really are stale: a plain replay diverges, so the run below can
    // succeed only by writing new ones.
    ASSERT_EQ(runProgram({"--replay", file.string(), "--headless"}).status, 3);

    // The same path is read and written, so the old replay has to be taken in whole before the new
    // one replaces it.
    auto r = runProgram({"--replay", file.string(), "--headless", "--record", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("recorded again"), std::string::npos) << r.err;
    EXPECT_EQ(readText(file), expected);
}

TEST_F(Replay, AKilledSessionReplaysToItsLastInput) {
    ASSERT_EQ(runScript("set istutorial bool false\n", dataDir).status, 0);
    const std::string file = (store / "killed.replay").string();
    {
        ProgramSession session(dataDir, {"--record", file});
        playBlockMode0(session, 2);
        // These frames come after the last input and leave no line in the file. The replay cannot
        // know of them, which is why its last dump below is at the frame of the last input.
        session.send("frames 25");
        // The answer shows every line before it has been taken.
        ASSERT_FALSE(session.query("dump").is_null());
        // A process ended by a signal is reported as 128 plus the signal's number, here 128 + 9 =
        // 137.
        EXPECT_EQ(session.kill(SIGKILL), 128 + SIGKILL);
    }
    std::vector<std::string> body = lines(readText(file));
    ASSERT_GT(body.size(), 3u);
    ASSERT_EQ(body.back().find("end "), std::string::npos) << "a killed session writes no end";
    // An input line starts with its frame, so the text up to the first space of the last line is
    // where the replay has to stop.
    const std::string lastFrame = body.back().substr(0, body.back().find(' '));

    const fs::path out = store / "out.jsonl";
    // Cut short is never "arrived": status 4.
    auto r = runProgram({"--replay", file, "--headless", "--out", out.string()});
    ASSERT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("cut short"), std::string::npos) << r.err;
    std::vector<json> dumps = jsonLines(out, "dump");
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps.back()["frame"], std::stoull(lastFrame));

    // Killed in the middle of writing a line: the torn end is dropped.
    writeText(file, readText(file) + lastFrame + " mo");
    r = runProgram({"--replay", file, "--headless"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("was cut off when the session ended"), std::string::npos) << r.err;

    // Recorded again, a cut file stays as it was: only a whole replay is
    // written over it.
    const std::string cut = readText(file);
    r = runProgram({"--replay", file, "--headless", "--record", file});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("not recorded again"), std::string::npos) << r.err;
    EXPECT_EQ(readText(file), cut);
}

TEST_F(Replay, ARecordingAgainThatIsKilledLeavesTheFileAsItWas) {
    ASSERT_EQ(runScript("set istutorial bool false\n", dataDir).status, 0);
    const fs::path file = store / "whole.replay";
    {
        ProgramSession session(dataDir, {"--record", file.string()});
        playBlockMode0(session, 2);
        // The idle frames make the replay longer to run, which gives the kills below more time to
        // arrive before it is done.
        session.send("frames 2000");
        ASSERT_EQ(session.finish(), 0);
    }
    const std::string whole = readText(file);
    ASSERT_NE(whole.find("\nend "), std::string::npos);
    // No delay is sure to hit a given moment, so three are tried and the check accepts both
    // outcomes. What must not occur is a file that is neither the old one nor a finished new one.
    for (int delayMs : {0, 20, 60}) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = testsupport::spawnProgram(
            {"--replay", file.string(), "--headless", "--record", file.string()}, files);
        posix_spawn_file_actions_destroy(&files);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        // Waiting comes before reading: only once the process is gone can it no longer change the
        // file.
        testsupport::waitForExit(pid);
        const std::string after = readText(file);
        // Killed before the rename: as it was; after it: whole again.
        EXPECT_TRUE(after == whole || after.find("\nend ") != std::string::npos) << delayMs;
        // An end line alone does not show that the lines before it are right, so the file is also
        // replayed. The next round starts from whichever file this one left.
        EXPECT_EQ(runProgram({"--replay", file.string(), "--headless"}).status, 0) << delayMs;
    }
}

TEST_F(Replay, AWindowRecordsFromItsFirstMomentAndAWindowReplays) {
    // SDL's offscreen and dummy drivers let a window start run on a machine without a display or a
    // sound device. They are set before the spawn, as a process gets its environment when it
    // starts.
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    const fs::path file = store / "window.replay", err = store / "err";
    pid_t pid = spawnWithErrors({"--record", file.string(), "--data-dir", dataDir}, err);
    ASSERT_GT(pid, 0);
    // The records line closes the header. Killed before it is on disk, the program would leave a
    // file that is refused as no replay and not reported as one without input.
    EXPECT_TRUE(waitForText(file, "\nrecords {")) << readText(err);
    kill(pid, SIGKILL);
    testsupport::waitForExit(pid);
    auto r = runProgram({"--replay", file.string(), "--headless"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("no input"), std::string::npos) << r.err;

    // A short session shown in a window, at its own pace: it arrives, and
    // the window then stays until the player closes it.
    const std::string session = (store / "short.replay").string();
    {
        ProgramSession recording(dataDir, {"--record", session});
        recording.send("tap 384 970");
        recording.send("frames 30");
        ASSERT_EQ(recording.finish(), 0);
    }
    // Without --headless this replay opens a window, under the drivers set above.
    pid = spawnWithErrors({"--replay", session}, err);
    ASSERT_GT(pid, 0);
    // The window stays open after arriving, so the test looks for the message first and then ends
    // the process; waiting for it to exit by itself would not return.
    EXPECT_TRUE(waitForText(err, "replay: arrived at frame 31 as recorded")) << readText(err);
    kill(pid, SIGKILL);
    testsupport::waitForExit(pid);
}

// Each window start deals from a seed of its own, logged as the line a
// player copies and named in its recording; a signal closes the window in
// good order, so the recording ends whole.
TEST_F(Replay, TwoWindowStartsDealFromTwoSeedsThatTheirLogsAndRecordingsName) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    std::vector<std::optional<uint32_t>> seeds;
    for (int start = 0; start < 2; ++start) {
        // Both starts use the same two paths and the second replaces what the first wrote, so the
        // seed has to be read before the loop goes round.
        const fs::path file = store / "window.replay", err = store / "err";
        pid_t pid = spawnWithErrors({"--record", file.string(), "--data-dir", dataDir}, err);
        ASSERT_GT(pid, 0);
        // The menu is up (it asks for its banner), so the window listens.
        EXPECT_TRUE(waitForText(err, "showAdmob")) << readText(err);
        // SIGTERM gives the program the chance to close and write its end line, which SIGKILL does
        // not; status 0 and hasEnd below depend on it.
        kill(pid, SIGTERM);
        EXPECT_EQ(testsupport::waitForExit(pid), 0) << readText(err);
        tessellon::ReplayParse recorded = tessellon::parseReplay(readText(file));
        ASSERT_EQ(recorded.error, "");
        ASSERT_TRUE(recorded.file.seed);
        EXPECT_TRUE(recorded.file.hasEnd);
        // The line break at the end of the search text matters: without it, seed 12 would also be
        // found in a log that says seed 123.
        EXPECT_NE(readText(err).find("I/main: seed " + std::to_string(*recorded.file.seed) + "\n"),
                  std::string::npos)
            << readText(err);
        seeds.push_back(recorded.file.seed);
    }
    EXPECT_NE(seeds[0], seeds[1]);
}

// A session dealt from a seed replays from it: the same seed arrives, another
// deals another board and diverges. A file of the first format, which had no
// seed line, deals from the fixed start as its session did.
TEST_F(Replay, ASeededSessionReplaysFromItsSeedAndAFirstFormatOneFromTheFixedStart) {
    // Records one short game into file with the given extra options. An ASSERT that fails in here
    // leaves only the lambda, and the checks on the file that follow have to show it.
    auto record = [&](const fs::path& file, std::vector<std::string> more) {
        more.insert(more.end(), {"--record", file.string()});
        ProgramSession session(dataDir, more);
        session.send(testsupport::iconTap(3));
        session.send("frames 400");
        json state = session.query("dump")["state"];
        // The cell is chosen from the dumped board, so the same steps work whatever board the seed
        // has dealt.
        auto cell = testsupport::PopBot(state).choose();
        ASSERT_TRUE(cell);
        session.send("tap " + testsupport::at(testsupport::PopBot::tapAt(*cell)));
        session.send("frames 90");
        ASSERT_EQ(session.finish(), 0) << session.error();
    };
    auto replay = [](const fs::path& file) {
        return runProgram({"--replay", file.string(), "--headless"});
    };
    const fs::path seeded = store / "seeded.replay";
    record(seeded, {"--seed", "7"});
    const std::string text = readText(seeded);
    ASSERT_NE(text.find("\nseed 7\n"), std::string::npos) << text;
    auto r = replay(seeded);
    EXPECT_EQ(r.status, 0) << r.err;

    // The line breaks in the pattern keep the change to the seed line. The digests are still those
    // of the game from seed 7, so the board dealt from 8 disagrees with them.
    writeText(seeded, std::regex_replace(text, std::regex("\nseed 7\n"), "\nseed 8\n"));
    r = replay(seeded);
    EXPECT_EQ(r.status, 3) << r.err;

    const fs::path first = store / "first.replay";
    // Without --seed a headless session deals from the generator's fixed start, which the header
    // names as "seed none".
    record(first, {});
    std::string old = readText(first);
    ASSERT_EQ(old.rfind("tessellon-replay 3\nprogram 0.1.0\nseed none\n", 0), 0u) << old;
    // Turns the file into one of version 1: $1 puts the program line back and the seed line goes.
    // The dot does not match a line break, so the group takes exactly one line. This works because
    // the session has no open input, which version 1 does not know.
    old = std::regex_replace(old, std::regex("^tessellon-replay 3\n(program .*\n)seed none\n"),
                             "tessellon-replay 1\n$1");
    writeText(first, old);
    r = replay(first);
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Replay, AFileThatIsNotAWholeReplayEndsWithStatus2) {
    TempDir scratch;
    // A replay keeps its own data under TMPDIR. Pointing that at an empty directory of this test
    // lets the last check see whatever was left there.
    ScopedEnv tmp("TMPDIR", scratch.str());
    struct Case {
        std::string text;
        const char* mentions;
    };
    const std::string header = "tessellon-replay 1\nprogram 0.1.0\n";
    // The last row is well-formed JSON whose value does not fit the type it states, so parsing the
    // JSON alone would not find it.
    const Case cases[] = {
        {"frames 10\ndump\n", "not a replay"},
        {"tessellon-replay 7\n", "format version 7, which this tessellon cannot read"},
        {header + "records {}\n3 jump 0123456789abcdef\n", "damaged replay: line 4"},
        {header + "records {\"aaa0\": {\"type\": \"int\", \"value\": \"lots\"}}\n",
         "damaged replay: the records in its header are not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeText(store / "bad.replay", c.text);
        auto r = runProgram({"--replay", (store / "bad.replay").string(), "--headless"});
        // Status 2 keeps a file that cannot be used apart from a replay that diverges, 3, and one
        // that was cut short, 4.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    auto missing = runProgram({"--replay", (store / "absent.replay").string(), "--headless"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the replay"), std::string::npos) << missing.err;
    EXPECT_TRUE(fs::is_empty(scratch.path())) << "no replay leaves its directory behind";
}

TEST_F(Replay, AReplayRemovesTheFoldersThatKilledReplaysLeft) {
    TempDir scratch;
    ScopedEnv tmp("TMPDIR", scratch.str());
    // The three folders differ in age and lock: killed is old and free, young is new and free,
    // running is old and locked. Only the first may go, so neither age nor a free lock is enough
    // by itself.
    const fs::path killed = scratch / "tessellon-replay-killed",
                   young = scratch / "tessellon-replay-young",
                   running = scratch / "tessellon-replay-running";
    for (const fs::path& dir : {killed, young, running}) {
        fs::create_directories(dir);
        writeText(dir / "UserDefault.json", "{}");
    }
    engine::DirectoryLock held;
    std::string message;
    // The test process holds this lock until held goes out of scope at the end, so it is taken
    // during the whole run of the program.
    ASSERT_EQ(held.acquire(running.string(), message), engine::DirectoryLock::Result::Held);
    // The times are set last, because writing a file into a folder makes the folder new again. An
    // hour back makes these two old, while young keeps the present time.
    for (const fs::path& dir : {killed, running}) {
        fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    auto r = runProgram(
        {"--replay", (fs::path(TESSELLON_TEST_DATA) / "replays/block-mode1-bombs.replay").string(),
         "--headless"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(young)) << "a replay that may not have locked it yet";
    EXPECT_TRUE(fs::exists(running));
}

TEST_F(Replay, ThePlayersRecordsAreNeitherReadNorWritten) {
    // The player's data directory is SDL's preference path under
    // XDG_DATA_HOME; the replay's own goes under TMPDIR.
    TempDir home, scratch;
    ScopedEnv xdg("XDG_DATA_HOME", home.str());
    ScopedEnv tmp("TMPDIR", scratch.str());
    // SDL's preference path is made of an organisation and an application name, here the same word
    // twice, under XDG_DATA_HOME.
    const fs::path player = home / "tessellon/tessellon";
    fs::create_directories(player);
    // A best score the recorded game never beats: read, it would change the
    // ending and the replay would diverge.
    const std::string records =
        "{\"version\": 1, \"records\": {\"aaa1\": {\"type\": \"int\", \"value\": 99999}, "
        "\"istutorial\": {\"type\": \"bool\", \"value\": true}}}\n";
    writeText(player / "UserDefault.json", records);

    // A replay takes no --data-dir, so the two variables above alone decide which directories the
    // program could reach.
    auto r = runProgram(
        {"--replay", (fs::path(TESSELLON_TEST_DATA) / "replays/block-mode1-bombs.replay").string(),
         "--headless"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The text is compared exactly, so even a rewrite that kept the values but changed the spacing
    // would show.
    EXPECT_EQ(readText(player / "UserDefault.json"), records);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(player)) {
        // The unchanged file does not rule out new ones beside it, so the names in the folder are
        // collected and compared as a whole.
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"UserDefault.json"})
        << "no leaderboard, no lock, nothing else";
    EXPECT_TRUE(fs::is_empty(scratch.path())) << "the replay's own records go with it";
}

} // namespace
