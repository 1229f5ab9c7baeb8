/*
 * Exercises the display tree through a rig that owns a module, a root clip and a headless device.
 * Clips are built loose or under a parent, then changed through their setters, and the results are
 * read back as bounds, transforms, events or screenshot pixels. The middle part is about leaving
 * the root, where handlers rearrange the tree while it is being taken apart. The last parts cover
 * children and playback driven by frames, and a nine-piece grid that undoes its own scale. Time
 * passes only through calls on the device.
 */
#include <gmock/gmock.h>

#include "core/display/grid9/scale_grid9.h"
#include "core/display/sprite.h"
#include "core/display/text_field.h"
#include "core/test_module.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

// Past a full turn, the remainder is kept with a turn taken off against its sign: 370 leaves 10,
// so -350, and 720 leaves 0, so -360. Exactly 360 is still in range and stays as it is.
TEST(Clip, SettersFoldClampAndScale) {
    Rig rig;
    const auto clip = rig.make<Sprite>(GREEN_100x50);
    for (const auto& [given, kept] :
         {std::pair{370, -350}, {-370, 350}, {720, -360}, {-720, 360}, {360, 360}}) {
        EXPECT_EQ(clip->set_rotation(given), kept);
    }
    EXPECT_EQ(clip->set_alpha(1.5), 1);
    EXPECT_EQ(clip->set_alpha(-0.2), 0);
    // The picture is 100 wide, so -300 becomes a scale of -3: a negative width mirrors the clip.
    clip->set_width(-300);
    EXPECT_EQ(clip->scaleX, -3);

    const auto empty = rig.make<Sprite>(999);
    // A clip without a width offers nothing to divide 300 by, so its scale has to stay at 1.
    empty->set_width(300);
    EXPECT_EQ(empty->scaleX, 1);
}

TEST(Clip, BoundsFollowEveryChangeBelow) {
    Rig rig;
    const auto top = rig.make();
    const auto middle = rig.add(*top);
    const auto leaf = rig.add<Sprite>(*middle, RED_10x10);
    const auto corner = [&] { return Point(top->get_rect().max_x, top->get_rect().max_y); };

    // The bounds reach back to the parent's own origin: a leaf 10 wide at x 100 gives 0 to 110,
    // not 100 to 110.
    leaf->set_x(100);
    EXPECT_EQ(top->get_rect(), Rectangle(0, 0, 110, 10));
    leaf->set_visible(false);
    // Moved while hidden, the leaf adds nothing to the bounds, but the new y must show as soon as
    // it is visible again: 50 + 10 = 60.
    leaf->set_y(50);
    EXPECT_EQ(corner(), Point(0, 0));
    leaf->set_visible(true);
    EXPECT_EQ(corner(), Point(110, 60));
    middle->setMaskRect(0, 0, 20, 30);
    // The mask is in the clip's own coordinates and scales with it, so its width of 20 counts as
    // 40 above.
    middle->set_scaleX(2);
    EXPECT_EQ(corner(), Point(40, 30));
    // Without a mask the leaf counts in full again: (100 + 10) * 2 = 220 across and 50 + 10 = 60
    // down.
    middle->set_mask({{0, 0}, {5, 5}});
    EXPECT_EQ(corner(), Point(220, 60)) << "two points make no mask";
    middle->setMaskRect(0, 0, 20, 30);
    EXPECT_EQ(corner(), Point(40, 30));
    middle->clearMask();
    EXPECT_EQ(corner(), Point(220, 60));
    EXPECT_EQ(leaf->get_global_rect(), Rectangle(200, 50, 20, 10));
    // Away from its parent, the leaf must lose the doubled scale: x goes from 200 back to 100 and
    // the width from 20 to 10.
    leaf->remove();
    EXPECT_EQ(corner(), Point(0, 0));
    EXPECT_EQ(leaf->get_global_rect(), Rectangle(100, 50, 10, 10));
}

