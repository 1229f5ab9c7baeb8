/*
 * Checks the display tree on a headless device: notices of arrival and departure, child order,
 * object lifetime, loading and timelines. Watched objects write their arrivals and departures into
 * one list of notes, to which frame scripts add their own lines. The order of events thus becomes
 * a list that can be compared. Taking the notes empties the list, so a check sees what happened
 * since the last one. Host frames are run by hand, which separates what happens at once from what
 * waits.
 */
#include <gmock/gmock.h>

#include "platform/display/loader.h"
#include "platform/display/timeline_clip.h"
#include "platform/headless/headless_device.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplayTest : public testing::Test {
protected:
    /// An object whose arrivals and departures are noted, as "+name" and "-name".
    template <class Object = Container, class... Args>
    std::shared_ptr<Object> watched(const std::string& name, Args&&... args) {
        auto object = std::make_shared<Object>(std::forward<Args>(args)...);
        object->name = name;
        on(object->addedToStage, [this, name] { notes.push_back("+" + name); });
        // The listener holds a plain pointer, since a shared one would keep the object alive for
        // as long as the subscription lasts. The notice has to come while the object still has its
        // stage.
        on(object->removedFromStage, [this, name, leaving = object.get()] {
            EXPECT_EQ(leaving->stage(), &stage) << name << " has left before its notice";
            notes.push_back("-" + name);
        });
        return object;
    }

    void on(Signal<>& signal, std::function<void()> listener) {
        listeners.push_back(signal.connect(std::move(listener)));
    }

    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

    static std::string childNames(const Container& container) {
        std::string names;
        for (const auto& child : container.children()) names += child->name;
        return names;
    }

    HeadlessDevice device;
    HostStage& stage = device.stage();
    std::vector<std::string> notes;
    // Declared last and so destroyed first: the listeners are gone before the notes and the device
    // that they refer to.
    std::vector<Subscription> listeners;
};

