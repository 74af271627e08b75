#pragma once

#include <string>

namespace engine {

class Engine;
class UiDriver;

// A text picture of what is on screen, for scripts, tests and a person at a terminal:
//
//   scene: MainMenu
//   screen: ShopScreen (index 2)
//   dialogs: MessageBoxPopup, YesNoPopup (closing)
//   [scene]
//   text Canvas/Title "Shop"
//   button Canvas/Back input
//   [dialog 1: MessageBoxPopup]
//   text PopupManager/Canvas/MessageBoxPopup(Clone)/Caption "Not enough gems"
//   button PopupManager/Canvas/MessageBoxPopup(Clone)/Button no-input
//
// Only visible elements are listed: active in the hierarchy, enabled, and not faded out by their
// canvas groups. Each dialog's elements come under the dialog, bottom dialog first; the rest
// under [scene] (the active scene's, then the persistent objects'). Texts are quoted, with
// backslash escapes for quotes, backslashes and line breaks. When any audio source exists, an
// [audio] part follows with what each would play (audio/AudioDump.h).
std::string ScreenDump(const UiDriver& driver, Engine& engine);

}  // namespace engine
