// The audio service: what reaches the journal and the platform for each
// call, the tracked music state, and silence for missing files.
#include "engine/core/AudioEngine.h"

#include "engine/core/FileUtils.h"
#include "support/JournalCapture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using engine::AudioEngine;
using engine::FileUtils;
using engine::LogPriority;
using nlohmann::json;
using testsupport::JournalCapture;
using testsupport::RecordingPlatform;
using testsupport::TempDir;
using Actions = std::vector<std::string>;

// Each test gets its own temporary asset directory, a recording platform and a journal capture,
// while AudioEngine and FileUtils keep their state across tests. SetUp and TearDown therefore put
// that shared state back, and a new test that changes more of it must do the same.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.install();
        // Taken before the paths are replaced below, so TearDown can give later tests the original
        // list.
        saved = FileUtils::getInstance()->getSearchPaths();
        // A missing file is warned about once per name, so a name already reported by an earlier
        // test would leave the warning counts here short.
        FileUtils::getInstance()->resetReported();
        // The files only have to exist, since the tests compare paths and calls, not sound. The
        // none.mp3 names used further down are left out on purpose.
        for (const char* name : {"music/a.mp3", "music/b.mp3", "sfx/click.mp3"}) {
            fs::create_directories((dir / name).parent_path());
            std::ofstream(dir / name) << "mp3";
        }
        FileUtils::getInstance()->setSearchPaths({dir.str()});
    }
    void TearDown() override {
        // Music state outlives a test: the missing-file test finishes with music playing, yet the
        // state table expects to start with none. This runs while the recording platform member
        // still exists.
        AudioEngine::end();
        FileUtils::getInstance()->setSearchPaths(saved);
        FileUtils::getInstance()->resetReported();
    }

    // The full path the platform is expected to get; the journal keeps the name as the caller gave
    // it.
    std::string path(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
    std::vector<std::string> saved;
    RecordingPlatform platform;
    JournalCapture journal;
};

TEST_F(AudioEngineTest, EveryCallIsJournalledAndReachesThePlatform) {
    AudioEngine::playBackgroundMusic("music/a.mp3", true);
    AudioEngine::pauseBackgroundMusic();
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::stopBackgroundMusic();
    AudioEngine::playEffect("sfx/click.mp3");
    // After the loop flag come pitch, pan and gain, as the second sound entry below shows.
    AudioEngine::playEffect("sfx/click.mp3", true, 0.8f, -0.5f, 0.25f);
    AudioEngine::stopAllEffects();

    // The comparison is exact. 0.8f widened to double is not 0.8, so the journal has to hold the
    // decimal value; -0.5 and 0.25 are the same in both types. The first effect passes only a name
    // and so pins the defaults.
    std::vector<json> expected = {
        {{"type", "music"}, {"action", "play"}, {"file", "music/a.mp3"}, {"loop", true}},
        {{"type", "music"}, {"action", "pause"}},
        {{"type", "music"}, {"action", "resume"}},
        {{"type", "music"}, {"action", "stop"}},
        {{"type", "sound"},
         {"action", "play"},
         {"file", "sfx/click.mp3"},
         {"loop", false},
         {"pitch", 1},
         {"pan", 0},
         {"gain", 1}},
        {{"type", "sound"},
         {"action", "play"},
         {"file", "sfx/click.mp3"},
         {"loop", true},
         {"pitch", 0.8},
         {"pan", -0.5},
         {"gain", 0.25}},
        {{"type", "sound"}, {"action", "stopAll"}},
    };
    EXPECT_EQ(journal.take(), expected);

    EXPECT_EQ(platform.audioActions(),
              (Actions{"playMusic", "pauseMusic", "resumeMusic", "stopMusic", "playEffect",
                       "playEffect", "stopAllEffects"}));
    // Asserted, not expected, because the fixed indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(platform.audio.size(), 7u);
    EXPECT_EQ(platform.audio[0].path, path("music/a.mp3"));
    EXPECT_TRUE(platform.audio[0].loop);
    // Index 5 is the second playEffect: four music calls take 0 to 3 and the plain effect takes 4.
    const auto& effect = platform.audio[5];
    EXPECT_EQ(effect.path, path("sfx/click.mp3"));
    EXPECT_TRUE(effect.loop);
    EXPECT_FLOAT_EQ(effect.pitch, 0.8f);
    EXPECT_FLOAT_EQ(effect.pan, -0.5f);
    EXPECT_FLOAT_EQ(effect.gain, 0.25f);
    EXPECT_TRUE(platform.logs.empty());
}