TEST(Clip, ConvertsPointsAndTransformsUnderATurnedParent) {
    Rig rig;
    const auto turned = rig.add(rig.root());
    turned->set_rotation(-90);
    turned->set_y(640);
    const auto clip = rig.add(*turned);
    clip->set_x(100);
    // The clip's x makes this (100, 30) in the parent. A turn of -90 maps (x, y) to (y, -x),
    // giving (30, -100), and the parent's y of 640 lifts that to (30, 540).
    const Point global = clip->localToGlobal({0, 30});
    EXPECT_NEAR(global.x, 30, 1e-9);
    EXPECT_NEAR(global.y, 540, 1e-9);
    EXPECT_NEAR(clip->globalToLocal(global).y, 30, 1e-9);

    // A mirrored matrix can be read in two ways: scales -2 and 2 turned by 30 equal scales 2 and
    // -2 turned by 210. The negative scale is expected on x, with the rotation unchanged.
    for (const double scaleX : {2, -2}) {
        clip->set_scaleX(scaleX);
        clip->set_scaleY(2);
        clip->set_rotation(30);
        const auto twin = rig.add(*turned);
        // The twin has the same parent, so once the parent's transform is taken out again its
        // local values must equal the clip's.
        twin->set_globalTransform(clip->get_globalTransform());
        EXPECT_NEAR(twin->x, 100, 1e-9);
        EXPECT_NEAR(twin->rotation, 30, 1e-9);
        EXPECT_NEAR(twin->scaleX, scaleX, 1e-9);
    }
}

// Counts how often the tree asks a clip to rebuild its render bounds. The override does not call
// the base, so the count is its sole effect.
class Watched final : public Clip {
public:
    int rebuilds = 0;

private:
    void update_render_rect() override { ++rebuilds; }
};

TEST(Clip, MatricesAreRebuiltOnlyForWhatMovedAndOnlyWhenAskedFor) {
    Rig rig;
    const auto still = rig.add<Watched>(rig.root());
    const auto moving = rig.add<Watched>(rig.root());
    // Settles whatever adding the two clips left to rebuild, so that the counts start from a clean
    // state.
    rig.root().get_rect();
    still->rebuilds = moving->rebuilds = 0;

    // Gives the frames a pointer to check for hovering, which must not force a rebuild either.
    rig.device.movePointer({1, 1});
    for (int frame = 1; frame <= 5; ++frame) {
        moving->set_x(frame);
        rig.device.frames();
    }
    EXPECT_EQ(moving->rebuilds, 0);
    // Asking for the bounds is what triggers the work: five moves cost one rebuild, and the
    // sibling that stayed put costs none.
    EXPECT_EQ(rig.root().get_rect().width, 5);
    EXPECT_EQ(moving->rebuilds, 1);
    EXPECT_EQ(still->rebuilds, 0);
}

TEST(Clip, ChildrenHearOfTheRootFirstAndStillSeeItWhenTheyLeave) {
    Rig rig;
    const auto parent = rig.make();
    const auto child = rig.add(*parent);
    parent->name = "parent";
    child->name = "child";
    Log log;
    Probe probe([&](Event& event) {
        log.push_back(event.target->name);
        // Holds for both event types, so on the way out the event has to be sent before the links
        // to root and parent are cut.
        EXPECT_EQ(event.target->root, &rig.root());
        EXPECT_NE(event.target->parent, nullptr);
    });
    for (const auto& clip : {parent, child}) {
        clip->addEventListener(Event::ADDED_TO_ROOT, probe.handler());
        clip->addEventListener(Event::REMOVED_FROM_ROOT, probe.handler());
    }

    rig.root().addChild(parent);
    // Adding a clip to the parent it already has must raise no events; otherwise the log would
    // hold more than its four entries.
    rig.root().addChild(parent);
    EXPECT_TRUE(child->globalVisible);
    parent->remove();
    EXPECT_THAT(log, ElementsAre("child", "parent", "child", "parent"));
    EXPECT_FALSE(child->globalVisible);
    EXPECT_EQ(child->root, nullptr);
}

TEST(Clip, AChildRemovedWhileItsSiblingArrivesGetsNoRoot) {
    Rig rig;
    const auto parent = rig.make();
    const auto first = rig.add(*parent);
    const auto second = rig.add(*parent);
    // The handler runs while the root is still being passed down to the children. The sibling it
    // takes out has not had its turn and must be left out of the rest.
    Probe removesSecond([&](Event&) { second->remove(); });
    first->addEventListener(Event::ADDED_TO_ROOT, removesSecond.handler());
    rig.root().addChild(parent);
    EXPECT_EQ(second->root, nullptr);
}

/// A clip on the root with one child, for handlers to rearrange while it leaves.
class Leaving : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of the clips below use it, and members are
    // built in order of declaration.
    Rig rig;
    std::shared_ptr<Clip> clip = rig.add(rig.root());
    std::shared_ptr<Clip> child = rig.add(*clip);
};

