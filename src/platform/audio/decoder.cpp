/*
 * Turns an Ogg Vorbis file in memory into stereo float samples. The constructor leaves the sample
 * count at 0 on every failure, and `open` judges by that count alone. `read` then gathers packets
 * until the buffer is full or the stream yields nothing, and `decodeSound` does all of this in one
 * go.
 */
#include "platform/audio/decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace platform {

std::unique_ptr<Decoder> Decoder::open(Sound sound) {
    std::unique_ptr<Decoder> decoder(new Decoder(sound));
    return decoder->sampleCount_ > 0 ? std::move(decoder) : nullptr;
}

Decoder::Decoder(Sound sound) : vorbis_(std::make_unique<OggVorbis_File>()) {
    // The stream only reads, whatever the signature of fmemopen says.
    std::FILE* stream =
        fmemopen(const_cast<std::uint8_t*>(sound.file.data()), sound.file.size(), "r");
    if (!stream) return;
    if (ov_open(stream, vorbis_.get(), nullptr, 0) != 0) {
        // After a failed `ov_open` the stream still belongs to the caller; after a successful one
        // `ov_clear` closes it.
        std::fclose(stream);
    } else if (ov_info(vorbis_.get(), -1)->rate == SAMPLE_RATE) {
        // The total is negative when the length cannot be told, which must not turn into a huge
        // unsigned count.
        sampleCount_ = std::max<ogg_int64_t>(ov_pcm_total(vorbis_.get(), -1), 0);
    }
}

Decoder::~Decoder() {
    // `make_unique` has zeroed the struct, so this also works when no stream was opened.
    ov_clear(vorbis_.get());
}

std::size_t Decoder::read(std::span<StereoSample> samples) {
    std::size_t filled = 0;
    while (filled < samples.size()) {
        // One call to `ov_read_float` may return far fewer samples than asked for, hence the loop.
        const std::size_t count = readPacket(samples.subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

std::size_t Decoder::readPacket(std::span<StereoSample> samples) {
    float** channels = nullptr;
    const long count =
        ov_read_float(vorbis_.get(), &channels, static_cast<int>(samples.size()), nullptr);
    // Errors are negative and end the reading just as the end of the file does.
    if (count <= 0) return 0;
    // A mono sound has only channel 0, which then feeds both sides.
    const int right = ov_info(vorbis_.get(), -1)->channels > 1 ? 1 : 0;
    for (long i = 0; i < count; ++i) samples[i] = {channels[0][i], channels[right][i]};
    return count;
}

std::vector<StereoSample> decodeSound(Sound sound) {
    const auto decoder = Decoder::open(sound);
    if (!decoder) return {};
    std::vector<StereoSample> samples(decoder->sampleCount());
    // Cuts off the silent tail if decoding stopped short of the announced count.
    samples.resize(decoder->read(samples));
    return samples;
}

}  // namespace platform
