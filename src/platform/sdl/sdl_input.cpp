/*
 * Turns one SDL event into a call on the runtime's input router, and keeps nothing between events.
 * Mouse positions come in window units and pass through a transform to the runtime's screen, while
 * finger positions come as fractions and are multiplied by the screen's size. A key becomes a
 * pair: a numeric code, and the character it types or 0.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/runtime.h"
#include "platform/transform.h"

namespace platform {
namespace {

struct NamedKey {
    SDL_Keycode key;
    int code;
};

// Left and right keys share a code, as do the two Enter keys. Letters and digits are not listed,
// since `keyReport` answers for them before it searches here.
constexpr auto NAMED_KEYS = std::to_array<NamedKey>({
    {SDLK_BACKSPACE, 8},       {SDLK_TAB, 9},         {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},       {SDLK_LSHIFT, 16},     {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},          {SDLK_RCTRL, 17},      {SDLK_LALT, 18},
    {SDLK_RALT, 18},           {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},       {SDLK_END, 35},        {SDLK_HOME, 36},
    {SDLK_LEFT, 37},           {SDLK_UP, 38},         {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},           {SDLK_INSERT, 45},     {SDLK_DELETE, 46},
    {SDLK_ESCAPE, KEY_ESCAPE}, {SDLK_MENU, KEY_MENU}, {SDLK_APPLICATION, KEY_MENU},
    {SDLK_AC_BACK, KEY_MENU},
});

KeyReport keyReport(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        const int capital = key.sym - SDLK_a + 'A';
        // Shift and Caps Lock cancel each other out: the A key gives {65, 97} with neither or
        // both, and {65, 65} with just one.
        const bool isCapital = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
        return {capital, isCapital ? capital : key.sym};
    }
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return {key.sym, key.sym};
    const auto* named = std::ranges::find(NAMED_KEYS, key.sym, &NamedKey::key);
    // SDL sets this bit in the codes of keys without a character. So Left gives {37, 0}, Return
    // {13, 13}, and a comma, which has no entry above, {0, 44}.
    const bool isCharacter = (key.sym & SDLK_SCANCODE_MASK) == 0;
    return {named == NAMED_KEYS.end() ? 0 : named->code, isCharacter ? key.sym : 0};
}

void reportTouch(const SDL_TouchFingerEvent& finger, Runtime& runtime) {
    // The cast to unsigned comes before the remainder, as a negative id would otherwise give a
    // negative number. The remainder is below the largest int, so the later cast to int keeps its
    // value.
    const auto number =
        static_cast<std::uint64_t>(finger.fingerId) % std::numeric_limits<int>::max();
    const Rect screen = rectOf(runtime.screen());
    const TouchReport touch{.position = {finger.x * screen.width, finger.y * screen.height},
                            .id = InputRouter::MOUSE_FINGER + 1 + static_cast<int>(number),
                            .contactSize = {},  // SDL does not tell
                            .pressure = finger.pressure};
    if (finger.type == SDL_FINGERDOWN) runtime.input().touchBegin(touch);
    if (finger.type == SDL_FINGERMOTION) runtime.input().touchMove(touch);
    if (finger.type == SDL_FINGERUP) runtime.input().touchEnd(touch);
}

void reportButton(const SDL_MouseButtonEvent& button, Vec2 position, InputRouter& input) {
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.type == SDL_MOUSEBUTTONDOWN) input.mouseDown(position);
    if (button.type == SDL_MOUSEBUTTONUP) input.mouseUp(position);
}

}  // namespace

void reportInput(const SDL_Event& event, Size window, Runtime& runtime) {
    InputRouter& input = runtime.input();
    // Made anew for each event, so a resize counts from the next one on. With a window of 800 x
    // 600 and a screen of 1600 x 1200, the mouse at (100, 50) is reported at (200, 100).
    const Transform toPixels = Transform::between(rectOf(window), rectOf(runtime.screen()));
    const auto at = [&](const auto& mouse) {
        return toPixels({static_cast<double>(mouse.x), static_cast<double>(mouse.y)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return input.mouseMove(at(event.motion));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return reportButton(event.button, at(event.button), input);
        case SDL_MOUSEWHEEL:
            // `preciseY` keeps the fractions of a step that smooth wheels and touchpads send.
            return input.wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return reportTouch(event.tfinger, runtime);
        case SDL_KEYDOWN:
            return input.keyDown(keyReport(event.key.keysym));
        case SDL_KEYUP:
            return input.keyUp(keyReport(event.key.keysym));
        default:
            return;
    }
}

}  // namespace platform
