// Writes the contact sheet that shows whether the fighters' pictures fit their bodies.

#include <cstdlib>
#include <iostream>

#include "core/boot.h"
#include "game/app/interface/control_pads.h"
#include "game/app/interface/covers.h"
#include "game/app/level/level.h"
#include "game/app/player/fighters.h"
#include "game/config/options.h"
#include "game/game_boot.h"
#include "platform/headless/headless_device.h"
#include "platform/render/cairo_support.h"
#include "tools/fighter_sheet/overlay.h"

namespace fighter_sheet {
namespace {

// The window size is multiplied by this for the screenshot, and writeSheet scales the cairo
// context by the same factor. Both must use the one value, or the overlay would no longer lie on
// the picture.
constexpr int ZOOM = 2;
constexpr platform::Size SHEET{game::Options::WINDOW_WIDTH * ZOOM,
                               game::Options::WINDOW_HEIGHT* ZOOM};

// Runs frames until the boot has finished and its stage has a root, with no limit on their number.
// The local pointer ends on return, so the reference relies on the device and its stage staying
// alive.
game::Game& startGame(platform::HeadlessDevice& device) {
    const auto boot = std::dynamic_pointer_cast<core::Boot>(game::moduleBytes()(device.runtime()));
    device.stage().addChild(boot);
    while (!boot->booted() || !boot->booted()->stage.root) device.frames();
    return *boot->booted()->stage.root->findChild<game::Game>();
}

/// The left fighter lets his gun hang and the right one holds his out, with nothing over them.
void pose(platform::HeadlessDevice& device, game::Game& scene) {
    constexpr double HELD_OUT = 255;  // degrees of the gun hand
    const game::Level& level = *scene.findChild<game::Level>();
    level.findChild<game::Player_1>()->shot();
    game::Player& right = *level.findChild<game::Player_2>();
    while (right.brush_right->rotation < HELD_OUT) device.frames();
    right.box_rotation->setRoration(0);  // a second shot would release the bullets
    scene.findChild<game::ContainerControl>()->set_visible(false);
    // Runs at least one frame, so that the changes above can show, then goes on until no AnimShow
    // is left in the scene to cover the fighters.
    do {
        device.frames();
    } while (scene.findChild<game::AnimShow>());
}

cairo_status_t writeSheet(const char* file) {
    platform::HeadlessDevice device({.screen = SHEET});
    game::Game& scene = startGame(device);
    pose(device, scene);
    platform::BitmapData picture = device.screenshot();
    // The context draws straight into the screenshot's pixels, so the picture has to outlive it.
    // RGB24 ignores the fourth byte of each pixel, which keeps any alpha out of the PNG.
    const auto cairo = platform::contextOn(picture.edit(), SHEET, SHEET.width, CAIRO_FORMAT_RGB24);
    cairo_scale(cairo.get(), ZOOM, ZOOM);
    drawOverlay(cairo.get(), scene);
    return cairo_surface_write_to_png(cairo_get_target(cairo.get()), file);
}

}  // namespace
}  // namespace fighter_sheet

int main(int argc, char** argv) {
    // argv[0] is the program's name, so a single argument makes two.
    if (argc != 2) {
        std::cerr << "usage: fighter_sheet OUTPUT.png\n";
        return EXIT_FAILURE;
    }
    const cairo_status_t status = fighter_sheet::writeSheet(argv[1]);
    if (status == CAIRO_STATUS_SUCCESS) return EXIT_SUCCESS;
    std::cerr << argv[1] << ": " << cairo_status_to_string(status) << '\n';
    return EXIT_FAILURE;
}
