#include "tools/sound/Mp3Writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace sound {

namespace {

struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameClose>;

Lame openEncoder(int sampleRate, int kbps, int quality) {
    Lame lame(lame_init());
    if (!lame) {
        throw std::runtime_error("lame_init failed");
    }
    lame_global_flags* gf = lame.get();
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_in_samplerate(gf, sampleRate);
    // Left to itself LAME resamples low bit rates down; the game plays at
    // the rate it was written.
    lame_set_out_samplerate(gf, sampleRate);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, quality);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        throw std::runtime_error("LAME refused the encoder settings");
    }
    return lame;
}

std::vector<short> toPcm16(const Signal& signal) {
    std::vector<short> pcm(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const float s = std::clamp(signal[i], -1.0f, 1.0f);
        pcm[i] = static_cast<short>(std::lround(s * 32767.0f));
    }
    return pcm;
}

} // namespace

Mp3Writer::Mp3Writer(int kbps, int quality) : kbps_(kbps), quality_(quality) {}

std::vector<uint8_t> Mp3Writer::encode(const Signal& signal) const {
    Lame lame = openEncoder(signal.sampleRate(), kbps_, quality_);
    std::vector<short> pcm = toPcm16(signal);
    // LAME's own bound for one call: 1.25 x samples + 7200 bytes.
    std::vector<uint8_t> out(pcm.size() + pcm.size() / 4 + 7200);
    const int encoded =
        lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                           out.data(), static_cast<int>(out.size()));
    if (encoded < 0) {
        throw std::runtime_error("LAME failed to encode (" + std::to_string(encoded) + ")");
    }
    const int flushed =
        lame_encode_flush(lame.get(), out.data() + encoded, static_cast<int>(out.size()) - encoded);
    if (flushed < 0) {
        throw std::runtime_error("LAME failed to flush (" + std::to_string(flushed) + ")");
    }
    out.resize(static_cast<size_t>(encoded + flushed));
    // The stream starts with a placeholder frame of the info frame's size;
    // the real one (delay, padding, length) is known only now.
    uint8_t tag[4096];
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize > 0 && tagSize <= sizeof tag && tagSize <= out.size()) {
        std::memcpy(out.data(), tag, tagSize);
    }
    return out;
}

void Mp3Writer::write(const Signal& signal, const std::filesystem::path& path) const {
    const std::vector<uint8_t> bytes = encode(signal);
    std::filesystem::create_directories(path.parent_path());
    // Written aside and renamed, so an interrupted build never leaves a
    // truncated file that looks finished.
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, path);
}

} // namespace sound
