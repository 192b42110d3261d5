// One voice of a sound and when it starts. A sound's recipe is a list of
// layers mixed together.
#pragma once

#include "tools/sound/NoiseVoice.h"
#include "tools/sound/ToneVoice.h"

#include <variant>
#include <vector>

namespace sound {

struct Layer {
    double at = 0.0; // seconds from the start of the sound
    std::variant<ToneVoice, NoiseVoice> voice;
};

using Recipe = std::vector<Layer>;

} // namespace sound
