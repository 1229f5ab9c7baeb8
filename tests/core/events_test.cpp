/*
 * Pins down how events are delivered while handlers change the very lists that are being walked.
 * Probes note what they hear in a log, and its order is the main evidence. The dispatcher is
 * tested alone first, then across a tree of clips, followed by the simpler callback list. The last
 * tests cover nodes, which register handlers on other clips and have to give them up when removed.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/events/callback.h"
#include "core/test_module.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

TEST(EventDispatcher, ChangesDuringADispatchFollowTheRules) {
    EventDispatcher events;
    Log log;
    Probe dropped(log, "dropped");
    Probe restored(log, "restored");
    Probe late(log, "late");
    // Runs first, so its changes meet listeners whose turn is still to come: one removed is
    // skipped, one removed and added back is still heard, and a new one waits for the next
    // dispatch.
    Probe first([&](Event&) {
        events.removeEventListener("e", dropped.handler());
        events.removeEventListener("e", restored.handler());
        events.addEventListener("e", restored.handler());
        events.addEventListener("e", late.handler());
    });
    // The second registration of the same handler is ignored, as the count of 3 at the end shows.
    for (Probe* probe : {&first, &dropped, &restored, &restored}) {
        events.addEventListener("e", probe->handler());
    }

    events.invoke(Event("e"));
    EXPECT_THAT(log, ElementsAre("restored"));
    events.invoke(Event("e"));
    // In the second dispatch the first handler takes out and restores the same listener once more.
    // It is still heard before the late one, so it keeps its place.
    EXPECT_THAT(log, ElementsAre("restored", "restored", "late"));
    EXPECT_EQ(events.getCount("e"), 3);
}

TEST(EventDispatcher, RemovalsWaitForEveryDispatchUnderWay) {
    EventDispatcher events;
    Log log;
    Probe inner(log, "inner");
    Probe nests([&](Event& event) {
        // This inner dispatch ends while the outer one is still running. Its end must not clear
        // out the outer list, or the listener after the one that leaves could be skipped.
        if (event.type == "e") events.invoke(Event("other"));
    });
    Probe leaves([&](Event&) {
        log.push_back("leaves");
        events.removeEventListener("e", leaves.handler());
    });
    Probe next(log, "next");
    events.addEventListener("other", inner.handler());
    for (Probe* probe : {&nests, &leaves, &next}) events.addEventListener("e", probe->handler());
    // The same type dispatched again from inside its own dispatch.
    Probe renests([&](Event&) {
        events.removeEventListener("again", renests.handler());
        events.invoke(Event("again"));
    });
    Probe after(log, "after");
    for (Probe* probe : {&renests, &after}) events.addEventListener("again", probe->handler());

    events.invoke(Event("e"));
    EXPECT_THAT(log, ElementsAre("inner", "leaves", "next"));
    EXPECT_EQ(events.getCount("e"), 2);
    log.clear();
    events.invoke(Event("again"));
    // The inner pass skips the handler that removed itself and reaches the second one; the outer
    // pass then goes on and reaches it again.
    EXPECT_THAT(log, ElementsAre("after", "after"));
    EXPECT_EQ(events.getCount("again"), 1);
}

TEST(EventDispatcher, AHandlerThatThrowsEndsTheDispatchesThatItInterrupts) {
    EventDispatcher events;
    Probe throws([](Event&) { throw std::runtime_error("boom"); });
    Probe leaves([&](Event&) {
        // The removal is still waiting when the exception passes through both dispatches, and it
        // has to be carried out all the same.
        events.removeEventListener("e", leaves.handler());
        events.invoke(Event("boom"));
    });
    events.addEventListener("boom", throws.handler());
    events.addEventListener("e", leaves.handler());

    EXPECT_THROW(events.invoke(Event("e")), std::runtime_error);
    EXPECT_EQ(events.getCount("e"), 0);
    // Adding and removing once more shows that the type is no longer held to be in a dispatch,
    // which would keep the removal waiting.
    events.addEventListener("e", leaves.handler());
    events.removeEventListener("e", leaves.handler());
    EXPECT_EQ(events.getCount("e"), 0);
}

TEST(EventDispatcher, ADestroyedListenerIsDroppedButItsTypeStaysKnown) {
    EventDispatcher events;
    Log log;
    // The probe is a temporary and dies at the end of this statement, so the dispatcher is left
    // with a handler whose object is gone.
    events.addEventListener("e", Probe(log, "gone").handler());
    events.invoke(Event("e"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events.getCount("e"), 0);
    // One known type among those given is enough. The type outlasts its last listener until it is
    // cleared.
    EXPECT_TRUE(events.isEvents({"other", "e"}));
    events.clearEvent("e");
    EXPECT_FALSE(events.isEvents({"e"}));
}

TEST(EventDispatcher, TravelsThroughTheTreeUntilATypeIsDisabled) {
    Rig rig;
    Log log;
    const auto middle = rig.add(rig.root());
    const auto leaf = rig.add(*middle);
    Probe onRoot(log, "root");
    Probe onMiddle(log, "middle");
    Probe onLeaf(log, "leaf");
    rig.root().addEventListener("e", onRoot.handler());
    middle->addEventListener("e", onMiddle.handler());
    leaf->addEventListener("e", onLeaf.handler());
    const auto heard = [&](Clip& from, EventDispatcher::Mode mode) {
        // A named event, because its target is read after the dispatch: it is the clip the
        // dispatch began at, whichever clips heard it.
        Event event("e");
        from.eventDispatcher.invoke(event, mode);
        EXPECT_EQ(event.target, &from);
        return std::exchange(log, {});
    };

    // UP covers the clip and all below it, deepest first. DOWN covers the path from the root to
    // the clip.
    EXPECT_EQ(heard(rig.root(), EventDispatcher::INVOKE_TYPE_UP), Log({"leaf", "middle", "root"}));
    EXPECT_EQ(heard(*leaf, EventDispatcher::INVOKE_TYPE_DOWN), Log({"root", "middle", "leaf"}));
    EXPECT_EQ(heard(*middle, EventDispatcher::INVOKE_TYPE_ONLY), Log({"middle"}));
    // The disabled clip is silent itself and also cuts off what lies behind it: the leaf when
    // starting from the root, the root when starting from the leaf.
    middle->eventDispatcher.addEventDisable("e");
    EXPECT_EQ(heard(rig.root(), EventDispatcher::INVOKE_TYPE_UP), Log({"root"}));
    EXPECT_EQ(heard(*leaf, EventDispatcher::INVOKE_TYPE_DOWN), Log({"leaf"}));
}

TEST(Callback, SurvivesAHandlerThatClearsIt) {
    Callback callback;
    Log log;
    Probe first(log, "first");
    Probe clears([&](Event&) { callback.clear(); });
    Probe last(log, "last");
    // The first probe is added twice and heard once. The last one is not reached, because the list
    // is emptied before its turn.
    for (Probe* probe : {&first, &first, &clears, &last}) {
        callback.addCallback("e", probe->handler());
    }
    Event event("e");
    callback.invoke(event);
    EXPECT_THAT(log, ElementsAre("first"));
}

// Counts its set-ups, frames and calls, and tries to register both before and after it has a root.
class Counter final : public Node {
public:
    void count() { ++counted; }

    int setUps = 0;
    int ticks = 0;
    int counted = 0;

private:
    void construct() override {
        Node::construct();
        EXPECT_FALSE(addEvent(*this, Event::UPDATE)) << "refused without a root";
    }
    void addToRoot(Event& event) override {
        Node::addToRoot(event);
        ++setUps;
        // Asks for updates on itself and on the root; one tick per frame is expected all the same.
        addEvent(*this, Event::UPDATE);
        addEvent(*root, Event::UPDATE);
    }
    void enterFrame(Event& /*event*/) override { ++ticks; }
};

