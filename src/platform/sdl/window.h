#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string_view>

#include "platform/handle.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/gpu_drawing.h"
#include "platform/sdl/window_device.h"

namespace platform {

/// SDL's video, for as long as this object lives. Throws when there is no display.
class VideoSystem {
public:
    VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

/// The program's window. It draws with the GPU while that works, and otherwise in software.
class Window {
public:
    explicit Window(const WindowConfig& config);

    bool hasGpu() const { return gpu_ != nullptr; }
    bool isFullScreen() const;
    Size pixelSize() const;
    /// The size in the units of mouse events, which on a dense display are larger than pixels.
    Size pointSize() const;
    void setCursor(std::string_view name);

    /// Draws the frame, unless it is on the screen already.
    void show(DrawList frame);
    /// The screen no longer holds the last frame.
    void invalidate() { shown_.reset(); }
    /// Starts afresh after the GPU has lost all textures.
    void recoverGpu();

private:
    void setIcon(Bytes file);
    void showInSoftware(const DrawList& frame);

    VideoSystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Cursor, SDL_FreeCursor> buttonCursor_;
    std::unique_ptr<GpuDrawing> gpu_;
    std::vector<std::uint32_t> softwarePixels_;
    std::optional<DrawList> shown_;
};

}  // namespace platform
