/*
 * Renders a note on its first request and returns the stored signal for later ones.
 */
#include "tools/sound/NoteCache.h"

#include "tools/sound/Pitch.h"

namespace sound {

NoteCache::NoteCache(int sampleRate) : sampleRate_(sampleRate) {}

const Signal& NoteCache::note(const ToneVoice& instrument, double midiNote, double gate) {
    const auto key = std::make_tuple(&instrument, midiNote, gate);
    auto it = notes_.find(key);
    if (it == notes_.end()) {
        ToneVoice voice = instrument;
        voice.freqStart = midiToHz(midiNote);
        voice.freqEnd = voice.freqStart;
        voice.gate = gate;
        it = notes_.emplace(key, voice.render(sampleRate_)).first;
    }
    // Adding later notes does not move this one, since a map keeps its elements in place.
    return it->second;
}

} // namespace sound
