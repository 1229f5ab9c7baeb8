#include "tools/avatars/portrait.h"

#include <array>
#include <sstream>

#include "tools/common/text_file.h"

namespace avatars {
namespace {

/// What a layer moves with.
enum class Mount { BACKDROP, BODY, HEAD, FEATURES };

/// Which drawing of its parts file a layer shows.
enum class Drawing {
    CHOSEN,
    BEHIND,  ///< the chosen one's half that lies behind the head, if it has one
    NECK,    ///< the same for everyone
};

struct Layer {
    const char* parts;
    Mount mount;
    Drawing drawing = Drawing::CHOSEN;
    /// The choices whose colours serve as this layer's fill and accent, in place of its own.
    const char* colourOf = nullptr;
    const char* accentOf = nullptr;
};

/// From back to front.
constexpr std::array<Layer, 16> LAYERS{{
    {"backdrops", Mount::BACKDROP},
    {"hats", Mount::HEAD, Drawing::BEHIND},
    {"hair", Mount::HEAD, Drawing::BEHIND},
    {"faces", Mount::BODY, Drawing::NECK},
    {"clothes", Mount::BODY},
    {"faces", Mount::HEAD},
    {"marks", Mount::FEATURES},
    {"beards", Mount::HEAD, Drawing::CHOSEN, "hair"},
    {"mouths", Mount::FEATURES},
    {"hair", Mount::HEAD},
    {"eyes", Mount::FEATURES, Drawing::CHOSEN, "faces", "hair"},
    {"moustaches", Mount::FEATURES, Drawing::CHOSEN, "hair"},
    {"noses", Mount::FEATURES, Drawing::CHOSEN, "faces"},
    {"trinkets", Mount::FEATURES},
    {"hats", Mount::HEAD},
    {"props", Mount::BODY},
}};

/// In degrees. Their number is odd, so that each is seen both mirrored and not.
constexpr std::array HEAD_TILTS{0, -5, 4, -2, 6, -7, 2};
constexpr const char* NAPE = "50 74";
/// Features set a little off centre make a head look turned.
constexpr const char* TURN = "translate(-1.5)";
constexpr const char* MIRROR = "matrix(-1 0 0 1 100 0)";
/// Without a hat there is room to come closer.
constexpr const char* CLOSE_UP = "matrix(1.08 0 0 1.08 -4 -7)";

constexpr const char* OPENING =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" stroke="#2b1a14")"
    R"( stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)";

std::string transformOf(Mount mount, const Character& character, std::size_t number) {
    const bool bareheaded = character.choices.at("hats").drawing.empty();
    std::ostringstream transform;
    transform << (number % 2 == 0 ? "translate(0)" : MIRROR);
    if (mount >= Mount::BODY && bareheaded) transform << ' ' << CLOSE_UP;
    if (mount >= Mount::HEAD) {
        transform << " rotate(" << HEAD_TILTS[number % HEAD_TILTS.size()] << ' ' << NAPE << ')';
    }
    if (mount >= Mount::FEATURES) transform << ' ' << TURN;
    return transform.str();
}

Choice choiceFor(const Layer& layer, const Character& character) {
    Choice choice = character.choices.at(layer.parts);
    if (layer.colourOf) choice.colour = character.choices.at(layer.colourOf).colour;
    if (layer.accentOf) choice.accent = character.choices.at(layer.accentOf).colour;
    return choice;
}

/// Empty where the layer has nothing to show.
std::string idOf(Drawing drawing, const Choice& choice, const std::filesystem::path& file) {
    if (drawing == Drawing::CHOSEN) return choice.drawing;
    if (drawing == Drawing::NECK) return "neck";
    const std::string id = choice.drawing + "-behind";
    return tools::readText(file).find('"' + id + '"') == std::string::npos ? "" : id;
}

std::string attribute(const std::string& name, const std::string& value) {
    return value.empty() ? "" : ' ' + name + "=\"" + value + '"';
}

std::string layerElement(const Layer& layer, const Character& character, std::size_t number,
                         const std::filesystem::path& folder) {
    const Choice choice = choiceFor(layer, character);
    const std::string file = std::string(layer.parts) + ".svg";
    const std::string id = idOf(layer.drawing, choice, folder / file);
    if (id.empty()) return {};
    return "  <use" + attribute("href", (folder.filename() / file).string() + '#' + id) +
           attribute("fill", choice.colour) + attribute("color", choice.accent) +
           attribute("transform", transformOf(layer.mount, character, number)) + "/>\n";
}

}  // namespace

std::string portrait(const Character& character, std::size_t number,
                     const std::filesystem::path& folder) {
    std::string svg = std::string(OPENING) + "\n  <title>" + character.role + "</title>\n";
    for (const Layer& layer : LAYERS) svg += layerElement(layer, character, number, folder);
    return svg + "</svg>\n";
}

}  // namespace avatars