// The handler runs for the child and for the clip and adds a clip both times, which makes 1 + 2 =
// 3 children. Hiding and showing the clip must not bring it back to life on the root either.
TEST_F(Leaving, WhatAHandlerAddsOrShowsOnTheWayOutLeavesToo) {
    Probe rearranges([&](Event&) {
        rig.add(*clip);
        clip->set_visible(false);
        clip->set_visible(true);
    });
    clip->addEventListener(Event::REMOVED_FROM_ROOT, rearranges.handler());
    child->addEventListener(Event::REMOVED_FROM_ROOT, rearranges.handler());
    clip->remove();

    EXPECT_FALSE(clip->globalVisible);
    ASSERT_EQ(clip->get_numChildren(), 3);
    for (const auto& each : clip->children) EXPECT_EQ(each->root, nullptr);
}

TEST_F(Leaving, EachClipHearsOfItOnceThoughAHandlerRemovesItAgain) {
    const auto leaf = rig.add(*child);
    std::vector<Clip*> heard;
    Probe removesChild([&](Event& event) {
        heard.push_back(event.target);
        // The first call comes from the leaf, so the child is removed while its own event is still
        // to come. It must hear of it once, and the clip above must still get its turn.
        child->remove();
    });
    for (const auto& each : {clip, child, leaf}) {
        each->addEventListener(Event::REMOVED_FROM_ROOT, removesChild.handler());
    }
    clip->remove();
    EXPECT_THAT(heard, ElementsAre(leaf.get(), child.get(), clip.get()));
}

TEST_F(Leaving, AHandlerMayGiveTheClipAnotherPlace) {
    const auto shelter = rig.add(rig.root());
    Probe rescues([&](Event&) { shelter->addChild(child); });
    child->addEventListener(Event::REMOVED_FROM_ROOT, rescues.handler());
    // Moving the child to the root first takes it out of the clip, which raises the event. The
    // place the handler gives it then wins over the one asked for here.
    rig.root().addChild(child);

    EXPECT_THAT(shelter->children, ElementsAre(child));
    EXPECT_THAT(rig.root().children, ElementsAre(clip, shelter));
    EXPECT_EQ(child->root, &rig.root());
    EXPECT_TRUE(child->globalVisible);
}

TEST_F(Leaving, NoPlaceOfAFormerParentStaysInAChildButItsLastOpacityDoes) {
    const auto orphan = rig.add(*clip);
    clip->set_x(30);
    clip->set_alpha(0.5);
    child->remove();
    clip->remove();
    // The orphan is still a child of the removed clip, so the clip's x of 30 still counts.
    EXPECT_EQ(orphan->localToGlobal({}), Point(30, 0));
    // Gives up the fixture's hold on the clip, which has no parent by now, while the orphan is
    // still its child.
    clip.reset();
    rig.device.frames();

    for (const auto& each : {child, orphan}) {
        EXPECT_EQ(each->localToGlobal({}), Point());
        // Neither clip set an opacity of its own, so 0.5 can only come from the former parent.
        EXPECT_EQ(each->globalAlpha, 0.5);
    }
}

class Mirror : public OnBothPaths {};
// Runs each Mirror test for false and for true; the tests hand config() to their rig.
INSTANTIATE_TEST_SUITE_P(Gpu, Mirror, ::testing::Bool());

TEST_P(Mirror, KeepsTheOrderOfTheChildren) {
    Rig rig(config());
    const auto red = rig.add<Sprite>(rig.root(), RED_10x10);
    const auto green = rig.add<Sprite>(rig.root(), GREEN_100x50);
    const auto blue = rig.add<Sprite>(rig.root(), BLUE_100x75);
    const auto topColour = [&] { return rig.device.screenshot().pixel(5, 5); };

    rig.root().setChildIndex(*red, 2);
    EXPECT_THAT(rig.root().children, ElementsAre(green, blue, red));
    EXPECT_EQ(topColour(), RED);
    // This moves the clip rather than swapping two: red, green, blue remains, with blue on top. A
    // swap with green would have left green on top.
    rig.root().changeChildIndex(*red, 0);
    EXPECT_EQ(topColour(), BLUE);
    // Sorts by falling picture index, so the lowest index is drawn last. With red gone, green has
    // to be the top one.
    rig.root().sortChildren([](auto& a, auto& b) { return a.graphics->index > b.graphics->index; });
    red->remove();
    EXPECT_EQ(topColour(), GREEN);

    const auto hidden = rig.add(rig.root());
    // Red lies above green in the tree here, but a clip marked this way must not draw what it
    // holds.
    hidden->set_abstractClass(true);
    hidden->addChild(red);
    EXPECT_EQ(topColour(), GREEN);
}

