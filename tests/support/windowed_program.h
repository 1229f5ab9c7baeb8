#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/bitmap_data.h"
#include "support/process.h"

namespace support {

/// A program in a real window, on an X server of its own, with an empty data folder and no sound
/// device. Positions are in pixels of the window.
class WindowedProgram {
public:
    static constexpr platform::Size DESKTOP{1280, 1000};

    /// Returns once the window is on the screen, and throws if it never gets there.
    explicit WindowedProgram(const Command& command, const Command& environment = {});
    ~WindowedProgram();

    Process& process() { return program_; }
    /// What the program has written to stderr: with --verbose, its debug log.
    std::vector<std::string> log() const { return program_.errorLines(); }
    /// Waits for a line that starts with `start` and follows the line last waited for.
    [[nodiscard]] bool awaitLog(std::string_view start);

    void movePointer(int x, int y);
    void press(int x, int y);
    void release(int x, int y);
    void click(int x, int y);
    /// By its X name, such as "Escape".
    void pressKey(const std::string& name);
    void resize(platform::Size size);
    void setFocus(bool hasFocus);
    /// Takes the focus away and the window off the screen, as a window manager does.
    void minimise();
    /// Asks the window to close, as a window manager does.
    void close();
    /// For anything else. Returns what xdotool printed.
    std::vector<std::string> xdotool(Command arguments);

    platform::Size size() const;
    std::string title() const;
    platform::BitmapData screenshot() const;

private:
    class Desktop;

    std::string windowId() const;

    TemporaryFolder dataHome_;
    std::unique_ptr<Desktop> desktop_;
    Process program_;
    std::size_t linesSeen_ = 0;
};

}  // namespace support
