/*
 * Handles the start screen's buttons. A setting switch sends the player's wish to the host, then
 * reads the host's value back and sets both its own look and the sound player from it. The like
 * button builds a share address from the name and link that the catalogue left in the module.
 */
#include "launcher/app/launcher/screen_buttons.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/utils/link_utils.h"
#include "launcher/app/dialogs/dialogs.h"

namespace launcher {
namespace {

bool isUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::string queryComponent(std::string_view text) {
    std::string encoded;
    // The bytes must be unsigned for UTF-8 text: é gives %C3%A9, while a negative char would widen
    // to a longer hex number and be cut off.
    for (const unsigned char byte : text) {
        std::array<char, sizeof "%FF"> piece{};
        std::snprintf(piece.data(), piece.size(), isUnreserved(byte) ? "%c" : "%%%02X", byte);
        encoded += piece.data();
    }
    return encoded;
}

}  // namespace

void SettingSwitch::addToRoot(core::Event& event) {
    Button::addToRoot(event);
    setToggleable(true);
    followHost();
}

void SettingSwitch::onClick(core::MouseEvent& /*event*/) {
    // This relies on the click having flipped the toggle already: untoggled now means that the
    // player wants the setting on.
    tellHost(!isToggled());
    followHost();
}

void SettingSwitch::followHost() {
    setToggled(!askHost());
    switchPlayer(askHost());
}

void ButtonLike::onClick(core::MouseEvent& /*event*/) {
    const LauncherModule& state = launcherOf(module());
    if (state.current_game_name.empty() || state.current_game_link.empty()) return;
    core::LinkUtils::open(state.runtime, state.settings.shareUrl +
                                             "?u=" + queryComponent(state.current_game_link) +
                                             "&t=" + queryComponent(state.current_game_name));
}

void ButtonAbout::addToRoot(core::Event& event) {
    Button::addToRoot(event);
    set_enabled(false);
}

void ButtonAbout::onClick(core::MouseEvent& /*event*/) {
    DialogSponsorship::show(module());
}

}  // namespace launcher
