#include "launcher/app/launcher/info_player.h"

#include "core/utils/math_utils.h"
#include "launcher/launcher_module.h"

namespace launcher {

void InfoPlayer1::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    item_number = findChild<ItemNumber1>();
    update_value();
}

void InfoPlayer1::update_value() {
    const auto scores = launcherOf(module()).api.getScores();
    item_number->setValue(index < scores.size() ? core::MathUtils::StrToInt(scores[index]) : 0, 0);
}

}  // namespace launcher
