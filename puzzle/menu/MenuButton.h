#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// A button of the game scene that leads back to the menu: a button sound, the overlay without its
// loading animation, a forced save, the board unloaded and "Menu" loaded. It removes its object in
// a build without a "Menu" scene. Only the first press in a scene starts the road. Main thread.
class MenuButton final : public Engine::Component {
public:
    static constexpr float OverlayDuration = 0.3f;

    void Awake() override;
    void OnDestroy() override;

    void OnButtonClicked();

private:
    Engine::Ref<Engine::Button> button;
};

}  // namespace Velmora::BlockGame
