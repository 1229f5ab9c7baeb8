/*
 * Checks what the platform draws by building display objects on a headless device and reading back
 * its screenshots, batch counts and draw lists. The first fixture holds one red picture and an
 * atlas over it, from which a helper makes images; the second adds a renderer with a root of its
 * own and gathers signals of renderer and image in one list, so that their order can be compared.
 * A screenshot shows the stage as it stands when asked for, but a started renderer needs the
 * device to run frames first.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/color.h"
#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/headless/headless_device.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_atlas.h"
#include "support/test_card.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t GREEN = 0xff00ff00;
constexpr std::uint32_t BLUE = 0xff0000ff;

class DrawingTest : public testing::Test {
protected:
    // Images made here share one atlas, and so one picture, which the batch counts depend on.
    std::shared_ptr<Image> addImage(Container& parent) {
        auto image = std::make_shared<Image>(atlas, Rect{0, 0, 10, 10});
        parent.addChild(image);
        return image;
    }

    std::uint32_t pixel(int x, int y) { return device.screenshot().pixel(x, y); }

    // Members are built in this order: the stage belongs to the device and the atlas is made over
    // the bitmap, so neither pair may be swapped.
    HeadlessDevice device{{.screen = support::TEST_CARD_SIZE}};
    HostStage& stage = device.stage();
    std::shared_ptr<BitmapData> bitmap = std::make_shared<BitmapData>(10, 10, false, RED);
    std::shared_ptr<TextureAtlas> atlas = std::make_shared<TextureAtlas>(bitmap);
};

TEST_F(DrawingTest, TheTestCardLooksRight) {
    stage.addChild(support::makeTestCard());
    EXPECT_THAT(support::testCardFaults(device.screenshot()), IsEmpty());
}

// Neither the half-transparent image nor the masked one splits the single batch. Blending the
// middle one differently gives three: what lies before it, itself, and what lies after.
TEST_F(DrawingTest, OnlyAnotherPictureOrBlendModeStartsANewBatch) {
    const auto masked = std::make_shared<Container>();
    masked->set_mask(Rect{0, 0, 5, 5});
    addImage(stage)->set_alpha(0.5);
    stage.addChild(masked);
    const auto middle = addImage(*masked);
    addImage(stage);
    EXPECT_EQ(device.batchCount(), 1);
    middle->set_blendMode("add");
    EXPECT_EQ(device.batchCount(), 3);
    // The copy has equal pixels but is a picture of its own, hence the fourth batch.
    stage.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(*bitmap)));
    EXPECT_EQ(device.batchCount(), 4);
}

TEST_F(DrawingTest, AFrameDiffersFromTheLastOnlyWhenSomethingVisibleChanged) {
    const auto shown = addImage(stage);
    const auto hidden = addImage(stage);
    hidden->set_visible(false);
    DrawList last = device.runtime().drawList();
    // The exchange stores the new list in `last` and hands back the old one, so each call compares
    // two successive frames.
    const auto changed = [&] { return std::exchange(last, device.runtime().drawList()) != last; };

    hidden->set_x(5);
    EXPECT_FALSE(changed());
    shown->set_x(5);
    EXPECT_TRUE(changed());
    // No display object is touched here; a change to the picture's pixels alone must make the
    // lists differ.
    bitmap->edit().front() = GREEN;
    EXPECT_TRUE(changed());
}

TEST_F(DrawingTest, ObjectsWithAbsurdPlacementsDoNotSpoilTheFrame) {
    for (const double value : {0.0, 1e-300, 1e12, 1e300, HUGE_VAL, std::nan("")}) {
        addImage(stage)->set_scaleX(value);
        addImage(stage)->set_x(value);
        addImage(stage)->set_alpha(value);
    }
    // This region lies wholly outside the 10 by 10 picture.
    stage.addChild(std::make_shared<Image>(atlas, Rect{50, 50, 10, 10}));
    stage.addChild(std::make_shared<Shape>(Rect{100, 100, 10, 10}, GREEN));
    EXPECT_EQ(pixel(105, 105), GREEN);
}

TEST_F(DrawingTest, TextIsWrappedAlignedAndDrawnWithinItsBounds) {
    const TextFormat format{
        .font = "No Such Font", .size = 20, .color = GREEN, .align = TextAlign::Right};
    const auto field = std::make_shared<TextField>(Size{100, 100}, format, "HHH");
    stage.addChild(field);
    const Rect oneLine = field->textBounds();
    const BitmapData before = device.screenshot();

    // The byte 0xff never occurs in valid UTF-8. The space after it ends the escape and is where
    // the line can wrap.
    field->set_text("HHH\xff HHH");
    const Rect twoLines = field->textBounds();
    EXPECT_DOUBLE_EQ(oneLine.x + oneLine.width, 100);
    EXPECT_DOUBLE_EQ(twoLines.height, 2 * oneLine.height);

    const auto inkIn = [](const BitmapData& picture, Rect area) {
        int count = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            const auto [y, x] = std::div(i, 100);
            // Testing the pixel's centre gives each pixel to one side of an edge. Only full green
            // counts, so blended edge pixels are left out.
            if (area.contains({x + 0.5, y + 0.5}) && picture.pixel(x, y) == GREEN) ++count;
        }
        return count;
    };
    EXPECT_GT(inkIn(before, oneLine), 0);
    EXPECT_EQ(inkIn(before, oneLine), inkIn(before, {0, 0, 100, 100}));
    EXPECT_GT(inkIn(device.screenshot(), {0, oneLine.height, 100, oneLine.height}), 0);
}

class RendererTest : public DrawingTest {
protected:
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Image> image = addImage(*root);
    Renderer renderer{device.runtime(), root};
    std::vector<std::string> notes;
    // Declared after `notes`, so the subscriptions are destroyed before the list they write to.
    Subscription listeners[4] = {
        renderer.rootCreated.connect([this] { notes.emplace_back("created"); }),
        renderer.fatalError.connect([this] { notes.emplace_back("failed"); }),
        image->addedToStage.connect([this] { notes.emplace_back("arrived"); }),
        image->removedFromStage.connect([this] { notes.emplace_back("left"); }),
    };
};

TEST_F(RendererTest, StartsOnALaterFrameAndFailsWhenTheGpuIsLost) {
    renderer.start();
    device.advance(100);
    EXPECT_THAT(notes, IsEmpty());
    device.frames(2);
    EXPECT_EQ(pixel(5, 5), RED);
    device.loseGpu();
    // The list is never emptied, so this is the whole history: the image is on the stage before
    // the root is announced, and off it before the failure is.
    EXPECT_THAT(notes, ElementsAre("arrived", "created", "left", "failed"));
    EXPECT_EQ(pixel(5, 5), BACKGROUND_COLOR);
}

// Stopping before the next frame cancels the first start. The second reports its failure on a
// frame, not from within the call, and two frames still give one report.
TEST_F(RendererTest, WithoutAGpuFailsOnceUnlessItIsStoppedFirst) {
    device.loseGpu();
    renderer.start();
    renderer.stop();
    device.frames();
    renderer.start();
    EXPECT_THAT(notes, IsEmpty());
    device.frames(2);
    EXPECT_THAT(notes, ElementsAre("failed"));
}

TEST_F(RendererTest, StretchesOverItsViewportBeneathTheStageAndTheOverlay) {
    renderer.start();
    device.frames();
    // The image is 10 wide and ends at 120, so it is stretched by 2 across (100 + 10 * 2);
    // reaching row 29 takes a stretch of nearly 3 down.
    renderer.set_viewport({100, 0, 1200, 1200});
    stage.overlay().addChild(std::make_shared<Shape>(Rect{100, 0, 2, 2}, BLUE));
    stage.addChild(std::make_shared<Shape>(Rect{100, 0, 4, 4}, GREEN));

    EXPECT_EQ(pixel(101, 1), BLUE);
    EXPECT_EQ(pixel(103, 3), GREEN);
    EXPECT_EQ(pixel(119, 29), RED);
    EXPECT_EQ(pixel(120, 29), BACKGROUND_COLOR);
    // At twice its width the image would now begin at 90, so only clipping at the viewport's edge
    // keeps pixel 99 in the background colour.
    image->set_x(-5);
    EXPECT_EQ(pixel(99, 5), BACKGROUND_COLOR);
}

}  // namespace
}  // namespace platform
