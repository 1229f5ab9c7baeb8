/*
 * Lets the launcher name a scene without seeing its layout. A function takes a clip by reference
 * and puts pictures and child clips on its frames, while S_GameImage adds nothing.
 * LauncherModule::createRoot hands S_Model to the root, and S_Model places the Launcher clip that
 * carries the screen's controls.
 */
#pragma once

#include "core/display/clip.h"

/// The scene descriptions: what each frame of each scene class holds, and where.
namespace launcher::Structure {

// The root and the start screen (structure_screen.cpp).
void S_Model(core::Clip& clip);
void S_Launcher(core::Clip& clip);
void S_LauncherBg(core::Clip& clip);
void S_GameImage(core::Clip& clip);
void S_CatalogGames(core::Clip& clip);
void S_CatalogFreeItem(core::Clip& clip);
void S_InfoPlayer1(core::Clip& clip);
void S_InfoPlayer2(core::Clip& clip);
void S_Shading(core::Clip& clip);
void S_Shadow(core::Clip& clip);

// Numbers (structure_screen.cpp).
void S_ItemNumber1(core::Clip& clip);
void S_ItemNumber2(core::Clip& clip);
// Delegates to S_ItemNumber1, so a change to that scene also shows in the online dialog.
void S_PlayerLevel(core::Clip& clip);
// Delegates to S_ItemNumber2 in the same way.
void S_OpponentLevel(core::Clip& clip);
void S_BlueNumberSet(core::Clip& clip);
void S_RedNumberSet(core::Clip& clip);

// Buttons (structure_buttons.cpp).
void S_ButtonPlay(core::Clip& clip);
void S_ButtonSound(core::Clip& clip);
void S_ButtonMusic(core::Clip& clip);
void S_ButtonLike(core::Clip& clip);
void S_ButtonAbout(core::Clip& clip);
void S_ButtonStars(core::Clip& clip);
void S_ButtonPlayerVsAi(core::Clip& clip);
void S_ButtonPlayerVsPlayer(core::Clip& clip);
// Uses the same picture and offset as S_ButtonPlay; the online dialog sets the smaller size when
// it places the button.
void S_ButtonOnlinePlay(core::Clip& clip);
void S_ButtonAiEasy(core::Clip& clip);
void S_ButtonAiNormal(core::Clip& clip);
void S_ButtonAiHard(core::Clip& clip);
void S_ButtonClose(core::Clip& clip);

// Dialogs (structure_dialogs.cpp).
void S_DialogBG(core::Clip& clip);
void S_DialogOpponents(core::Clip& clip);
void S_DialogOnline(core::Clip& clip);
void S_DialogChoiceAI(core::Clip& clip);
void S_DialogSponsorship(core::Clip& clip);
void S_DialogStars(core::Clip& clip);
void S_PlayerIcon(core::Clip& clip);
void S_DialogOnlineAvatars(core::Clip& clip);
void S_StarsBar(core::Clip& clip);

}  // namespace launcher::Structure
