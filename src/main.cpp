/*
 * Starts the program from the command line. Defaults are filled in first, the parser then writes
 * the given options over them, and the finished settings go to the window and to the app's entry.
 * Errors travel as exceptions up to main, which prints them and picks the exit status.
 */
#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

#include "app/app.h"
#include "assets/embedded.h"
#include "platform/sdl/window_device.h"
#include "platform/store/local_stores.h"

namespace {

constexpr const char* PROGRAM = "brindle-duel";
constexpr int EXIT_BAD_OPTION = 2;
constexpr int LONGEST_WINDOW_SIDE = 8192;

struct Options {
    // The addresses and the advert unit start from values set at build time, and options on the
    // command line replace them.
    platform::WindowConfig window;
    app::Settings app{
        .launcher = {.catalogueUrl = BRINDLE_CATALOGUE_URL, .shareUrl = BRINDLE_SHARE_URL},
        .adId = BRINDLE_AD_ID};
};

// Reads one side of a window size, or gives nothing if the text is not a whole number in range.
std::optional<int> windowSide(std::string_view text) {
    int side = 0;
    const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
    // Parsing must reach the end, so "96a" fails. Empty text and a number too large for an int
    // both leave side at 0, which the lower bound rejects.
    const bool isValid = end == text.end() && side >= 1 && side <= LONGEST_WINDOW_SIDE;
    return isValid ? std::optional(side) : std::nullopt;
}

platform::Size windowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = windowSide(text.substr(0, cross));
    // Without the check for npos, cross + 1 would wrap round to 0 and the whole text would be read
    // again, so "960" would pass as 960x960.
    const auto height = cross == text.npos ? std::nullopt : windowSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw CLI::ValidationError("--window", "expected a size such as 960x640, at most " +
                                               std::to_string(LONGEST_WINDOW_SIDE) + " a side");
}

// The parser keeps references to the fields of options and writes to them during parse, so options
// must outlive the parser.
void describeOptions(CLI::App& parser, Options& options) {
    platform::WindowConfig& window = options.window;
    const auto setSize = [&window](const std::string& text) { window.size = windowSize(text); };
    parser.add_option_function<std::string>("--window", setSize, "Window size")->type_name("WxH");
    parser.add_flag("--device", window.device,
                    "Run as on a touch device, full screen unless --window is given");
    parser.add_flag("--software", window.software, "Draw without the GPU");
    parser.add_option("--module", options.app.module, "Run one module alone, with no host")
        ->check(CLI::IsMember({"game", "launcher"}));
    parser.add_option("--data-dir", window.dataDir, "Where settings and the level are kept")
        ->type_name("DIR");
    parser
        .add_option("--catalogue-url", options.app.launcher.catalogueUrl,
                    "Address of the catalogue of other games")
        ->type_name("URL");
    parser.add_option("--share-url", options.app.launcher.shareUrl, "Address of the share page")
        ->type_name("URL");
    parser.add_option("--ad-id", options.app.adId, "Advert unit: the address of a picture")
        ->type_name("ID");
    parser.add_flag("--verbose", window.verbose, "Send the debug log to stderr");
    parser.set_version_flag("--version", std::string(PROGRAM) + " " + BRINDLE_VERSION);
}

int complain(const std::exception& error, int status) {
    std::cerr << PROGRAM << ": " << error.what() << '\n';
    return status;
}

int run(int argc, char** argv) {
    Options options;
    options.window.title = "Brindle Duel";
    options.window.icon = assets::shell::icon();
    options.window.firstPictures = app::startScreenAtlases();
    options.window.laterPictures = app::matchAtlases();
    // Set before parsing, so that --data-dir can replace it.
    options.window.dataDir = platform::defaultDataFolder();

    CLI::App parser("Brindle Duel: a gunfight for one or two players", PROGRAM);
    describeOptions(parser, options);
    try {
        // Help and version requests arrive as CLI::Success. They must be caught here, since that
        // type is also a ParseError and main would report it as a bad option.
        parser.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return parser.exit(helpOrVersion);
    }
    // The callback refers to the local options, which live until runInWindow returns.
    platform::runInWindow(options.window, [&](platform::Runtime& runtime) {
        return app::makeEntry(runtime, options.app);
    });
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // ParseError has to be caught before std::exception, its base; the other way round, a bad
        // option would end with EXIT_FAILURE instead of 2.
        return run(argc, argv);
    } catch (const CLI::ParseError& error) {
        return complain(error, EXIT_BAD_OPTION);
    } catch (const std::exception& error) {
        return complain(error, EXIT_FAILURE);
    }
}