// Each row is one call from the state the earlier rows left; out-of-place
// calls are journalled but must neither change the state nor reach the
// platform.
TEST_F(AudioEngineTest, MusicStateFollowsTheCalls) {
    // The two flags are the state after the call, and platformCalls lists only what this row adds.
    struct Step {
        const char* what;
        std::function<void()> call;
        bool playing;
        bool paused;
        Actions platformCalls;
    };
    const Step steps[] = {
        {"pause before any track", AudioEngine::pauseBackgroundMusic, false, false, {}},
        {"resume before any track", AudioEngine::resumeBackgroundMusic, false, false, {}},
        {"play",
         [] { AudioEngine::playBackgroundMusic("music/a.mp3"); },
         true,
         false,
         {"playMusic"}},
        {"resume while playing", AudioEngine::resumeBackgroundMusic, true, false, {}},
        {"pause", AudioEngine::pauseBackgroundMusic, false, true, {"pauseMusic"}},
        {"pause again", AudioEngine::pauseBackgroundMusic, false, true, {}},
        {"resume", AudioEngine::resumeBackgroundMusic, true, false, {"resumeMusic"}},
        {"pause then stop", AudioEngine::pauseBackgroundMusic, false, true, {"pauseMusic"}},
        {"stop while paused", AudioEngine::stopBackgroundMusic, false, false, {"stopMusic"}},
        {"resume after stop", AudioEngine::resumeBackgroundMusic, false, false, {}},
        {"stop again", AudioEngine::stopBackgroundMusic, false, false, {}},
        {"play another",
         [] { AudioEngine::playBackgroundMusic("music/b.mp3", true); },
         true,
         false,
         {"playMusic"}},
    };
    size_t calls = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The platform's list keeps growing, so the row's own calls are those past this mark. At
        // "pause" the mark is 1, after the one playMusic, and the slice is just pauseMusic.
        size_t before = platform.audio.size();
        step.call();
        EXPECT_EQ(AudioEngine::isBackgroundMusicPlaying(), step.playing);
        EXPECT_EQ(AudioEngine::isBackgroundMusicPaused(), step.paused);
        Actions all = platform.audioActions();
        Actions made(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(made, step.platformCalls);
        ++calls;
    }
    // Twelve rows give twelve journal entries, though only six of them reach the platform.
    EXPECT_EQ(journal.take({"music"}).size(), calls);
    // The track name survives a stop, so it can't be used to tell whether music is playing.
    EXPECT_EQ(AudioEngine::getBackgroundMusic(), "music/b.mp3");
    AudioEngine::stopBackgroundMusic();
    EXPECT_EQ(AudioEngine::getBackgroundMusic(), "music/b.mp3");
}

TEST_F(AudioEngineTest, MissingFilesAreSilentReportedOnceAndStillJournalled) {
    // The second pass repeats the same names to show that warnings count per name, not per call.
    for (int i = 0; i < 2; ++i) {
        AudioEngine::playBackgroundMusic("music/none.mp3");
        AudioEngine::pauseBackgroundMusic();
        AudioEngine::resumeBackgroundMusic();
        AudioEngine::playEffect("sfx/none.mp3");
        AudioEngine::playEffect("sfx/none.mp3");
    }
    EXPECT_TRUE(platform.audio.empty());
    EXPECT_EQ(platform.countLogs(LogPriority::Warn), 2u);
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "music/none.mp3"), 1u);
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "sfx/none.mp3"), 1u);
    // The game sees the same state whether or not the asset was built.
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    // Two passes of three music calls and two effects.
    EXPECT_EQ(journal.take({"music", "sound"}).size(), 10u);
}

// Four calls make three platform actions: the missing track stops the one playing, so the explicit
// stop after it has nothing left to pass on.
TEST_F(AudioEngineTest, AMissingTrackSilencesTheOneBeforeIt) {
    AudioEngine::playBackgroundMusic("music/a.mp3", true);
    AudioEngine::playBackgroundMusic("music/none.mp3", true);
    AudioEngine::stopBackgroundMusic();
    AudioEngine::playBackgroundMusic("music/b.mp3");
    EXPECT_EQ(platform.audioActions(), (Actions{"playMusic", "stopMusic", "playMusic"}));
    EXPECT_EQ(platform.audio.back().path, path("music/b.mp3"));
}

} // namespace
