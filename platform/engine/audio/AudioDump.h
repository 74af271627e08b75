#pragma once

#include <string>

namespace engine {

class Engine;

// The sound part of the screen dump: what every audio source of an active object would play,
// in creation order, under "[audio]":
//
//   [audio]
//   audio AudioManager Music "Music/MainMenu" playing volume 0.3 loop
//   audio AudioManager Effects "UI/Beep" stopped volume 1 muted
//   audio One shot audio "Hit" playing volume 0.5 at (1, 2, 0)
//
// Each line: the object's path, the mixer group when it has one, the clip, playing, paused or
// stopped (a clip played to its end is stopped), the volume, then muted, loop, the pitch when it
// is not 1 and the world position of a positional source. Empty when there is no source.
std::string AudioDump(const Engine& engine);

}  // namespace engine
