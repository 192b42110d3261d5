// Audio control: which file each named sound plays (with the clamping of the
// numbered ones), the fixed playback parameters, the two switches, and the
// stop that cuts music and effects alike.
#include "app/ControlAudio.h"

#include "engine/core/AudioEngine.h"
#include "support/JournalCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The two switches are static and outlive a test, so TearDown turns both back on; otherwise a test
// that switched one off would silence those run after it in the same process.
class ControlAudioTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::AudioEngine::end();
        ControlAudio::isMusic = true;
        ControlAudio::isSound = true;
    }

    // The files of the effects played since the last look.
    std::vector<std::string> soundsPlayed() {
        // Only "play" entries count. Other sound actions, such as "stopAll", are taken from the
        // journal by the same call and dropped.
        std::vector<std::string> files;
        for (const json& e : journal.take({"sound"})) {
            if (e["action"] == "play") {
                files.push_back(e["file"]);
            }
        }
        return files;
    }

    testsupport::JournalCapture journal;
};

struct NamedSound {
    const char* what;
    std::function<void()> play;
    const char* file; // "" when nothing may play
};

// One table serves both the test with sound on and the one with it off. The numbered rows sit on
// the edges of each range: a combo is capped at 4 but has no lower limit, so -1 ends up in the
// file name, while a pop below 0 becomes 0 and one above 14 plays nothing.
const std::vector<NamedSound>& namedSounds() {
    static const std::vector<NamedSound> sounds = {
        {"button", ControlAudio::runSoundButton, "raw/sound_click.mp3"},
        {"eating", ControlAudio::soundEating, "raw/sound_eat0.mp3"},
        {"lose", ControlAudio::runSoundLose, "raw/sound_gameover.mp3"},
        {"new score", ControlAudio::runSoundNewScore, "raw/sound_newscore.mp3"},
        {"back", ControlAudio::runSoundBack, "raw/sound_back.mp3"},
        {"down", ControlAudio::runSoundDown, "raw/sound_down.mp3"},
        {"bomb", ControlAudio::runSoundBomb, "raw/sound_bomb_explo.mp3"},
        {"bomb appears", ControlAudio::runSoundBombAppear, "raw/sound_bomb_appear.mp3"},
        {"create item", ControlAudio::runSoundCreateItem, "raw/sound_createitem.mp3"},
        {"combo 0", [] { ControlAudio::runSoundCombo(0); }, "raw/sound_combo0.mp3"},
        {"combo 4", [] { ControlAudio::runSoundCombo(4); }, "raw/sound_combo4.mp3"},
        {"combo 5 is 4", [] { ControlAudio::runSoundCombo(5); }, "raw/sound_combo4.mp3"},
        {"combo 9 is 4", [] { ControlAudio::runSoundCombo(9); }, "raw/sound_combo4.mp3"},
        {"combo -1 unclamped", [] { ControlAudio::runSoundCombo(-1); }, "raw/sound_combo-1.mp3"},
        {"pop 0", [] { ControlAudio::runSoundPopEat(0); }, "raw/sound_e0.mp3"},
        {"pop 14", [] { ControlAudio::runSoundPopEat(14); }, "raw/sound_e14.mp3"},
        {"pop -3 is 0", [] { ControlAudio::runSoundPopEat(-3); }, "raw/sound_e0.mp3"},
        {"pop 15 is silent", [] { ControlAudio::runSoundPopEat(15); }, ""},
        {"pop 100 is silent", [] { ControlAudio::runSoundPopEat(100); }, ""},
    };
    return sounds;
}

TEST_F(ControlAudioTest, EachNamedSoundPlaysItsFileOnceCentredAtFullGain) {
    for (const NamedSound& s : namedSounds()) {
        SCOPED_TRACE(s.what);
        s.play();
        // Music is taken along with sound so that an effect which also touched the music channel
        // would fail the count. Taking inside the loop keeps each row's entries apart from the
        // next row's.
        auto played = journal.take({"sound", "music"});
        // Tests the first character, not the pointer: a silent row has an empty string, never
        // null.
        if (*s.file == '\0') {
            EXPECT_TRUE(played.empty());
            continue;
        }
        // Must be an ASSERT, since the next check reads played[0].
        ASSERT_EQ(played.size(), 1u);
        // Compares the whole entry, so an extra or missing field fails as well as a wrong value.
        EXPECT_EQ(played[0], json({{"type", "sound"},
                                   {"action", "play"},
                                   {"file", s.file},
                                   {"loop", false},
                                   {"pitch", 1.0},
                                   {"pan", 0.0},
                                   {"gain", 1.0}}));
    }
}

TEST_F(ControlAudioTest, WithSoundOffEveryNamedEffectIsSilentAndMusicStillPlays) {
    ControlAudio::isSound = false;
    for (const NamedSound& s : namedSounds()) {
        s.play();
    }
    // A single look after the whole table is enough, because not one row may have left a play
    // entry.
    EXPECT_TRUE(soundsPlayed().empty());

    ControlAudio::runMusicMenu();
    auto music = journal.take({"music"});
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], json({{"type", "music"},
                              {"action", "play"},
                              {"file", "raw/music_game.mp3"},
                              {"loop", false}}));
}

TEST_F(ControlAudioTest, WithMusicOffTheMenuMusicLeavesTheChannelSilent) {
    ControlAudio::isMusic = false;
    ControlAudio::runMusicMenu();
    // A track named by the caller obeys the same switch as the menu's own.
    ControlAudio::runMusic("raw/other.mp3");
    EXPECT_TRUE(journal.take({"music"}).empty());
    // Asks the engine too, so the silence does not rest on the journal alone.
    EXPECT_FALSE(engine::AudioEngine::isBackgroundMusicPlaying());

    ControlAudio::runSoundButton();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"raw/sound_click.mp3"})
        << "effects do not depend on the music switch";
}

TEST_F(ControlAudioTest, StopBackGroundCutsTheMusicAndAPlayingClickWhateverTheSwitches) {
    ControlAudio::runMusicMenu();
    ControlAudio::runSoundButton();
    // The switches go off only after both sounds have started; set earlier, they would have kept
    // the music and the click from playing, leaving nothing to cut.
    ControlAudio::isMusic = false;
    ControlAudio::isSound = false;
    // Drops the entries of the two starts, so that what is counted below comes from the stop
    // alone.
    journal.take();

    ControlAudio::stopBackGround();
    auto calls = journal.take({"sound", "music"});
    ASSERT_EQ(calls.size(), 2u);
    // The order is part of the check: the music stops first, then the effects.
    EXPECT_EQ(calls[0], json({{"type", "music"}, {"action", "stop"}}));
    EXPECT_EQ(calls[1], json({{"type", "sound"}, {"action", "stopAll"}}));
    EXPECT_FALSE(engine::AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusic(), "raw/music_game.mp3")
        << "the track stays loaded";
}

} // namespace
