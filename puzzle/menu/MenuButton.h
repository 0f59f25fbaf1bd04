#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// A button of the game scene that leads back to the menu: a button sound, the overlay without its
// loading animation, a forced save, the board unloaded and "Menu" loaded. It removes its object in
// a build without a "Menu" scene. Only the first road out of a scene starts (this one or an end
// window's). Main thread.
class MenuButton final : public Engine::Component {
public:
    static constexpr float OverlayDuration = 0.3f;

    void Awake() override;
    void OnDestroy() override;

    void OnButtonClicked();
    // The road itself, for any control of the game scene that leads back to the menu.
    static void ReturnToMenu();

private:
    Engine::Ref<Engine::Button> button;
};

}  // namespace Velmora::BlockGame
