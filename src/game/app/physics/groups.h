#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The filter bits that bodies combine.
inline constexpr std::array<std::int32_t, 9> MASK{-1,      1 << 0,  1 << 4,  1 << 8, 1 << 12,
                                                  1 << 16, 1 << 20, 1 << 24, 1 << 28};

/// With these, parts touch only walls, and bullets bounce off walls and sense all else but bullets.
namespace Group {

inline constexpr std::int32_t ALL = MASK[0];
inline constexpr std::int32_t LEFT_FIGHTER = MASK[1];
inline constexpr std::int32_t RIGHT_FIGHTER = MASK[2];
/// Bonuses, and bullets as solids.
inline constexpr std::int32_t ITEM = MASK[3];
/// Walls and bullets, which no bullet senses.
inline constexpr std::int32_t UNSENSED = MASK[4];
/// Only a body that is in every group is in this one.
inline constexpr std::int32_t WALLS_ONLY = MASK[5];

}  // namespace Group
}  // namespace game
