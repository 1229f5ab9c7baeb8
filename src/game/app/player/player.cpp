/*
 * Runs a fighter through his round. On reaching the root he steps to his place, gets bodies for
 * his parts, and has his gun arm welded to a turning box that swings it. shot freezes the arm, and
 * whoever fires last releases both bullets. hit lets all the parts go, pins them together as a
 * rag-doll, pushes the struck part and charges the damage to his health. The joints are kept in
 * three arrays, which are emptied when he leaves the root; the welds already go at the shot.
 */
#include "game/app/player/player.h"

#include <algorithm>
#include <numbers>

#include "core/utils/math_utils.h"
#include "game/app/interface/health.h"
#include "game/app/level/bullet.h"
#include "game/app/level/level.h"
#include "game/app/sound.h"
#include "game/game_module.h"

namespace game {
namespace {

// Added to the level's ratio, so that the arm still turns when the ratio is 0.
constexpr double SLOWEST_SPIN = 0.1;
constexpr double HALF_TURN = 180;

}  // namespace

void Player::addToRoot(core::Event& event) {
    const Ratio& ratio = findParent<Level>()->ratio();
    // A positive ratio moves him the way he faces, so both fighters step towards each other. This
    // comes before assembleParts, because the bodies are built where he stands.
    set_x(x + facing() * ratio.position);
    Node::addToRoot(event);
    addEvent(*this, core::Event::UPDATE);
    assembleParts();
    // The parts are built static, and a static arm would not follow the box.
    set_type_objs_hand(Physics::DYNAMIC);
    criate_joint_rotation_hand();
    box_rotation->setRoration(facing() * (SLOWEST_SPIN + ratio.rotation));
}

template <class Kind>
Kind* Player::assemble() {
    Kind* const child = findChild<Kind>();
    child->initPhysic();
    return child;
}

void Player::assembleParts() {
    head = assemble<Head>();
    thorax = assemble<Thorax>();
    pelvis = assemble<Pelvis>();
    shoulder_right = assemble<Shoulder>();
    shoulder_left = assemble<ShoulderLeft>();
    forearm_right = assemble<Forearm>();
    forearm_left = assemble<ForearmLeft>();
    brush_right = assemble<Brush>();
    brush_left = assemble<BrushLeft>();
    leg_right = assemble<Leg>();
    leg_left = assemble<LegLeft>();
    foot_right = assemble<Foot>();
    foot_left = assemble<FootLeft>();
    box_rotation = assemble<BoxRotation>();
}

void Player::removeFromRoot(core::Event& event) {
    Node::removeFromRoot(event);
    remove_weld_joint();
    remove_pivot_joint();
    remove_angle_joint();
}

Player& Player::opponent() {
    // With a single fighter under the parent this returns that fighter himself.
    const auto fighters = parent->findChildren<Player>();
    return *(fighters.front() == this ? fighters.back() : fighters.front());
}

void Player::activationAi() {
    GameModule& game = GameModule::of(*this);
    game.ai_index = index();
    // The computer picks its target while it is being built, so the opponent and the bonus
    // container must already be in the level.
    computer.emplace(*this, game.api.getAiPower());
}

void Player::enterFrame(core::Event& /*event*/) {
    if (!computer) return;
    computer->update_ai();
    computer->update_shot();
}

void Player::set_type_objs_hand(physics::Motion type) {
    shoulder_right->setType(type);
    forearm_right->setType(type);
    brush_right->setType(type);
}

void Player::criate_joint_rotation_hand() {
    joint_rotation_hand(*brush_right, *forearm_right, "brush_right_forearm_right");
    joint_rotation_hand(*forearm_right, *shoulder_right, "forearm_right_shoulder_right");
    joint_rotation_hand(*shoulder_right, *box_rotation, "shoulder_right_thorax");
}

void Player::joint_rotation_hand(Part& a, Physics& b, std::string_view anchor) {
    using core::MathUtils::roundAngle, core::MathUtils::DEG2RAD;
    // The weld holds the angle the two had when built. Mirroring reverses the sense of rotation,
    // hence the sign: facing left, a at 50 and b at 20 give 30 degrees, about 0.52 radians.
    const double angle = roundAngle(facing() * (b.rotation - a.rotation), HALF_TURN) * DEG2RAD;
    array_weld_joint.push_back(
        physics::Joint::weld(*a.body, *b.body, toVec2(a.pointAt(anchor)), angle));
}

void Player::shot() {
    if (i_shot) return;
    // Set before test_hit_players, which counts this fighter too. Without it the second shot would
    // release nothing.
    i_shot = true;
    box_rotation->setRoration(0);
    remove_weld_joint();
    // With the welds gone, being static is what holds the arm at the angle it fired from until he
    // is hit.
    set_type_objs_hand(Physics::STATIC);
    test_hit_players();
}

void Player::test_hit_players() {
    const auto fighters = parent->findChildren<Player>();
    // The first to fire stops here and waits. The second call finds both flags set and creates
    // both bullets in the same pass.
    if (!std::ranges::all_of(fighters, &Player::i_shot)) return;
    for (Player* fighter : fighters) fighter->createBullet();
}

void Player::createBullet() {
    const core::Point muzzle = brush_right->dot_sight_0();
    const auto bullet = make<Bullet>();
    bullet->set_x(muzzle.x);
    bullet->set_y(muzzle.y);
    bullet->set_rotation(brush_right->rotation);
    // Filled in before addChild, so the bullet enters the level with its owner and sights known.
    bullet->player = this;
    bullet->dot_sight_0 = muzzle;
    bullet->dot_sight_1 = brush_right->dot_sight_1();
    parent->addChild(bullet);
    Sound::shot(module());
}

void Player::hit(Part& part, core::Point point, Vec2 direction, double factor) {
    // The order matters: a static body does not react to an impulse, so the parts become dynamic
    // before the push. Halves round up, so a forearm's 15 at factor 0.5 costs 8.
    set_type_dynamic();
    create_rag_doll();
    apply_impulse_obj(part, point, direction);
    health().damage(core::toInt32(core::roundHalfUp(part.getDamage() * factor)));
}

void Player::set_type_dynamic() {
    for (Part* part : {head, thorax, pelvis, shoulder_right, shoulder_left, forearm_right,
                       forearm_left, leg_right, leg_left, foot_right, foot_left,
                       static_cast<Part*>(brush_right), brush_left}) {
        part->setType(Physics::DYNAMIC);
    }
}

void Player::create_rag_doll() {
    constexpr Bend NECK{-0.4, 0.3};
    constexpr Bend WAIST{-0.3, 0.3};
    constexpr Bend WRIST{-0.4, 0.4};
    constexpr Bend ELBOW{0, 0.8};
    constexpr Bend ANKLE{-0.3, 0.3};
    constexpr Bend HIP{-0.6, 0};
    // clang-format off
    joint_rag_doll(*head,           *thorax,         "head_thorax",                  NECK);
    // In each row the anchor is a marker on the first part. The shoulders have no bend and swing
    // freely; the other joints are limited. ELBOW, for one, allows 0 to 144 degrees facing right
    // and -144 to 0 facing left.
    joint_rag_doll(*thorax,         *pelvis,         "thorax_pelvis",                WAIST);
    joint_rag_doll(*brush_right,    *forearm_right,  "brush_right_forearm_right",    WRIST);
    joint_rag_doll(*forearm_right,  *shoulder_right, "forearm_right_shoulder_right", ELBOW);
    joint_rag_doll(*shoulder_right, *thorax,         "shoulder_right_thorax");
    joint_rag_doll(*brush_left,     *forearm_left,   "brush_left_forearm_left",      WRIST);
    joint_rag_doll(*forearm_left,   *shoulder_left,  "forearm_left_shoulder_left",   ELBOW);
    joint_rag_doll(*shoulder_left,  *thorax,         "shoulder_left_thorax");
    joint_rag_doll(*foot_right,     *leg_right,      "foot_right_leg_right",         ANKLE);
    joint_rag_doll(*leg_right,      *pelvis,         "leg_right_pelvis",             HIP);
    joint_rag_doll(*foot_left,      *leg_left,       "foot_left_leg_left",           ANKLE);
    joint_rag_doll(*leg_left,       *pelvis,         "leg_left_pelvis",              HIP);
    // clang-format on
}

void Player::joint_rag_doll(Part& a, Part& b, std::string_view anchor, std::optional<Bend> bend) {
    array_pivot_joint.push_back(physics::Joint::pivot(*a.body, *b.body, toVec2(a.pointAt(anchor))));
    if (!bend) return;
    const double halfTurn = facing() * std::numbers::pi;
    // Facing left flips the signs and so swaps the bounds: HIP's -0.6 and 0 become 0.6 and 0, and
    // minmax puts them back in order. The braces matter too, as that overload returns values, not
    // references to temporaries.
    const auto [lower, upper] = std::minmax({bend->lower * halfTurn, bend->upper * halfTurn});
    array_angle_joint.emplace_back(array_pivot_joint.back(), lower, upper);
}

void Player::apply_impulse_obj(Part& part, core::Point point, Vec2 direction) {
    // Dividing by the mass gives the speed gained, before the joints pull: 4000 for mass 1, 2500
    // for mass 4. Light parts fly faster, yet heavy ones still gain over 2000.
    part.applyImpulse(physics::scaled(direction, power_bullet * (1 + part.getMass())), point);
}

}  // namespace game
