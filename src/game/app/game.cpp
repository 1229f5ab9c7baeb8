/*
 * Runs a match: it builds the physics world, advances it on every frame, and swaps levels between
 * rounds. `construct` sets up the world, and `addToRoot` then subscribes to events, finds the
 * health bars and starts the fade and the music. After a round, `restartLevel` compares the damage
 * on those bars to choose between a fresh level and the result. The dragging methods share
 * `handJoint`, so `create_dragging` has to come before the others.
 */
#include "game/app/game.h"

#include <algorithm>
#include <array>

#include "core/utils/math_utils.h"
#include "game/app/interface/control_pads.h"
#include "game/app/interface/covers.h"
#include "game/app/interface/health.h"
#include "game/app/interface/victory.h"
#include "game/app/level/level.h"
#include "game/game_module.h"
#include "platform/display/host_stage.h"

namespace game {
namespace {

constexpr int GRAVITY = 600;
constexpr int SOLVER_ITERATIONS = 30;
constexpr std::array TRACKS{"music_1.mp3"};

}  // namespace

void Game::construct() {
    // The collision manager takes the world by reference, so the world comes first. Both exist
    // before the base class does its own construction.
    create_world(0, GRAVITY);
    create_collision_manager(*space);
    create_debug();
    Node::construct();
}

void Game::create_world(int gx, int gy) {
    space = std::make_unique<physics::World>(toVec2(core::Point(gx, gy)));
}

void Game::create_collision_manager(physics::World& world) {
    collision_manager = std::make_unique<CollisionManager>(world);
}

void Game::create_debug() {
    debug = std::make_shared<platform::Container>();
    module().runtime.stage().addChild(debug);
}

void Game::update_debug() {
    while (!debug->children().empty()) debug->children().back()->removeFromParent();
}

void Game::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    addEvent(*this, core::Event::UPDATE);
    addEvent(*parent, core::MouseEvent::MOUSE_DOWN);
    addEvent(*parent, core::MouseEvent::MOUSE_UP);
    // These raw pointers are used in later rounds too, which works because `replaceLevel` swaps
    // the level alone. A child of another type would make the cast throw.
    health_1 = &dynamic_cast<Health&>(*getChildByName("health_1"));
    health_2 = &dynamic_cast<Health&>(*getChildByName("health_2"));
    animShow();
    music();
}

void Game::enterFrame(core::Event& event) {
    Node::enterFrame(event);
    update_world();
}

void Game::update_world() {
    // Listeners to the first event act before the bodies move, and listeners to the second see
    // where the step has put them.
    eventDispatcher.invoke(core::Event(EVENT_UPDATE_BEFORE));
    space->step(get_ifps(), SOLVER_ITERATIONS, SOLVER_ITERATIONS);
    eventDispatcher.invoke(core::Event(EVENT_UPDATE_AFTER));
}

void Game::animShow(std::function<void()> fun) {
    if (auto* cover = findChild<AnimHide>()) cover->remove();
    addChild(make<AnimShow>(std::move(fun)));
}

void Game::animHide(std::function<void()> fun) {
    addChild(make<AnimHide>(std::move(fun)));
}

void Game::restartLevel() {
    // One fighter at the limit is enough to end the match, hence the larger of the two damages.
    if (std::max(health_1->current_damage(), health_2->current_damage()) < Health::MAX_DAMAGE) {
        replaceLevel();
    } else {
        showResult();
    }
    animShow();
}

void Game::replaceLevel() {
    Level& old = *findChild<Level>();
    // The index is read while the old level is still a child. Giving it to the new one keeps the
    // level's place among its siblings.
    const int index = getChildIndex(old);
    old.remove();
    const auto level = make<Level>();
    addChild(level);
    setChildIndex(*level, index);
}

void Game::showResult() {
    findChild<ContainerControl>()->remove();
    // Less damage wins: with 40 on the first fighter and 100 on the second, the lead is 60 and
    // player 1 has won.
    const int lead = health_2->current_damage() - health_1->current_damage();
    const Result decided = lead > 0 ? Result::Player1Won : Result::Player2Won;
    addChild(make<Victory>(lead == 0 ? Result::Draw : decided));
}

void Game::music() {
    // The track is drawn once and kept, so the callback at the end of playback starts the same one
    // again.
    if (!index_music) {
        index_music = core::MathUtils::getRandom(module().runtime.random(), 0, TRACKS.size());
    }
    module().soundData.playBackground(TRACKS.at(*index_music), [this] { music(); });
}

void Game::create_dragging() {
    handJoint = std::make_unique<physics::DragJoint>(*space);
}

void Game::mouse_down_dragging() {
    const Vec2 pointer = pointerInWorld();
    const auto bodies = space->bodiesAt(pointer);
    // A locked body is held as well, and follows once it is freed.
    const auto held = std::ranges::find_if(bodies, [](const physics::Body* body) {
        return body->motion() != physics::Motion::Kinematic;
    });
    // With no suitable body under the pointer, nothing is grabbed.
    if (held != bodies.end()) handJoint->grab(**held, pointer);
}

void Game::update_dragging() {
    handJoint->moveTo(pointerInWorld());
}

void Game::mouse_up_dragging() {
    handJoint->release();
}

// Goes from the host stage's pointer to design coordinates, and from there to the world's units.
Vec2 Game::pointerInWorld() const {
    return toVec2(module().stage.toDesign(module().runtime.stage().pointer()));
}

}  // namespace game
