/*
 * Builds the pause menu's buttons as clips with one picture per frame, stopped on the frame to
 * show. A click or the first arrival on the stage reaches the virtual handlers, so each button
 * overrides just what differs.
 */
#include "shell/_dialog_menu/buttons.h"

#include "assets/embedded.h"
#include "shell/pictures.h"

namespace shell::dialog_menu {

namespace art = assets::shell;

ButtonExit::ButtonExit(const Root& menu) : ButtonExit(menu, {art::button_exit()}) {}

ButtonExit::ButtonExit(const Root& menu, std::initializer_list<platform::Bytes> pictures)
    : TimelineClip(static_cast<int>(pictures.size())),
      main(menu),
      clicks_(clicked.connect([this] { onClick(); })),
      arrival_(DisplayObject::addedToStage.connect([this] { addedToStage(); })) {
    stop();
    int frame = 0;
    for (const platform::Bytes file : pictures)
        place(++frame, [file] { return centredPicture(file); });
}

ButtonContinue::ButtonContinue(const Root& menu) : ButtonExit(menu, {art::button_continue()}) {}

ButtonMusic::ButtonMusic(const Root& menu)
    : ButtonExit(menu, {art::button_music_on(), art::button_music_off()}) {}

void ButtonMusic::addedToStage() {
    ButtonExit::addedToStage();
    // The frame is the only state kept here, so it must start from the host's setting.
    setToggled(!getSetting());
}

void ButtonMusic::onClick() {
    setToggled(!isToggled());
    // Reads the frame just flipped: from on, frame 2 shows and false is sent.
    setSetting(!isToggled());
}

ButtonSound::ButtonSound(const Root& menu)
    : ButtonMusic(menu, {art::button_sound_on(), art::button_sound_off()}) {}

}  // namespace shell::dialog_menu
