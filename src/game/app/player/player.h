#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/app/player/computer.h"
#include "game/app/player/part.h"
#include "platform/physics/joint.h"

namespace game {

class Health;

/// A gunfighter, for one round. He stands rigid while his gun arm spins, fires once, and collapses
/// as a rag-doll when he is hit.
class Player : public core::Node {
public:
    static constexpr int power_bullet = 2000;

    /// Freezes the arm. The bullets leave once both fighters have fired. Acts once per round.
    void shot();
    /// Every hit adds a full set of joints. `direction` has length 1.
    void hit(Part& part, core::Point point, Vec2 direction, double factor);
    /// Hands this fighter to the computer.
    void activationAi();

    /// 0 on the left, 1 on the right.
    virtual int index() const = 0;
    /// The filter group of his parts.
    virtual std::int32_t group() const = 0;
    virtual Health& health() = 0;
    Player& opponent();

    // The parts, from when he reaches the root. The gun arm is the right one.
    Part* head = nullptr;
    Part* thorax = nullptr;
    Part* pelvis = nullptr;
    Part* shoulder_right = nullptr;
    Part* shoulder_left = nullptr;
    Part* forearm_right = nullptr;
    Part* forearm_left = nullptr;
    Brush* brush_right = nullptr;
    Part* brush_left = nullptr;
    Part* leg_right = nullptr;
    Part* leg_left = nullptr;
    Part* foot_right = nullptr;
    Part* foot_left = nullptr;
    BoxRotation* box_rotation = nullptr;

    bool i_shot = false;
    std::optional<Computer> computer;
    std::vector<physics::Joint> array_weld_joint;
    std::vector<physics::Joint> array_pivot_joint;
    std::vector<physics::AngleLimit> array_angle_joint;

protected:
    /// Takes his place, facing as his `scaleX` says, and starts the arm.
    void addToRoot(core::Event& event) override;

private:
    /// Bounds on the second part's rotation minus the first's, in half turns, facing right.
    struct Bend {
        double lower;
        double upper;
    };

    void removeFromRoot(core::Event& event) override;
    void enterFrame(core::Event& event) override;

    /// 1 facing right, -1 facing left.
    double facing() const { return scaleX > 0 ? 1 : -1; }
    template <class Kind>
    Kind* assemble();
    void assembleParts();

    void set_type_objs_hand(physics::Motion type);
    void criate_joint_rotation_hand();
    void joint_rotation_hand(Part& a, Physics& b, std::string_view anchor);
    void test_hit_players();
    void createBullet();

    void set_type_dynamic();
    void create_rag_doll();
    void joint_rag_doll(Part& a, Part& b, std::string_view anchor, std::optional<Bend> bend = {});
    static void apply_impulse_obj(Part& part, core::Point point, Vec2 direction);

    void remove_weld_joint() { array_weld_joint.clear(); }
    /// The newest first.
    void remove_pivot_joint() { emptyFromTheBack(array_pivot_joint); }
    void remove_angle_joint() { emptyFromTheBack(array_angle_joint); }
    template <class Joints>
    static void emptyFromTheBack(Joints& joints) {
        while (!joints.empty()) joints.pop_back();
    }
};

}  // namespace game
