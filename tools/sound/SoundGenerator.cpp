#include "tools/sound/SoundGenerator.h"

#include "tools/sound/Leveller.h"
#include "tools/sound/Mixer.h"
#include "tools/sound/Mp3Writer.h"
#include "tools/sound/Tune.h"

namespace sound {

namespace {
constexpr int kEffectKbps = 64;
constexpr int kMusicKbps = 96;
// The browser's copy of the music: the page's whole download is counted, and
// the music was most of it.
constexpr int kWebMusicKbps = 32;
// LAME's quality 7 is several times faster than its default with no
// difference anyone hears in these sounds.
constexpr int kEncoderQuality = 7;
// Safety ramps at the ends of effects; the envelopes are at zero already,
// this only covers a filter's last ringing sample.
constexpr double kEffectFadeIn = 0.001;
constexpr double kEffectFadeOut = 0.003;
} // namespace

Signal SoundGenerator::render(const SoundEntry& entry) {
    if (entry.kind == SoundKind::Music) {
        Signal music = Tune(tuneScore()).render(kSampleRate);
        Leveller(kMusicLoudness, kCeiling).apply(music);
        return music;
    }
    Signal effect = Mixer::render(entry.recipe, kSampleRate);
    effect.fadeEdges(kEffectFadeIn, kEffectFadeOut);
    Leveller(kEffectLoudness, kCeiling).apply(effect);
    return effect;
}

void SoundGenerator::writeAll(const std::filesystem::path& root,
                              const std::filesystem::path& webRoot) {
    const Mp3Writer effectWriter(kEffectKbps, kEncoderQuality);
    const Mp3Writer musicWriter(kMusicKbps, kEncoderQuality);
    const Mp3Writer webMusicWriter(kWebMusicKbps, kEncoderQuality);
    for (const SoundEntry& entry : soundTable()) {
        const Signal signal = render(entry);
        if (entry.kind != SoundKind::Music) {
            effectWriter.write(signal, root / entry.file);
            continue;
        }
        musicWriter.write(signal, root / entry.file);
        if (!webRoot.empty()) {
            webMusicWriter.write(signal, webRoot / entry.file);
        }
    }
}

} // namespace sound
