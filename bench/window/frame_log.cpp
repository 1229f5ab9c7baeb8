// Preloaded into an SDL program, this adds lines of the form "<what> <milliseconds>" to its stderr,
// so that the program that is measured is the one that is shipped:
//     wake    it has stopped waiting for events
//     press   the event that woke it is a press of a mouse button
//     draw    it hands a frame over
//     shown   that frame is on the screen

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

void note(const char* what) {
    const std::chrono::duration<double, std::milli> now =
        std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "%s %.3f\n", what, now.count());
}

template <class Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = original<decltype(SDL_RenderPresent)>(__func__);
    note("draw");
    present(renderer);
    note("shown");
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto wait = original<decltype(SDL_WaitEventTimeout)>(__func__);
    const int hasEvent = wait(event, timeout);
    note(hasEvent && event->type == SDL_MOUSEBUTTONDOWN ? "press" : "wake");
    return hasEvent;
}
