/*
 * Opens SDL's video and one window, and puts draw lists on it. Frames go through the GPU renderer
 * while `gpu_` is set; once that is dropped, they are drawn into a pixel buffer and copied to the
 * window's surface. `shown_` holds the last frame, so an equal one is skipped until `invalidate`
 * clears it. The video system is the window's first member, and so starts before and ends after
 * everything that needs it.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/color.h"
#include "platform/render/software_drawing.h"
#include "platform/sdl/x11_error_guard.h"

namespace platform {
namespace {

constexpr int PIXEL_BYTES = sizeof(std::uint32_t);

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Left to itself, SDL ends up with a driver that shows nothing, and its attempt at Wayland prints
/// a complaint where there is none. SDL_VIDEODRIVER still overrides this.
void ruleOutInvisibleDrivers() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

Size defaultSize(bool isDevice) {
    constexpr double SHARE_OF_DESKTOP = 0.85;
    // These numbers stand if SDL cannot tell the display's bounds.
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayBounds(0, &desktop);
    // A touch screen may have no window manager to enlarge a full-screen window.
    if (isDevice) return {desktop.w, desktop.h};
    // The largest 3:2 shape that fits, scaled down. A desktop of 1920 x 1080 gives min(640, 540) =
    // 540, a unit of 459 and a window of 1377 x 918.
    const auto unit = static_cast<int>(SHARE_OF_DESKTOP * std::min(desktop.w / 3, desktop.h / 2));
    return {3 * unit, 2 * unit};
}

SDL_Window* createWindow(const WindowConfig& config) {
    const Size size = config.size.value_or(defaultSize(config.device));
    const auto create = [&](Uint32 flags) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // A configured size wins over full screen, even on a device.
        if (config.device && !config.size) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        return SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    };
    // A window that is not made for OpenGL would be closed and opened again by the renderer.
    SDL_Window* window = config.software ? nullptr : create(SDL_WINDOW_OPENGL);
    // Reached when software is asked for, and also when no OpenGL window could be made.
    if (!window) window = create(0);
    if (!window) fail("cannot open a window");
    return window;
}

// Undoes the multiplication by alpha, as SDL expects plain colours in an icon. With a `FULL` of
// 255, a red of 64 under an alpha of 128 becomes 127. An alpha of 0 gives 0 instead of a division
// by zero.
std::uint32_t straightened(std::uint32_t premultiplied) {
    const Color color = Color::of(premultiplied);
    const auto brighten = [&](unsigned channel) {
        return static_cast<std::uint8_t>(color.alpha ? channel * Color::FULL / color.alpha : 0);
    };
    return Color{color.alpha, brighten(color.red), brighten(color.green), brighten(color.blue)}
        .argb();
}

}  // namespace

VideoSystem::VideoSystem() {
    // SDL picks its video driver during `SDL_Init`, so the hint has to be set before that.
    ruleOutInvisibleDrivers();
    // Otherwise SDL would also report a touch as a mouse event, or the reverse, and one tap would
    // count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Android's back button then arrives as the key SDLK_AC_BACK instead of leaving the program.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
    // SDL would show software frames through OpenGL. Only X11 is known to manage without.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // Possible only now that the driver is known, and still in time, as no window surface
        // exists yet.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_StopTextInput();
}

Window::Window(const WindowConfig& config) {
    // Must come after `video_` has started, because the guard asks for the current driver, and
    // must last until the renderer is open.
    const X11ErrorGuard guard;
    window_.reset(createWindow(config));
    if (!config.software) gpu_ = GpuDrawing::open(window_.get());
    setIcon(config.icon);
}

bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

Size Window::pixelSize() const {
    if (gpu_) return gpu_->size();
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    return surface ? Size{surface->w, surface->h} : pointSize();
}

Size Window::pointSize() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::setCursor(std::string_view name) {
    if (!buttonCursor_) buttonCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    // The default cursor belongs to SDL, so it is not put into a handle.
    SDL_SetCursor(name == "button" ? buttonCursor_.get() : SDL_GetDefaultCursor());
}

void Window::show(DrawList frame) {
    const bool isMinimized = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    // Nothing is drawn while minimized, and the last frame is forgotten so that the next one is
    // drawn once the window is back.
    if (isMinimized) return invalidate();
    if (frame == shown_) return;
    // If the GPU fails, the same frame is drawn in software at once, and so are later ones.
    if (gpu_ && !gpu_->show(frame)) gpu_.reset();
    if (!gpu_) showInSoftware(frame);
    shown_ = std::move(frame);
}

void Window::recoverGpu() {
    if (!gpu_) return;
    gpu_.reset();  // a window has one renderer at a time
    gpu_ = GpuDrawing::open(window_.get());
    invalidate();
}

void Window::setIcon(Bytes file) {
    const auto icon = decodePicture(file);
    if (!icon) return;
    const auto pixels = icon->edit();
    std::ranges::transform(pixels, pixels.begin(), straightened);
    // The surface borrows the picture's pixels, so `icon` has to outlive it. SDL copies them when
    // the icon is set.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon->width(), icon->height(), SDL_BITSPERPIXEL(SDL_PIXELFORMAT_ARGB8888),
        icon->width() * PIXEL_BYTES, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::showInSoftware(const DrawList& frame) {
    // Fetched for each frame, since a resize makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return;
    softwarePixels_.resize(static_cast<std::size_t>(surface->w) * surface->h);
    drawInSoftware(frame, softwarePixels_, {surface->w, surface->h});
    // The surface may have another pixel format and padded rows, hence the conversion with its own
    // pitch. The source format ignores the top byte, so alpha plays no part.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, softwarePixels_.data(),
                      surface->w * PIXEL_BYTES, surface->format->format, surface->pixels,
                      surface->pitch);
    SDL_UpdateWindowSurface(window_.get());
}

}  // namespace platform