TEST_P(Mirror, AMaskOfTooFewPointsStopsClipping) {
    Rig rig(config());
    const auto clip = rig.add<Sprite>(rig.root(), GREEN_100x50);
    const auto shownAt = [&](int x) { return rig.device.screenshot().pixel(x, 25); };

    clip->setMaskRect(0, 0, 10, 50);
    EXPECT_NE(shownAt(50), GREEN);
    clip->set_mask({{0, 0}, {5, 5}});
    EXPECT_EQ(shownAt(50), GREEN);
    EXPECT_EQ(clip->mask_rect, std::nullopt);
    EXPECT_EQ(clip->get_global_mask_rect(), std::nullopt);
    // A mask set after one was dropped has to clip the screen again, not just change the stored
    // value.
    clip->setMaskRect(0, 0, 10, 50);
    EXPECT_NE(shownAt(50), GREEN);
}

TEST_P(Mirror, FramesCreatePlaceStackAndDropTheirItems) {
    Rig rig(config());
    // Both ends of a range count. Green lies above blue in frame 0, is alone in frame 1 and lies
    // below blue in frames 2 and 3.
    const auto clip = rig.add<Described<>>(rig.root(), [](SceneBuilder& scene) {
        scene.picture(GREEN_100x50).at({.depth = 1}, {0, 1}).at({.x = 2, .depth = 0}, {2, 3});
        scene.picture(BLUE_100x75).at({.depth = 0}).at({.depth = 1}, {2, 3});
    });
    // Blue comes first because children follow depth, not the order of description. Holding this
    // pointer also keeps the old address in use, so the later comparison with the new item is
    // sound.
    const auto blue = clip->children.at(0);
    const auto green = clip->children.at(1);
    EXPECT_EQ(rig.device.screenshot().pixel(5, 5), GREEN);

    // Neither change made by code outlasts the step to frame 1: the extra child goes and green
    // returns to its described x.
    rig.add(*clip);
    green->set_x(50);
    clip->nextFrame();
    EXPECT_THAT(clip->children, ElementsAre(green));
    EXPECT_EQ(green->x, 0);

    // A number past the end stops on the last frame, 3, whose places come from the key at frame 2.
    clip->gotoAndStop(99);
    EXPECT_EQ(green->x, 2) << "the nearest earlier key";
    EXPECT_NE(clip->children.at(1), blue) << "an item that comes back is made anew";
    EXPECT_EQ(rig.device.screenshot().pixel(5, 5), BLUE);

    green->remove();
    // Frame 2 describes both items, yet green was taken out by code and must not be put back,
    // which leaves blue.
    clip->prevFrame();
    EXPECT_EQ(clip->get_numChildren(), 1) << "what code removed stays away";
}

TEST_P(Mirror, TextIsFilledInMeasuredAndTranslatedWhileVisible) {
    Rig rig(config());
    TextLanguage& language = rig.module().language;
    language.translations.list = {{"% of %", {{"de", "% von %"}}}};
    const TextSettings settings{.width = 400, .height = 40, .text = "% of %", .size = 20};
    const auto shown = rig.add<TextField>(rig.root(), settings);
    const auto hidden = rig.add<TextField>(rig.root(), settings);
    hidden->set_visible(false);
    const double narrow = shown->get_textWidth();

    language.setLanguage("de");
    // One value for two marks: the first is filled in and the second becomes empty. The call also
    // takes the values out of the vector.
    std::vector<std::string> values = {"1000"};
    shown->setValue(values);
    EXPECT_EQ(shown->get_text(), "1000 von ");
    EXPECT_TRUE(values.empty());
    EXPECT_GT(shown->get_textWidth(), narrow);
    // A hidden field keeps its old text when the language changes and catches up when it is shown.
    EXPECT_EQ(hidden->get_text(), "% of %");
    hidden->set_visible(true);
    EXPECT_EQ(hidden->get_text(), "% von %");
}

TEST(Timeline, PlaysInLoopsAndOnlyOnTheRoot) {
    Rig rig;
    const auto clip = rig.add(rig.root());
    // Labelling frame 2 creates the frames up to it, so the clip has frames 0 to 2.
    clip->setFrameLabel(2, "last");
    const auto shown = [&](int ticks) {
        std::vector<int> frames;
        for (; ticks > 0; --ticks) {
            rig.device.frames();
            frames.push_back(clip->currentFrame);
        }
        return frames;
    };

    clip->play();
    // A second play must not make the clip advance two frames per tick.
    clip->play();
    EXPECT_THAT(shown(4), ElementsAre(1, 2, 0, 1));
    clip->playBack();
    // Off the root the clip stands still on frame 1 but remembers that it plays backwards, so back
    // on the root it goes on with 0, 2, 1.
    clip->remove();
    EXPECT_THAT(shown(1), ElementsAre(1));
    rig.root().addChild(clip);
    EXPECT_THAT(shown(3), ElementsAre(0, 2, 1));
    EXPECT_FALSE(clip->gotoToLabel("missing"));
    EXPECT_TRUE(clip->gotoToLabel("last"));
    EXPECT_THAT(shown(2), ElementsAre(2, 2));
}

