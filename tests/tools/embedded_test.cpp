/*
 * Checks the pictures and sounds built into the programs: that the atlases decode to their listed
 * sizes, that the files counted stay within a budget, and that the launcher's avatars can be told
 * apart without their colours. For the last check the atlases are decoded with cairo, each avatar
 * is cut out and reduced to a mask of dark pixels, and the masks are compared in pairs.
 */
#include "assets/embedded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tools/packer/picture.h"

namespace assets {
namespace {

// 6 MiB, or 6291456 bytes.
constexpr std::size_t BUDGET = 6 << 20;
// The avatars are regions 65 to 164 of the launcher, so a change in the order of its regions must
// be followed here.
constexpr int FIRST_AVATAR = 65;
constexpr int AVATAR_COUNT = 100;

// cairo asks for the data piece by piece. `png` is this function's own view, and the callback
// shortens it from the front, so it marks how far the reading has come.
packer::Surface decode(Bytes png) {
    const auto read = [](auto* closure, unsigned char* data, unsigned length) {
        Bytes& rest = *static_cast<Bytes*>(closure);
        if (length > rest.size()) return CAIRO_STATUS_READ_ERROR;
        std::ranges::copy(rest.first(length), data);
        rest = rest.subspan(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return packer::Surface(cairo_image_surface_create_from_png_stream(read, &png));
}

packer::Picture cutOut(const packer::Surface& atlas, const Region& region) {
    packer::Picture picture({region.width, region.height});
    const packer::Painter painter(cairo_create(picture.surface()));
    // Shifts the atlas so that the region's top left corner falls on (0, 0); the picture's own
    // size cuts off the rest.
    cairo_set_source_surface(painter.get(), atlas.get(), -region.x, -region.y);
    cairo_paint(painter.get());
    return picture;
}

/// Which pixels are outline: what is left of a portrait once its colours are taken away.
std::vector<bool> outlineOf(const packer::Picture& picture) {
    // A pixel passes with red below 0x40 and green and blue below 0x20: 0xff3f1f1f does,
    // 0xff401010 does not. A fully transparent pixel is 0 and passes as well.
    constexpr std::uint32_t BRIGHT_BITS = 0x00c0e0e0;
    std::vector<bool> outline;
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) {
            outline.push_back((picture.pixel(x, y) & BRIGHT_BITS) == 0);
        }
    }
    return outline;
}

std::vector<std::vector<bool>> avatarOutlines() {
    const Pictures launcher = launcherPictures();
    std::vector<packer::Surface> atlases;
    // Each atlas is decoded once and kept in its listed order, since region.atlas is an index into
    // this list.
    for (const Atlas& atlas : launcher.atlases) atlases.push_back(decode(atlas.png));
    std::vector<std::vector<bool>> outlines;
    for (const Region& region : launcher.regions.subspan(FIRST_AVATAR, AVATAR_COUNT)) {
        outlines.push_back(outlineOf(cutOut(atlases.at(region.atlas), region)));
    }
    return outlines;
}

TEST(EmbeddedAssets, AtlasesDecodeToTheirListedSizes) {
    for (const Pictures& module : {gamePictures(), launcherPictures()}) {
        for (const Atlas& atlas : module.atlases) {
            const packer::Surface decoded = decode(atlas.png);
            EXPECT_EQ(cairo_image_surface_get_width(decoded.get()), atlas.width);
            EXPECT_EQ(cairo_image_surface_get_height(decoded.get()), atlas.height);
        }
    }
}

TEST(EmbeddedAssets, StayWithinTheBudget) {
    using namespace shell;
    using namespace sounds;
    std::size_t total = 0;
    // Listed by hand, so a newly embedded file counts towards the total only once it is named
    // here. The atlases are added below.
    for (const auto file : {title,           icon,
                            preloader_frame, preloader_fill,
                            watch,           menu_sign,
                            button_continue, button_exit,
                            button_music_on, button_music_off,
                            button_sound_on, button_sound_off,
                            advert_close,    click,
                            cry_01,          cry_02,
                            cry_03,          cry_04,
                            cry_05,          revolver,
                            ricoshet_01,     ricoshet_02,
                            ricoshet_03,     ricoshet_04,
                            ricoshet_05,     music_1,
                            show_dialog}) {
        total += file().size();
    }
    for (const Pictures& module : {gamePictures(), launcherPictures()}) {
        for (const Atlas& atlas : module.atlases) total += atlas.png.size();
    }
    EXPECT_LT(total, BUDGET);
}

TEST(EmbeddedAssets, AvatarsDifferInOutline) {
    constexpr int FEWEST_DIFFERENT_PIXELS = 400;
    const auto outlines = avatarOutlines();
    for (int a = 0; a < AVATAR_COUNT; ++a) {
        // Takes each pair once and no avatar with itself: 100 * 99 / 2 = 4950 comparisons.
        for (int b = 0; b < a; ++b) {
            const int different =
                std::inner_product(outlines[a].begin(), outlines[a].end(), outlines[b].begin(), 0,
                                   std::plus{}, std::not_equal_to{});
            EXPECT_GE(different, FEWEST_DIFFERENT_PIXELS) << "avatars " << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace assets
