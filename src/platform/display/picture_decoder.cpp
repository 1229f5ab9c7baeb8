/*
 * Turns the bytes of a PNG or JPEG file into a bitmap with premultiplied alpha, or returns null
 * when the file is empty, too large or refused by its library. `decodePicture` goes by the
 * signature: a PNG goes to `decodePng`, anything else to `JpegDecoder`. Both check the size in the
 * header before they allocate pixels, then decode straight into the bitmap's memory.
 */
#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include "platform/color.h"
#include "platform/display/bitmap_data.h"

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "ARGB values are decoded as BGRA bytes");

constexpr unsigned LONGEST_SIDE = 2048;

/// Null when a picture of that size is refused.
std::shared_ptr<BitmapData> blankPicture(unsigned width, unsigned height) {
    // A side of 2048 passes and one of 2049 does not. The check comes before the allocation, so a
    // header that claims a huge size costs no memory.
    if (std::max(width, height) > LONGEST_SIDE) return nullptr;
    return std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height), true, 0);
}

void premultiply(BitmapData& picture) {
    for (std::uint32_t& pixel : picture.edit()) {
        // Opaque pixels and zeros would not change, so they are skipped. A clear pixel with colour
        // left in it, such as 0x00FF0000, must still be converted, and becomes 0.
        if (pixel != 0 && pixel < OPAQUE_BLACK) pixel = Color::of(pixel).premultiplied().argb();
    }
}

std::shared_ptr<BitmapData> decodePng(Bytes file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return nullptr;

    png.format = PNG_FORMAT_BGRA;
    // A 16-bit file that does not state its encoding is taken as sRGB; libpng would otherwise take
    // it as linear, and it would come out too light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    auto picture = blankPicture(png.width, png.height);
    if (!picture || !png_image_finish_read(&png, nullptr, picture->edit().data(), 0, nullptr)) {
        return nullptr;
    }
    premultiply(*picture);
    return picture;
}

/// libjpeg can report an error only by a long jump, so all that needs cleaning up is a member.
class JpegDecoder : jpeg_error_mgr {
public:
    JpegDecoder() {
        // The decoder is its own error manager, so the callbacks can cast `err` back to it. This
        // call fills in every handler, so the replacements must come after it.
        jpeg_.err = jpeg_std_error(this);
        error_exit = giveUp;
        emit_message = refuseWarnings;
        progress_.progress_monitor = limitScans;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg_); }

    std::shared_ptr<BitmapData> decode(Bytes file) {
        // `giveUp` lands here with 1. This must run before any library call that can fail, and a
        // half-filled picture is then released with the decoder.
        if (setjmp(failure_)) return nullptr;
        jpeg_create_decompress(&jpeg_);
        // Creating the decompressor clears the struct except for `err`, so the progress monitor
        // can be set only now.
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, file.data(), file.size());
        jpeg_read_header(&jpeg_, TRUE);
        picture_ = blankPicture(jpeg_.image_width, jpeg_.image_height);
        if (picture_) readRows();
        return picture_;
    }

private:
    /// Real files have about ten. A small hostile one with thousands takes minutes to decode.
    static constexpr int MOST_SCANS = 64;

    void readRows() {
        // Reading the header picks a default colour space, so this goes between that and the
        // start. The fourth byte is filled as opaque, so no premultiplying is needed.
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            const std::size_t start = std::size_t{jpeg_.output_scanline} * jpeg_.output_width;
            auto* row = reinterpret_cast<JSAMPROW>(&picture_->edit()[start]);
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
    }

    static void giveUp(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegDecoder*>(jpeg->err)->failure_, 1);
    }
    /// A file that is cut short draws only a warning.
    static void refuseWarnings(j_common_ptr jpeg, int level) {
        // Warnings have level -1; levels from 0 up are trace messages, which are dropped.
        if (level < 0) giveUp(jpeg);
    }
    static void limitScans(j_common_ptr jpeg) {
        if (static_cast<JpegDecoder*>(jpeg->err)->jpeg_.input_scan_number > MOST_SCANS)
            giveUp(jpeg);
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_{};
    std::shared_ptr<BitmapData> picture_;
};

}  // namespace

std::shared_ptr<BitmapData> decodePicture(Bytes file) {
    if (file.empty()) return nullptr;
    const bool isPng = png_sig_cmp(file.data(), 0, file.size()) == 0;
    return isPng ? decodePng(file) : JpegDecoder().decode(file);
}

}  // namespace platform
