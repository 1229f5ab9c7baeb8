#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/handle.h"

namespace platform {

/// Makes X11's errors harmless while it lives. Where OpenGL is offered but its driver is broken,
/// asking for a context raises one, on which Xlib would end the program instead of saying no.
class X11ErrorGuard {
public:
    X11ErrorGuard() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        xlib_.reset(SDL_LoadObject("libX11.so.6"));
        if (!xlib_) return;
        setHandler_ = reinterpret_cast<Setter>(SDL_LoadFunction(xlib_.get(), "XSetErrorHandler"));
        if (setHandler_) former_ = setHandler_([](Display*, Error*) { return 0; });
    }
    X11ErrorGuard(const X11ErrorGuard&) = delete;
    X11ErrorGuard& operator=(const X11ErrorGuard&) = delete;
    ~X11ErrorGuard() {
        if (setHandler_) setHandler_(former_);
    }

private:
    struct Display;
    struct Error;
    using ErrorHandler = int (*)(Display*, Error*);
    using Setter = ErrorHandler (*)(ErrorHandler);

    Handle<void, SDL_UnloadObject> xlib_;
    Setter setHandler_ = nullptr;
    ErrorHandler former_ = nullptr;
};

}  // namespace platform
