#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Stonewake::Scenes {

// The settings page's own pictures: the switch of a toggle row on and off, and the gear of the
// buttons that open the page. Drawn once per process on first use, from fixed arithmetic, so
// screenshots are stable. Main thread.
struct SettingsArt {
    std::shared_ptr<Engine::Sprite> switchOn;
    std::shared_ptr<Engine::Sprite> switchOff;
    std::shared_ptr<Engine::Sprite> gear;

    static const SettingsArt& Get();

private:
    SettingsArt();
};

}  // namespace Stonewake::Scenes
