// The game's music and sound switches, class-wide and never instantiated.
// Both start on at every process start and are not stored. Only the flags
// exist so far; the sound calls that read them are added with the audio set.
#pragma once

class ControlAudio {
public:
    ControlAudio() = delete;

    static bool isMusic;
    static bool isSound;
};