TEST(Node, ListensOnceFromItsArrivalAndNeverAfterItsRemoval) {
    Rig rig;
    const auto node = rig.add<Counter>(rig.root());
    node->addEvent(rig.root(), "ping", {node.get(), &Counter::count});
    rig.device.frames(3);
    EXPECT_EQ(node->ticks, 3);

    // Removal is final for a node: back on the root it is not set up again and hears neither
    // frames nor the handler it had registered.
    node->remove();
    rig.root().addChild(node);
    rig.device.frames(3);
    rig.root().eventDispatcher.invoke(Event("ping"));
    EXPECT_EQ(node->setUps, 1);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_EQ(node->counted, 0);
}

TEST(Node, RemovingAHandlerDropsItsOldestRegistrationOnly) {
    Rig rig;
    const auto node = rig.add<Counter>(rig.root());
    const Handler count(node.get(), &Counter::count);
    EXPECT_TRUE(node->addEvent(rig.root(), "ping", count));
    EXPECT_FALSE(node->addEvent(rig.root(), "ping", count));
    // The same handler is refused twice on one clip but accepted on another, which leaves two
    // registrations for the removal below to choose from.
    EXPECT_TRUE(node->addEvent(*node, "ping", count));

    node->removeEvent("ping", count);
    EXPECT_EQ(rig.root().eventDispatcher.getCount("ping"), 0);
    EXPECT_EQ(node->eventDispatcher.getCount("ping"), 1);
}

TEST(Node, MayOutliveAClipThatItListensOn) {
    Rig rig;
    const auto node = rig.add<Counter>(rig.root());
    // Both clips are temporaries that are gone after their statement, so removing the node has to
    // cope with registrations on clips that no longer exist.
    node->addEvent(*rig.make(), "ping", {node.get(), &Counter::count});
    node->addEvent(*rig.make(), Event::UPDATE, {node.get(), &Counter::count});
    node->remove();
    rig.device.frames();
    EXPECT_EQ(node->counted, 0);
}

}  // namespace
}  // namespace core::testing
