#pragma once

#include <cstdint>
#include <span>

/// The pictures and sounds compiled into the program. All of it lives as long as the program.
namespace assets {

using Bytes = std::span<const std::uint8_t>;

/// A PNG file with straight alpha. Each region's edge pixels are repeated one pixel outwards.
struct Atlas {
    Bytes png;
    int width, height;
};

/// Where an image lies, in pixels of its atlas.
struct Region {
    int atlas, x, y, width, height;
};

/// A module's images, as its manifest lists them.
struct Pictures {
    std::span<const Atlas> atlases;
    std::span<const Region> regions;  ///< by image index
};

Pictures gamePictures();
Pictures launcherPictures();

/// PNG files with straight alpha.
namespace shell {
Bytes title();
Bytes icon();
Bytes preloader_frame();
Bytes preloader_fill();
Bytes watch();
Bytes menu_sign();
Bytes button_continue();
Bytes button_exit();
Bytes button_music_on();
Bytes button_music_off();
Bytes button_sound_on();
Bytes button_sound_off();
Bytes advert_close();
}  // namespace shell

/// Ogg Vorbis files.
namespace sounds {
Bytes click();
Bytes cry_01();
Bytes cry_02();
Bytes cry_03();
Bytes cry_04();
Bytes cry_05();
Bytes revolver();
Bytes ricoshet_01();
Bytes ricoshet_02();
Bytes ricoshet_03();
Bytes ricoshet_04();
Bytes ricoshet_05();
Bytes music_1();
Bytes show_dialog();
}  // namespace sounds

}  // namespace assets
