#pragma once

namespace core {
class Clip;
}

/// The scene descriptions. Each builder fills the timeline of the class it is named after, and
/// does nothing to a clip that has frames already.
namespace game::Structure {

using Builder = void(core::Clip&);

// The arena.
Builder S_Model, S_Game, S_Background, S_Level, S_Border, S_Bullet, S_Hole, S_Circle;
Builder S_BonusContainer, S_BonusReflectionDown, S_BonusReflectionUp, S_BonusBack, S_BonusDamage2x,
    S_BonusDamage05x, S_BonusDivision2x, S_BonusDivision3x, S_BonusExplosion,
    S_BonusHorizontallyDivision, S_BonusVerticalDivision, S_BonusHealth;

// The fighters.
Builder S_Player_1, S_Player_2, S_Box, S_AnimHead, S_AnimThorax;
Builder S_Head, S_Thorax, S_Pelvis, S_Shoulder, S_ShoulderLeft, S_Forearm, S_ForearmLeft, S_Brush,
    S_BrushLeft, S_Leg, S_LegLeft, S_Foot, S_FootLeft;

// What lies over the arena.
Builder S_Health, S_HealthAnim, S_AnimHide, S_AnimShow;
Builder S_ContainerControl, S_ControlButtonPlayer_1, S_ControlButtonPlayer_2, S_AnimWaitClick,
    S_AnimConfirmClick;
Builder S_Victory, S_IconUsers, S_AnimVictory_0, S_AnimVictory_1, S_AnimVictory_2;

// Classes without content.
inline void S_BoxRotation(core::Clip& /*clip*/) {}
inline void S_Dot(core::Clip& /*clip*/) {}
inline void S_ContainerForSpritesBg(core::Clip& /*clip*/) {}

}  // namespace game::Structure
