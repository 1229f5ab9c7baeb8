/*
 * Builds a scene of blended, scaled, turned and masked objects at fixed places, and checks a
 * picture of it at chosen points. makeTestCard lays a ground and has three helpers add their
 * objects on top, and testCardFaults compares the picture with SAMPLES. The two halves share
 * nothing but coordinates and colours, so an object that moves or changes needs its samples
 * changed with it.
 */
#include "support/test_card.h"

#include <array>
#include <cstdlib>
#include <sstream>

#include "platform/color.h"
#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/render/texture_atlas.h"

namespace support {
namespace {

using namespace platform;

constexpr std::uint32_t GROUND = 0x4080c0;
constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t GREEN = 0x00ff00;
constexpr std::uint32_t BLUE = 0x0000ff;
/// Half see-through. Premultiplied, it is (0x40, 0x20, 0x10).
constexpr std::uint32_t GLASS = 0x80804020;

struct Sample {
    const char* what;
    int x;
    int y;
    std::uint32_t color;
};

// The colours follow from the blend formulas. For red in "normal", GLASS gives 0x40 and lets half
// of the ground's 0x40 through: 0x40 + 0x20 = 0x60. "multiply" adds the product 0x40 * 0x40 / 0xff
// = 0x10 to that same half: 0x30. Where alphas multiply, 0.5 * 0.5 leaves a quarter of red over
// three quarters of the ground: 0x40 + 0x30 = 0x70.
constexpr auto SAMPLES = std::to_array<Sample>({
    {"normal", 25, 25, 0x606070},
    {"add", 75, 25, 0x80a0d0},
    {"multiply", 125, 25, 0x30506c},
    {"screen", 175, 25, 0x7090c4},
    {"erase", 225, 25, 0x204060},
    {"a blend mode is inherited", 275, 25, 0x40ffc0},
    {"alphas multiply", 325, 25, 0x706090},
    {"a hidden object", 375, 25, GROUND},
    {"the mirror's left", 10, 125, GREEN},
    {"the mirror's right", 90, 125, RED},
    {"the turned image's top", 175, 110, RED},
    {"the turned image's bottom", 175, 190, GREEN},
    {"inside both masks", 300, 150, BLUE},
    {"in a corner of the turned mask's box", 275, 125, GROUND},
    {"inside the inner mask only", 330, 150, GROUND},
    {"the stretched region's first pixel", 0, 250, RED},
    {"the stretched region's last pixel", 299, 349, RED},
    {"beside the stretched region", 300, 300, GROUND},
    {"halfway between two pixels", 450, 300, 0x7e8100},
    {"where no object is", 300, 390, BACKGROUND_COLOR},
});

// The reference stays good only while the parent keeps its share of the object.
template <class Object>
Object& put(Container& parent, std::shared_ptr<Object> object, Vec2 position) {
    object->set_x(position.x);
    object->set_y(position.y);
    parent.addChild(object);
    return *object;
}

Container& putGroup(Container& parent, Vec2 position) {
    return put(parent, std::make_shared<Container>(), position);
}

Shape& putSquare(Container& parent, std::uint32_t color) {
    return put(parent, std::make_shared<Shape>(Rect{0, 0, 50, 50}, color), {});
}

/// Regions of one pixel, red and green, with their edges repeated outwards as in a real atlas.
std::shared_ptr<TextureAtlas> makeAtlas() {
    // Red fills columns 1 to 3 and green columns 4 to 6, both in rows 1 to 3, so a region from (2,
    // 2) that is 4 wide shows two red pixels and then two green ones.
    auto bitmap = std::make_shared<BitmapData>(8, 5, false, BLUE);
    bitmap->copyPixels(BitmapData(3, 3, false, RED), -1, -1);
    bitmap->copyPixels(BitmapData(3, 3, false, GREEN), -4, -1);
    return std::make_shared<TextureAtlas>(bitmap);
}

// A negative width in `area` mirrors the image, which then reaches to the left of area.x.
Image& putImage(Container& parent, Rect region, Rect area) {
    Image& image = put(parent, std::make_shared<Image>(makeAtlas(), region), {area.x, area.y});
    image.set_scaleX(area.width / region.width);
    image.set_scaleY(area.height / region.height);
    return image;
}

void addBlends(Container& card) {
    const auto glass = std::make_shared<BitmapData>(50, 50, true, GLASS);
    double x = 0;
    for (const char* mode : {"normal", "add", "multiply", "screen", "erase"}) {
        put(card, std::make_shared<Bitmap>(glass), {x, 0}).set_blendMode(mode);
        x += 50;
    }
    // The square sets no mode of its own, so it is added to the ground only if the group's mode
    // reaches it: green becomes 0xff, while red and blue stay as they were.
    Container& adding = putGroup(card, {250, 0});
    adding.set_blendMode("add");
    putSquare(adding, GREEN);

    Container& faint = putGroup(card, {300, 0});
    faint.set_alpha(0.5);
    putImage(faint, {2, 2, 1, 1}, {0, 0, 50, 50}).set_alpha(0.5);

    Container& hidden = putGroup(card, {350, 0});
    hidden.set_visible(false);
    putSquare(hidden, RED);
}

void addImages(Container& card) {
    constexpr Rect RED_THEN_GREEN{2, 2, 4, 1};
    // The scale is -100 / 4 = -25, so the image runs from x = 100 back to 0 and its red half ends
    // up on the right.
    putImage(card, RED_THEN_GREEN, {100, 100, -100, 50});
    // Turned about its corner at (200, 100), the image covers x from 150 to 200 and y from 100 to
    // 200, with red at the top.
    putImage(card, RED_THEN_GREEN, {200, 100, 100, 50}).set_rotation(90);
    putImage(card, {2, 2, 1, 1}, {0, 250, 300, 100});
    // Each atlas pixel is 65 wide here, so red meets green at 320 + 2 * 65 = 450, where smoothing
    // must mix them about evenly.
    putImage(card, RED_THEN_GREEN, {320, 250, 260, 100});
}

void addMasks(Container& card) {
    Container& outer = putGroup(card, {300, 150});
    // On the card this mask covers x from 250 to 320. The inner one is a diamond that reaches
    // about 35 from (300, 150), so (330, 150) lies inside it but outside this one.
    outer.set_mask(Rect{-50, -50, 70, 100});
    Container& inner = putGroup(outer, {});
    inner.set_mask(Rect{-25, -25, 50, 50});
    inner.set_rotation(45);
    inner.set_scaleX(-1);
    // Larger than both masks, so that the masks alone decide where blue shows.
    inner.addChild(std::make_shared<Shape>(Rect{-99, -99, 198, 198}, BLUE));
}

// Allows for rounding that differs between ways of drawing. Alpha is not compared.
bool looksLike(Color seen, Color expected) {
    constexpr int TOLERANCE = 3;
    return std::abs(seen.red - expected.red) <= TOLERANCE &&
           std::abs(seen.green - expected.green) <= TOLERANCE &&
           std::abs(seen.blue - expected.blue) <= TOLERANCE;
}

}  // namespace

std::shared_ptr<Container> makeTestCard() {
    auto card = std::make_shared<Container>();
    // It ends 20 rows above the bottom of the card, which leaves the background to be seen at
    // (300, 390).
    card->addChild(std::make_shared<Shape>(Rect{0, 0, 600, 380}, GROUND));
    addBlends(*card);
    addImages(*card);
    addMasks(*card);
    return card;
}

std::vector<std::string> testCardFaults(const BitmapData& picture) {
    std::vector<std::string> faults;
    for (const Sample& sample : SAMPLES) {
        const std::uint32_t seen = picture.pixel(sample.x, sample.y);
        if (looksLike(Color::of(seen), Color::of(sample.color))) continue;
        std::ostringstream fault;
        fault << sample.what << ": " << std::hex << seen << " for " << sample.color;
        faults.push_back(fault.str());
    }
    return faults;
}

}  // namespace support
