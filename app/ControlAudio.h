// The one place the game plays music and sound effects through. Static
// only, never instantiated. Each sound of the game has an operation of its
// own, so scenes never name audio files. The two switches start on at every
// process start and are not stored.
#pragma once

#include <string>

class ControlAudio {
public:
    ControlAudio() = delete;

    // Music is allowed; the pause overlay's music button toggles it.
    static bool isMusic;
    // Effects are allowed. Nothing in the game switches it off.
    static bool isSound;

    // Starts `path` once (not looped) on the music channel, replacing what
    // played there, if music is allowed.
    static void runMusic(const std::string& path);
    // Plays `path` once at its own pitch, centred, at full gain, if effects
    // are allowed.
    static void runSound(const std::string& path);
    // Stops the music (the track stays loaded) and every playing effect,
    // whatever the switches say.
    static void stopBackGround();

    static void runMusicMenu();
    static void runSoundButton();
    static void soundEating();
    static void runSoundLose();
    static void runSoundNewScore();
    static void runSoundBack();
    static void runSoundDown();
    static void runSoundBomb();
    static void runSoundBombAppear();
    static void runSoundCreateItem();
    // n above 4 plays the file numbered 4; there is no lower bound.
    static void runSoundCombo(int n);
    // n above 14 plays nothing; n below 0 plays the file numbered 0.
    static void runSoundPopEat(int n);
};
