/*
 * Shows who won and passes that to the host on a tap. An AnimVictory plays to its last frame
 * before it listens for updates, so the holes start only after the rise; enterFrame() then adds
 * one each time `time` runs out and stops listening after the last.
 */
#include "game/app/interface/victory.h"

#include "game/app/interface/play_to_end.h"
#include "game/app/level/hole.h"
#include "game/app/sound.h"
#include "game/game_module.h"
#include "platform/random.h"

namespace game {
namespace {

// The first draw picks the side and the second the distance, so 0.7 and then 0.4 give 60.
double scatter(platform::Random& random) {
    constexpr double FARTHEST = 150;
    const double sign = random.next() > 0.5 ? 1 : -1;
    return sign * FARTHEST * random.next();
}

}  // namespace

void Victory::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    // Only one of the two, since a finger brings both.
    const bool isDevice = module().stage.isDeviceRuntime;
    addEvent(*this, isDevice ? core::MouseEvent::TOUCH_END : core::MouseEvent::CLICK);
    // Maps a draw, -1, to frame 0, and fighters 0 and 1 to frames 1 and 2.
    findChild<IconUsers>()->gotoAndStop(winnder_index + 1);
}

void Victory::report() {
    GameModule& game = GameModule::of(*this);
    game.api.exit(winnder_index, game.ai_index);
}

void AnimVictory::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    playToEnd(*this, [this] { end_animation(); });
}

void AnimVictory::end_animation() {
    stop();
    addEvent(*this, core::Event::UPDATE);
}

void AnimVictory::enterFrame(core::Event& /*event*/) {
    if (--time > 0) return;
    time = TIME_CREATE;
    create_hole();
    if (--count_hole <= 0) removeEvent(core::Event::UPDATE);
}

void AnimVictory::create_hole() {
    platform::Random& random = module().runtime.random();
    addChild(make<Hole>(core::Point{scatter(random), scatter(random)}));
    Sound::shot(module());
}

}  // namespace game
