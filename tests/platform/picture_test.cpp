/*
 * Encodes small PNG and JPEG files in memory with libpng and libjpeg and checks what the picture
 * code makes of them. The encoders take a size and one colour and return the finished file, so
 * both can run through the same refusal cases. Further cases cover pictures decoded ahead of time
 * and the copying of pixels between bitmaps.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include "platform/color.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/early_pictures.h"

namespace platform {
namespace {

using File = std::vector<std::uint8_t>;

// The colour is a 32-bit ARGB number, which lies in memory as B, G, R, A on a little-endian
// machine and so fits the BGRA format. libpng checks the version field before it does anything
// else.
File pngFile(Size size, std::uint32_t straightArgb) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_BGRA;
    png.width = size.width;
    png.height = size.height;
    const std::vector pixels(static_cast<std::size_t>(size.width) * size.height, straightArgb);
    // An upper bound for the file; the writer replaces it with the real length, to which the
    // buffer is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    File file(length);
    png_image_write_to_memory(&png, file.data(), &length, 0, pixels.data(), 0, nullptr);
    file.resize(length);
    return file;
}

File jpegFile(Size size, std::uint32_t rgb) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // The buffer has to hold the whole file. If it ran out, libjpeg would go on in memory of its
    // own and this vector would miss the result.
    File file(1 << 16);
    unsigned char* start = file.data();
    unsigned long length = file.size();
    jpeg_mem_dest(&jpeg, &start, &length);
    jpeg.image_width = size.width;
    jpeg.image_height = size.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Derives its settings from the input colour space, which must therefore be set before.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector pixels(size.width, rgb);
    // The same row is written for each line, since the picture has one colour.
    auto* row = reinterpret_cast<JSAMPROW>(pixels.data());
    for (int y = 0; y < size.height; ++y) jpeg_write_scanlines(&jpeg, &row, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    file.resize(length);
    return file;
}

TEST(PictureTest, APngIsPremultiplied) {
    const auto picture = decodePicture(pngFile({3, 2}, 0x80ff8000));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Size{3, 2}));
    // Alpha 0x80 is 128 of 255: red 255 becomes 128 (0x80), green 128 becomes 64 (0x40) and blue
    // stays 0.
    EXPECT_EQ(picture->pixel(2, 1), 0x80804000);
}

TEST(PictureTest, AJpegIsOpaque) {
    const auto picture = decodePicture(jpegFile({20, 10}, 0xc08040));
    ASSERT_TRUE(picture);
    const Color color = Color::of(picture->pixel(19, 9));
    EXPECT_EQ(color.alpha, 0xff);
    // JPEG is lossy, so the colour may come back slightly changed.
    EXPECT_NEAR(color.red, 0xc0, 3);
    EXPECT_NEAR(color.blue, 0x40, 3);
}

// The limit is 2048 pixels for either side. The decoders' libraries print their complaints to
// stderr by default, hence the capture.
TEST(PictureTest, OversizedAndCutFilesAreRefusedInSilence) {
    testing::internal::CaptureStderr();
    for (const auto encode : {pngFile, jpegFile}) {
        EXPECT_TRUE(decodePicture(encode({2048, 1}, 0)));
        EXPECT_FALSE(decodePicture(encode({2049, 1}, 0)));
        EXPECT_FALSE(decodePicture(encode({1, 2049}, 0)));
        const File whole = encode({64, 64}, 0);
        // Starts with an empty file and stops while at least 21 bytes are still missing.
        for (std::size_t length = 0; length + 20 < whole.size(); ++length) {
            EXPECT_FALSE(decodePicture(Bytes(whole).first(length))) << length;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PictureTest, AFileDecodedEarlyStandsInForItsOwnPictureAndNoOther) {
    constexpr Size SIZE{4, 2};
    const File file = pngFile(SIZE, 0xff112233);
    const File other = pngFile(SIZE, 0xff445566);
    // Loses the closing chunk of 12 bytes and the 18 bytes before it.
    const File damaged(file.begin(), file.end() - 30);
    const EarlyPictures early(std::vector<Bytes>{file, damaged});

    const auto decoded = early.exchange(std::make_shared<BitmapData>(SIZE, file));
    EXPECT_TRUE(decoded->undecodedFile().empty());
    EXPECT_EQ(decoded->pixel(3, 1), 0xff112233);
    // A second request gets the same object, not another decoded copy.
    EXPECT_EQ(early.exchange(std::make_shared<BitmapData>(SIZE, file)), decoded);

    // Three pictures come back unchanged: one whose file was not given early, one whose file could
    // not be decoded, and one whose stated size is 2 x 4 where the file has 4 x 2.
    for (const auto& picture :
         {std::make_shared<BitmapData>(SIZE, other), std::make_shared<BitmapData>(SIZE, damaged),
          std::make_shared<BitmapData>(Size{2, 4}, file)}) {
        EXPECT_EQ(early.exchange(picture), picture);
    }
}

// Source pixel (2, 2) lands on target pixel (0, 0) with its alpha kept. The other target pixels
// would come from column or row 3, which a 3 x 3 source lacks, and the second copy starts wholly
// outside.
TEST(PictureTest, CopyingLeavesAloneWhatLiesOutsideTheSource) {
    BitmapData source(3, 3, true, 0);
    source.edit().back() = 0x80112233;
    BitmapData target(2, 2, false, 0x445566);
    target.copyPixels(source, 2, 2);
    target.copyPixels(source, 9, 0);
    EXPECT_EQ(target.pixel(0, 0), 0x80112233);
    EXPECT_EQ(target.pixel(1, 0), 0xff445566);
    EXPECT_EQ(target.pixel(0, 1), 0xff445566);
}

}  // namespace
}  // namespace platform
