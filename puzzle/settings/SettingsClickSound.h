#pragma once

namespace Velmora::BlockGame {

// The click every settings row and button plays: the button sound at full volume and pitch.
struct SettingsClickSound {
    static void Play();
};

}  // namespace Velmora::BlockGame
