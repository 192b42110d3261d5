// Every sound file the game plays, with the recipe it is made from: the one
// place that says which files exist and what is in them.
#pragma once

#include "tools/sound/Layer.h"

#include <string>
#include <vector>

namespace sound {

enum class SoundKind { Effect, Music };

struct SoundEntry {
    std::string file; // relative to the asset root, "raw/..."
    SoundKind kind = SoundKind::Effect;
    Recipe recipe; // empty for the music, which the Tune writes
};

inline constexpr int kPopSounds = 15;  // "raw/sound_e0.mp3" ... e14
inline constexpr int kComboSounds = 5; // "raw/sound_combo0.mp3" ... combo4

const std::vector<SoundEntry>& soundTable();

// The pitch of pop sound n: a major scale upwards, so a bigger group pops
// higher.
double popFrequency(int n);

} // namespace sound
