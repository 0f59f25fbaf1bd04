#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2Int.h"

namespace Velmora::BlockGame {

// Keeps a page canvas fitted to a window whose size changes while it shows (a desktop window
// resized or maximised): it applies UIUtils::MatchSize to the canvas scaler on its object and
// refreshes the safe area whenever the screen size differs from the last one it saw. Main thread.
class ScreenFitter final : public Engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    void Fit();

    Engine::Vector2Int lastScreenSize{};
};

}  // namespace Velmora::BlockGame