TEST_F(DisplayTest, NoticesReachAWholeSubtreeOnceParentsFirst) {
    const auto parent = watched("parent");
    const auto child = watched("child");
    parent->addChild(child);
    // This child joins while its parent's notice is being given. It gets its own notice on the
    // spot, before the older child, and must not get a second one when the walk reaches it.
    on(parent->addedToStage, [&] { parent->addChild(watched("late")); });
    EXPECT_THAT(takeNotes(), IsEmpty());

    stage.addChild(parent);
    EXPECT_THAT(takeNotes(), ElementsAre("+parent", "+late", "+child"));
    parent->removeFromParent();
    // Departures follow the order of the children, in which the late one comes last.
    EXPECT_THAT(takeNotes(), ElementsAre("-parent", "-child", "-late"));
    EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(DisplayTest, ListenersMayRemoveTheObjectTheyHearOf) {
    const auto fleeting = watched("a");
    // The parent leaves during its own arrival, so this child must hear neither of an arrival nor
    // of a departure.
    fleeting->addChild(watched("never"));
    on(fleeting->addedToStage, [&] { fleeting->removeFromParent(); });
    // Removing the object again from within its departure must not give a second notice.
    on(fleeting->removedFromStage, [&] { fleeting->removeFromParent(); });
    stage.addChild(fleeting);
    EXPECT_THAT(takeNotes(), ElementsAre("+a", "-a"));
    EXPECT_THAT(stage.children(), IsEmpty());
}

TEST_F(DisplayTest, ChildrenCanBeReorderedAndTakenOver) {
    Container first;
    auto second = std::make_shared<Container>();
    for (const char* name : {"a", "b", "c"}) first.addChild(watched(name));
    const auto a = first.children().front();

    first.setChildIndex(*a, 1);
    EXPECT_EQ(childNames(first), "bac");
    // Adding a child that is already there moves it to the end.
    first.addChild(a);
    EXPECT_EQ(childNames(first), "bca");
    // An index below 0 counts as 0 and puts the child in front.
    first.setChildIndex(*a, -5);
    EXPECT_EQ(childNames(first), "abc");
    second->addChild(first.children().front());
    EXPECT_EQ(childNames(first) + "|" + childNames(*second), "bc|a");
    second.reset();
    // The local pointer keeps the object alive after its container is gone, and its parent is then
    // null rather than dangling.
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(DisplayTest, ARemovedObjectLivesUntilTheEventIsOver) {
    stage.addChild(std::make_shared<Container>());
    const std::weak_ptr object = stage.children().front();
    device.runtime().runEvent([&] {
        device.runtime().runEvent([&] { object.lock()->removeFromParent(); });
        // The end of an inner event must not free removed objects, because code of the outer event
        // may still be using them.
        EXPECT_FALSE(object.expired());
    });
    EXPECT_TRUE(object.expired());
}

TEST_F(DisplayTest, ALoadCompletesAfterTheEventUnlessItIsCancelled) {
    const ModuleBytes module = [this](Runtime&) { return watched("module"); };
    const auto loader = std::make_shared<Loader>(device.runtime());
    stage.addChild(loader);

    loader->loadBytes(module);
    loader->unload();
    // This loader dies at the end of the statement with its load still waiting. The module would
    // throw if it ever ran.
    Loader(device.runtime()).loadBytes([](Runtime&) -> std::shared_ptr<Container> { throw 0; });
    device.frames();
    loader->loadBytes(module);
    EXPECT_THAT(takeNotes(), IsEmpty());
    // The load needs another turn of the device, though no time has to pass.
    device.advance(0);
    EXPECT_THAT(takeNotes(), ElementsAre("+module"));

    const std::weak_ptr content = loader->children().front();
    loader->unload();
    EXPECT_THAT(takeNotes(), ElementsAre("-module"));
    // Unloading takes the content off the stage at once but keeps it alive until the event is
    // over.
    EXPECT_FALSE(content.expired());
    device.frames();
    EXPECT_TRUE(content.expired());
}

TEST_F(DisplayTest, ATimelinePlaysInALoopWhileItIsOnTheStage) {
    // Frames count from 1. The two-number form of place keeps a child over a range of frames, here
    // 1 to 2.
    const auto clip = std::make_shared<TimelineClip>(3);
    clip->place(2, [this] { return watched("a"); });
    clip->place(1, 2, [this] { return watched("b"); });
    clip->place(3, [this] { return watched("c"); });
    clip->addFrameScript(1, [this] { notes.emplace_back("script 1"); });
    clip->addFrameScript(3, [this] { notes.emplace_back("script 3"); });

    stage.addChild(clip);
    EXPECT_THAT(takeNotes(), ElementsAre("+b", "script 1"));
    device.frames();
    // The children stand in the order of the place calls, not of arrival: b came a frame earlier,
    // yet a lies before it.
    EXPECT_EQ(childNames(*clip), "ab");
    device.frames(2);
    EXPECT_THAT(takeNotes(),
                ElementsAre("+a", "-a", "-b", "+c", "script 3", "-c", "+b", "script 1"));

    clip->removeFromParent();
    device.frames();
    // Off the stage the clip keeps its frame while host frames go by.
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(DisplayTest, GoingToAFrameIsImmediateAndPlayingOnWaitsForAHostFrame) {
    const auto clip = std::make_shared<TimelineClip>(3);
    clip->place(3, [this] { return watched("last"); });
    stage.addChild(clip);

    // A number past the end goes to the last frame, and nextFrame stays there, so the child
    // arrives once.
    clip->gotoAndStop(99);
    clip->nextFrame();
    device.frames();
    EXPECT_THAT(takeNotes(), ElementsAre("+last"));

    clip->gotoAndStop(2);
    clip->play();
    // The jump to frame 2 has removed the child already, while play changes nothing until the next
    // host frame.
    EXPECT_THAT(takeNotes(), ElementsAre("-last"));
    device.frames();
    EXPECT_THAT(takeNotes(), ElementsAre("+last"));
}

TEST_F(DisplayTest, AnArrivingChildMayMoveItsTimelineOn) {
    const auto clip = std::make_shared<TimelineClip>(3);
    clip->place(1, [&] {
        auto child = watched<TimelineClip>("first");
        // The child's script runs during its own arrival and moves the outer clip on before that
        // clip has finished entering frame 1.
        child->addFrameScript(1, [&] { clip->nextFrame(); });
        return child;
    });
    clip->place(2, [this] { return watched("second"); });
    clip->addFrameScript(1, [this] { notes.emplace_back("script 1"); });
    clip->addFrameScript(2, [this] { notes.emplace_back("script 2"); });

    stage.addChild(clip);
    device.frames(2);
    // The outer script of frame 1 is skipped because the clip has left that frame by then. The
    // clip also stays on frame 2 through both host frames, since nextFrame stops it.
    EXPECT_THAT(takeNotes(), ElementsAre("+first", "-first", "+second", "script 2"));
}

}  // namespace
}  // namespace platform
