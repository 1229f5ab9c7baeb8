#pragma once

namespace game {

/// How good a target is. The stronger the computer, the higher the tier it insists on.
enum class Importance { EASY = 1, NORMALLY = 2, HARD = 3 };

}  // namespace game
