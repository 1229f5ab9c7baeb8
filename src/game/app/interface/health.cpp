/*
 * Turns damage and healing into movement of the bar's own timeline. damage() and addHealth() clamp
 * the new total, moveTo() picks the playing direction, and enterFrame() halts the bar on arrival.
 * stop() raises the flag that Level reads before it closes a round.
 */
#include "game/app/interface/health.h"

#include <algorithm>

#include "game/app/sound.h"
#include "game/config/options.h"

namespace game {

void Health::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    addEvent(*this, core::Event::UPDATE);
    if (name == "health_2") mirror(*parent->getChildByName("health_1"));
}

void Health::mirror(const core::Clip& other) {
    set_x(Options::WINDOW_WIDTH - other.x);
    set_y(other.y);
    set_scaleX(-scaleX);
}

void Health::damage(int amount) {
    // 80 damage and a hit of 30 give 100, not 110.
    moveTo(std::min(current_damage_ + amount, MAX_DAMAGE));
    Sound::cry(module());
}

void Health::addHealth(int amount) {
    moveTo(std::max(current_damage_ - amount, 0));
}

void Health::moveTo(int damage) {
    current_damage_ = damage;
    // Must come before the branches: a bar already on its target frame goes to stop(), which sets
    // the flag back to true.
    anim_completed_ = false;
    if (currentFrame < targetFrame()) {
        play();
    } else if (currentFrame > targetFrame()) {
        playBack();
    } else {
        stop();
    }
}

int Health::targetFrame() const {
    // Damage may exceed the last frame, so the target is held on the timeline.
    return std::min(current_damage_, get_totalFrames() - 1);
}

void Health::enterFrame(core::Event& event) {
    Node::enterFrame(event);
    // Either end stops it as well, since the timeline would loop round.
    const int last = get_totalFrames() - 1;
    if (currentFrame == last || currentFrame == current_damage_ || currentFrame == 0) stop();
}

void Health::stop() {
    Node::stop();
    anim_completed_ = true;
}

void HealthAnim::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    addEvent(*this, core::Event::UPDATE);
    start_x = x;
}

void HealthAnim::enterFrame(core::Event& event) {
    Node::enterFrame(event);
    const double slid = start_x - x;
    if (!mask_rect || mask_rect->x != slid) setMaskRect(slid, 0, get_width(), get_height());
}

}  // namespace game