TEST(Timeline, ACallbackRunsOnEachArrivalAndMayJump) {
    Rig rig;
    const auto clip = rig.add(rig.root());
    int arrivals = 0;
    clip->setFrameCallback(2, [&] {
        ++arrivals;
        // The clip is on frame 2 already, so this is no arrival; if it were, the callback would
        // call itself without end. The jump to 1 lets the next tick arrive again, giving one
        // arrival per tick.
        clip->gotoAndStop(2);
        clip->gotoAndPlay(1);
    });
    clip->gotoAndPlay(1);
    rig.device.frames(3);
    EXPECT_EQ(arrivals, 3);
}

TEST(Timeline, LabelsAndCallbacksLeaveTheChildrenOfAClipWithoutFramesAlone) {
    Rig rig;
    const std::vector<std::function<void(Clip&, int)>> marks = {
        [](Clip& clip, int frame) { clip.setFrameLabel(frame, "mark"); },
        [](Clip& clip, int frame) { clip.setFrameCallback(frame, [] {}); },
    };
    for (const auto& mark : marks) {
        const auto clip = rig.add(rig.root());
        const auto child = rig.add(*clip);
        // Marking frame 2 gives the clip three frames that describe no items. Stepping through
        // them must not sweep away a child added by code.
        mark(*clip, 2);
        clip->nextFrame();
        clip->gotoAndStop(0);
        EXPECT_THAT(clip->children, ElementsAre(child));

        // A negative frame is ignored: it adds no frame and does not fall back to frame 0.
        mark(*clip, -1);
        EXPECT_EQ(clip->get_totalFrames(), 3);
        EXPECT_EQ(clip->frames[0]->name, "");
        EXPECT_FALSE(clip->frames[0]->callback);
    }
}

TEST(Timeline, TheFirstDescriptionWins) {
    Rig rig;
    const auto clip = rig.make<Described<>>([](auto& scene) { scene.picture(RED_10x10).at({}); });
    // Taken up, this would give six frames and a second item in frame 0.
    SceneBuilder(*clip).picture(GREEN_100x50).at({}, {0, 5});
    EXPECT_EQ(clip->get_totalFrames(), 1);
    EXPECT_EQ(clip->frames[0]->items.size(), 1U);
}

TEST(ScaleGrid9, KeepsItsCornersAndStretchesTheRest) {
    Rig rig;
    const auto frame = rig.add<Described<ScaleGrid9>>(rig.root(), [](SceneBuilder& scene) {
        // Rows go in from the bottom up, so piece 0 is bottom left, 2 bottom right, 4 the centre
        // and 6 top left.
        for (const double y : {150, 75, 0}) {
            for (const double x : {0, 100, 200}) scene.picture(BLUE_100x75).at({.x = x, .y = y});
        }
    });
    const auto onScreen = [&](int piece) { return frame->getChildAt(piece)->get_global_rect(); };

    // The grid of 300 x 225 grows to 600 x 900. The corners stay 100 x 75, which leaves 600 - 200
    // = 400 by 900 - 150 = 750 for the centre.
    frame->set_scaleX(2);
    frame->set_scaleY(4);
    EXPECT_EQ(onScreen(6), Rectangle(0, 0, 100, 75));
    EXPECT_EQ(onScreen(4), Rectangle(100, 75, 400, 750));
    EXPECT_EQ(onScreen(2), Rectangle(500, 825, 100, 75));

    // At 75 wide there is no room for two corners of 100, so the centre stops at a width of 1
    // instead of going negative.
    frame->set_scaleX(0.25);
    EXPECT_EQ(frame->getChildAt(4)->get_width(), 1);
    frame->set_scaleX(0);
    // A corner undoes the scale with its inverse, which zero does not have, so 1 / 0.25 = 4 from
    // the step before stays.
    EXPECT_EQ(frame->getChildAt(6)->scaleX, 4);
}

}  // namespace
}  // namespace core::testing
