/*
 * Forwards each named sound of the game to the engine's audio player, behind two process-wide
 * switches. Music passes through runMusic() and effects through runSound(), which test their
 * switch at the moment of the call. Flipping a switch therefore neither stops what is playing nor
 * brings back what was skipped.
 */
#include "app/ControlAudio.h"

#include "engine/core/AudioEngine.h"

#include <algorithm>
#include <cstdio>

namespace {

// The highest numbers the game asks for; the asset catalogue lists the same upper ends, so change
// both together.
constexpr int kComboFileMax = 4;
constexpr int kPopEatFileMax = 14;

// `format` holds one %d.
std::string numberedFile(const char* format, int n) {
    char name[64];
    // snprintf never writes past the buffer and always ends the text; the names built here are far
    // shorter than 64 characters.
    std::snprintf(name, sizeof name, format, n);
    return name;
}

} // namespace

bool ControlAudio::isMusic = true;
bool ControlAudio::isSound = true;

void ControlAudio::runMusic(const std::string& path) {
    if (isMusic) {
        engine::AudioEngine::playBackgroundMusic(path, false);
    }
}

void ControlAudio::runSound(const std::string& path) {
    if (isSound) {
        engine::AudioEngine::playEffect(path, false, 1.0f, 0.0f, 1.0f);
    }
}

void ControlAudio::stopBackGround() {
    engine::AudioEngine::stopBackgroundMusic();
    engine::AudioEngine::stopAllEffects();
}

void ControlAudio::runMusicMenu() {
    runMusic("raw/music_game.mp3");
}

void ControlAudio::runSoundButton() {
    runSound("raw/sound_click.mp3");
}

void ControlAudio::soundEating() {
    runSound("raw/sound_eat0.mp3");
}

void ControlAudio::runSoundLose() {
    runSound("raw/sound_gameover.mp3");
}

void ControlAudio::runSoundNewScore() {
    runSound("raw/sound_newscore.mp3");
}

void ControlAudio::runSoundBack() {
    runSound("raw/sound_back.mp3");
}

void ControlAudio::runSoundDown() {
    runSound("raw/sound_down.mp3");
}

void ControlAudio::runSoundBomb() {
    runSound("raw/sound_bomb_explo.mp3");
}

void ControlAudio::runSoundBombAppear() {
    runSound("raw/sound_bomb_appear.mp3");
}

void ControlAudio::runSoundCreateItem() {
    runSound("raw/sound_createitem.mp3");
}

void ControlAudio::runSoundCombo(int n) {
    // 2 plays sound_combo2.mp3 and 9 plays sound_combo4.mp3, so a long combo keeps its last sound.
    runSound(numberedFile("raw/sound_combo%d.mp3", std::min(n, kComboFileMax)));
}

void ControlAudio::runSoundPopEat(int n) {
    // Unlike a combo, a number past the end is silent: 15 returns here, while -3 is raised to 0
    // and plays sound_e0.mp3.
    if (n > kPopEatFileMax) {
        return;
    }
    runSound(numberedFile("raw/sound_e%d.mp3", std::max(n, 0)));
}
