#include "launcher/app/launcher/info_player.h"

#include <algorithm>
#include <cmath>

#include "core/utils/math_utils.h"
#include "launcher/launcher_module.h"

namespace launcher {
namespace {

/// The width of the badge inside its rim.
constexpr double BADGE_FACE = 62;

/// At full size, two digits would cross the rim and three would stand out of the badge.
void shrinkToBadge(core::Clip& number) {
    const core::Rectangle box = number.get_rect();
    const double scale = std::min(1.0, BADGE_FACE / std::hypot(box.width, box.height));
    number.set_scaleX(scale);
    number.set_scaleY(scale);
}

}  // namespace

void InfoPlayer1::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    item_number = findChild<ItemNumber1>();
    update_value();
}

void InfoPlayer1::update_value() {
    const auto scores = launcherOf(module()).api.getScores();
    item_number->setValue(index < scores.size() ? core::MathUtils::StrToInt(scores[index]) : 0, 0);
    shrinkToBadge(*item_number);
}

}  // namespace launcher
