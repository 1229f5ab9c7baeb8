/*
 * Starts an X server, then the program with DISPLAY set to that server, and returns from the
 * constructor once a window is viewable. Input goes through xdotool, run as a process of its own
 * for each call, while sizes, titles and pictures are read over a separate Xlib connection. The
 * window is looked up afresh for each request rather than remembered. Members are destroyed in
 * reverse order, so the program ends before its server, and the server before the data folder
 * goes.
 */
#include "support/windowed_program.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <span>

#include "platform/color.h"
#include "platform/handle.h"
#include "support/eventually.h"

namespace support {

/// An X server without a window manager, and the one window that a program opens on it.
class WindowedProgram::Desktop {
public:
    // With -displayfd 1, Xvfb picks a free display and prints its number once it is ready. A
    // printed "5" makes the name ":5".
    Desktop() {
        if (!eventually([this] { return !server_.outputLines().empty(); })) {
            throw std::runtime_error("Xvfb did not start");
        }
        name_ = ":" + server_.outputLines().front();
        connection_.reset(XOpenDisplay(name_.c_str()));
        if (!connection_) throw std::runtime_error("cannot connect to " + name_);
        // A window may vanish between two requests, which by default ends the process that asks.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    std::string variable() const { return "DISPLAY=" + name_; }
    Display* connection() const { return connection_.get(); }
    Window root() const { return DefaultRootWindow(connection()); }

    /// 0 while there is none.
    Window window() const {
        // Only viewable windows count, so one that is created but not yet mapped, or is unmapped
        // again, gives 0. If the query fails, the list stays empty, which also gives 0.
        Window unused = 0;
        Window* list = nullptr;
        unsigned count = 0;
        XQueryTree(connection(), root(), &unused, &unused, &list, &count);
        const platform::Handle<Window, XFree> cleanUp(list);
        for (const Window child : std::span(list, count)) {
            if (attributesOf(child).map_state == IsViewable) return child;
        }
        return 0;
    }

    XWindowAttributes attributesOf(Window window) const {
        // Zeroed, so that a window which vanishes before the request reads as unmapped and of no
        // size.
        XWindowAttributes attributes{};
        XGetWindowAttributes(connection(), window, &attributes);
        return attributes;
    }

private:
    static std::string screenFormat() {
        return std::to_string(DESKTOP.width) + "x" + std::to_string(DESKTOP.height) + "x24";
    }

    // Declared before connection_, so that the connection is closed while the server still runs.
    Process server_{
        {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screenFormat()}};
    std::string name_;
    platform::Handle<Display, XCloseDisplay> connection_;
};

namespace {

Command joined(Command first, const Command& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The caller's settings come last because env lets a later NAME=value replace an earlier one.
WindowedProgram::WindowedProgram(const Command& command, const Command& environment)
    : desktop_(std::make_unique<Desktop>()),
      program_(command, joined({desktop_->variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                                "XDG_DATA_HOME=" + dataHome_.path().string(),
                                // The graphics driver leaks, from code that is unloaded by then.
                                "ASAN_OPTIONS=detect_leaks=0"},
                               environment)) {
    if (!eventually([this] { return desktop_->window() != 0; })) {
        // What it said, and whether it lives, tell a hang from a crash.
        std::string why = program_.isRunning() ? " and still runs" : " and has ended";
        for (const std::string& line : program_.errorLines()) why += "\n" + line;
        throw std::runtime_error(command.front() + " opened no window" + why);
    }
}

WindowedProgram::~WindowedProgram() = default;

// Only a match moves linesSeen_, to just past the matching line. After a match on the third line
// the search goes on from the fourth, so the first two are no longer found. A wait that runs out
// leaves it where it was.
bool WindowedProgram::awaitLog(std::string_view start) {
    return eventually([&] {
        const auto lines = log();
        for (std::size_t line = linesSeen_; line < lines.size(); ++line) {
            if (!lines[line].starts_with(start)) continue;
            linesSeen_ = line + 1;
            return true;
        }
        return false;
    });
}

void WindowedProgram::movePointer(int x, int y) {
    // Without a window manager the window is a direct child of the root, so its x and y are
    // desktop positions. In a window at (10, 20), the point (5, 5) is (15, 25) on the desktop.
    const XWindowAttributes window = desktop_->attributesOf(desktop_->window());
    xdotool({"mousemove", std::to_string(window.x + x), std::to_string(window.y + y)});
}

void WindowedProgram::press(int x, int y) {
    movePointer(x, y);
    xdotool({"mousedown", "1"});
}

// The pointer moves before the button goes up, so a release at another place than the press is a
// drag.
void WindowedProgram::release(int x, int y) {
    movePointer(x, y);
    xdotool({"mouseup", "1"});
}

void WindowedProgram::click(int x, int y) {
    press(x, y);
    xdotool({"mouseup", "1"});
}

void WindowedProgram::pressKey(const std::string& name) {
    xdotool({"key", name});
}

// One xdotool call carries out both commands in turn. From the corner, a window of up to DESKTOP's
// size fits on the screen.
void WindowedProgram::resize(platform::Size size) {
    xdotool({"windowmove", windowId(), "0", "0", "windowsize", windowId(),
             std::to_string(size.width), std::to_string(size.height)});
}

void WindowedProgram::setFocus(bool hasFocus) {
    // Giving the focus to the root window takes it from the program.
    xdotool({"windowfocus", hasFocus ? windowId() : std::to_string(desktop_->root())});
}

// While the window is unmapped, window() does not find it, so calls that look it up do not reach
// it.
void WindowedProgram::minimise() {
    setFocus(false);
    xdotool({"windowunmap", windowId()});
}

// Sends the message by which a window manager asks a program to close its window; how to answer is
// up to the program.
void WindowedProgram::close() {
    Display* connection = desktop_->connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = desktop_->window();
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
    // Xlib keeps requests in a buffer, and without this the message could stay there.
    XFlush(connection);
}

std::vector<std::string> WindowedProgram::xdotool(Command arguments) {
    Process tool(joined({"xdotool"}, arguments), {desktop_->variable()});
    // A tool that does not end in time has no status, which is unequal to 0 too, so it also
    // throws.
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + arguments.front() + " failed");
    return tool.outputLines();
}

platform::Size WindowedProgram::size() const {
    const XWindowAttributes window = desktop_->attributesOf(desktop_->window());
    return {window.width, window.height};
}

std::string WindowedProgram::title() const {
    // Stays null for a window without a title. Otherwise the text is copied into the result before
    // cleanUp frees it.
    char* name = nullptr;
    XFetchName(desktop_->connection(), desktop_->window(), &name);
    const platform::Handle<char, XFree> cleanUp(name);
    return name ? name : "";
}

platform::BitmapData WindowedProgram::screenshot() const {
    const auto [width, height] = size();
    platform::BitmapData picture(width, height, false, 0);
    XImage* image = XGetImage(desktop_->connection(), desktop_->window(), 0, 0, width, height,
                              AllPlanes, ZPixmap);
    // The server refuses a window that is not viewable or that reaches beyond the screen; the
    // caller then gets the picture still filled with 0.
    if (!image) return picture;
    auto pixel = picture.edit().begin();
    for (int y = 0; y < height; ++y) {
        // The window's pixels carry no alpha, so it is added here.
        for (int x = 0; x < width; ++x) *pixel++ = XGetPixel(image, x, y) | platform::OPAQUE_BLACK;
    }
    XDestroyImage(image);
    return picture;
}

std::string WindowedProgram::windowId() const {
    return std::to_string(desktop_->window());
}

}  // namespace support
