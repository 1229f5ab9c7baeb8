#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound.h"

struct OggVorbis_File;

namespace platform {

/// Reads a mono or stereo sound piece by piece.
class Decoder {
public:
    /// Null when the file is damaged or not at `SAMPLE_RATE`. Only its headers are read.
    static std::unique_ptr<Decoder> open(Sound sound);

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    std::size_t sampleCount() const { return sampleCount_; }
    /// Returns how many samples were written: fewer than there is room for only at the end.
    std::size_t read(std::span<StereoSample> samples);

private:
    explicit Decoder(Sound sound);
    std::size_t readPacket(std::span<StereoSample> samples);

    std::unique_ptr<OggVorbis_File> vorbis_;
    std::size_t sampleCount_ = 0;
};

/// The whole of a sound; nothing when it cannot be read.
std::vector<StereoSample> decodeSound(Sound sound);

}  // namespace platform
