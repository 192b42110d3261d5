// Rendered notes kept by instrument, pitch and length. A tune repeats the
// same few notes hundreds of times (the same chord, the same bass step), so
// each is synthesised once and mixed in wherever it sounds.
#pragma once

#include "tools/sound/Signal.h"
#include "tools/sound/ToneVoice.h"

#include <map>
#include <tuple>

namespace sound {

class NoteCache {
public:
    explicit NoteCache(int sampleRate);

    // `instrument` must outlive the cache: it is known by its address.
    const Signal& note(const ToneVoice& instrument, double midiNote, double gate);

    int sampleRate() const { return sampleRate_; }

private:
    int sampleRate_;
    std::map<std::tuple<const ToneVoice*, double, double>, Signal> notes_;
};

} // namespace sound
