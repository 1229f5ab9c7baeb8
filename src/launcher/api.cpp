/*
 * Turns the start screen's needs into stage messages and the host's replies into values. Commands
 * go out through `call`. Questions go through `ask`, which names both the request and the event
 * that answers it, and an unanswered one falls back to a default or an empty result. Lists travel
 * as one text with separators and are taken apart here.
 */
#include "launcher/api.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/utils/math_utils.h"
#include "core/utils/string_utils.h"
#include "platform/display/host_stage.h"

namespace launcher {
namespace {

using core::MathUtils::BoolToStr;
using core::MathUtils::StrToBool;

constexpr char SEPARATOR = '_';

/// The shortest decimal text of the power, held to [0, 1], and never with an exponent.
std::string powerText(double power) {
    // The smallest doubles need 324 decimals, and "0." adds two characters.
    constexpr std::size_t LONGEST_FRACTION = 330;
    std::array<char, LONGEST_FRACTION> text{};
    // The comparison is false for NaN as well, so NaN becomes 0.
    const double held = power > 0 ? std::min(power, 1.0) : 0;
    // `to_chars` writes no closing zero, so the length comes from the end pointer it returns.
    return {text.data(),
            std::to_chars(text.begin(), text.end(), held, std::chars_format::fixed).ptr};
}

/// Splitting the text first would make a list sixteen times the size of the file.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // `<=` keeps the piece after a closing separator: "12_7_" gives three entries, and an empty
    // text gives one.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        // With no separator left, `find` returns `npos`, which is cut to the text's end. The next
        // start is then past it and the loop stops.
        end = std::min(text.find(SEPARATOR, start), text.size());
        const auto number = core::MathUtils::StrToInt(text.substr(start, end - start));
        bytes.push_back(static_cast<std::uint8_t>(number));
    }
    return bytes;
}

}  // namespace

void Api::init() {
    create_atlas();
    call(EVENT_LAUNCHER_HIDE_WATCH);
}

void Api::create_atlas() {
    module_.imageData.loadAllTextures();
}

void Api::call(std::string_view name, const std::string& data) {
    module_.stage.stage.dispatch(name, data);
}

std::optional<std::string> Api::ask(std::string_view request, std::string_view answer) {
    return module_.stage.stage.ask(request, answer);
}

std::optional<std::vector<std::uint8_t>> Api::image() {
    const auto answer = ask(EVENT_LAUNCHER_SEND_IMAGE, EVENT_LAUNCHER_IMAGE);
    // Keeps "no answer" apart from a picture.
    if (!answer) return std::nullopt;
    return bytesOf(*answer);
}

std::vector<std::string> Api::getScores() {
    const auto answer = ask(EVENT_LAUNCHER_SEND_SCORES, EVENT_LAUNCHER_SCORES);
    if (!answer) return {};
    // "3_5" becomes "3" and "5".
    const auto parts = core::StringUtils::split(*answer, SEPARATOR);
    return {parts.begin(), parts.end()};
}

std::string Api::getLevel() {
    return ask(EVENT_LAUNCHER_SEND_LEVEL, EVENT_LAUNCHER_LEVEL).value_or("1");
}

std::string Api::getGameName() {
    return ask(EVENT_LAUNCHER_SEND_GAME_NAME, EVENT_LAUNCHER_GAME_NAME).value_or("");
}

bool Api::getMusic() {
    return StrToBool(ask(EVENT_LAUNCHER_SEND_GET_MUSIC, EVENT_LAUNCHER_GET_MUSIC).value_or("true"));
}

bool Api::getSound() {
    return StrToBool(ask(EVENT_LAUNCHER_SEND_GET_SOUND, EVENT_LAUNCHER_GET_SOUND).value_or("true"));
}

void Api::setMusic(bool on) {
    call(EVENT_LAUNCHER_SET_MUSIC, BoolToStr(on));
}

void Api::setSound(bool on) {
    call(EVENT_LAUNCHER_SET_SOUND, BoolToStr(on));
}

void Api::play(std::string_view mode, double power) {
    std::string request(mode);
    // Gives "PLAYER_VS_AI:0.5" for half strength. Other modes are sent bare and their power is
    // ignored.
    if (mode == PLAYER_VS_AI) request += ':' + powerText(power);
    call(EVENT_LAUNCHER_PLAY, request);
}

}  // namespace launcher
