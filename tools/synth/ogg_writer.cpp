/*
 * Encodes a stereo sound as Ogg Vorbis and writes it to a file. `writeOgg` feeds the samples in
 * chunks to an `Encoder`, where libvorbis turns them into blocks, then packets, which queue up in
 * the Ogg stream. Pages go out at two moments: the headers' on construction and the audio's in
 * `finish`, so the compressed audio stays in memory until then. Without `finish` the file holds
 * headers alone.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <span>
#include <stdexcept>

namespace synth {
namespace {

constexpr int CHANNELS = 2;
// Constant, where a random serial would give the same sound different bytes on each run.
constexpr int STREAM_SERIAL = 1;
constexpr std::size_t CHUNK = 4096;

class Encoder {
public:
    Encoder(double quality, std::ostream& output) : output_(output) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, CHANNELS, SAMPLE_RATE, static_cast<float>(quality))) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        // Each of these states is built on the one before it, and the headers need both the
        // analysis state and the stream.
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, STREAM_SERIAL);
        writeHeaders();
    }

    // A copy would hold the same library pointers, and both destructors would free them.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Clears in the reverse order of setup; `info_` goes last because the analysis state refers to
    // it.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // Both sides must be equally long, since the count comes from the left one. They must not be
    // empty either, because a count of 0 tells libvorbis that the sound has ended.
    void write(std::span<const double> left, std::span<const double> right) {
        const auto count = static_cast<int>(left.size());
        const auto narrow = [](double sample) { return static_cast<float>(sample); };
        float** const channels = vorbis_analysis_buffer(&state_, count);
        std::ranges::transform(left, channels[0], narrow);
        std::ranges::transform(right, channels[1], narrow);
        encode(count);
    }

    void finish() {
        // A count of 0 marks the end, which releases the last blocks and flags the final packet.
        encode(0);
        flushPages();
    }

private:
    void writeHeaders() {
        vorbis_comment no_comment{};
        ogg_packet identity, comment, codebooks;
        vorbis_analysis_headerout(&state_, &no_comment, &identity, &comment, &codebooks);
        for (ogg_packet* header : {&identity, &comment, &codebooks}) {
            ogg_stream_packetin(&stream_, header);
        }
        flushPages();  // The format wants the audio to start on a page of its own.
    }

    void encode(int count) {
        vorbis_analysis_wrote(&state_, count);
        // A chunk may complete several blocks or none; libvorbis keeps the remainder for the next
        // call.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            // No packet is taken here because the bitrate manager hands them out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void flushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
            output_.write(reinterpret_cast<const char*>(page.header), page.header_len);
            output_.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& output_;
    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void writeOgg(const Stereo& sound, double quality, const std::filesystem::path& file) {
    std::ofstream output(file, std::ios::binary);
    Encoder encoder(quality, output);
    // 10000 samples make chunks of 4096, 4096 and 1808.
    for (std::size_t first = 0; first < sound.size(); first += CHUNK) {
        const std::size_t count = std::min(CHUNK, sound.size() - first);
        encoder.write(std::span(sound.left).subspan(first, count),
                      std::span(sound.right).subspan(first, count));
    }
    encoder.finish();
    // Stream errors persist, so this one check also catches a file that did not open and any
    // earlier failed write.
    if (!output.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace synth
