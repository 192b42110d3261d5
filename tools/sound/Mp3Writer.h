// Encodes a mono signal to an MP3 stream with LAME: constant bit rate, with
// LAME's info frame first so decoders trim the encoder's delay and padding
// and a short effect starts when it should.
#pragma once

#include "tools/sound/Signal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sound {

class Mp3Writer {
public:
    // `quality` is LAME's: 0 best and slowest, 9 fastest.
    Mp3Writer(int kbps, int quality);

    // Throws std::runtime_error when LAME refuses the settings or the data.
    std::vector<uint8_t> encode(const Signal& signal) const;
    // Throws std::runtime_error when the file cannot be written.
    void write(const Signal& signal, const std::filesystem::path& path) const;

private:
    int kbps_;
    int quality_;
};

} // namespace sound
