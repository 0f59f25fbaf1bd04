#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// Beside a button that opens the settings page: a click shows the page, then clicks. Main thread.
class SettingsPanelButton final : public Engine::Component {
public:
    Engine::Button* Button() const { return button.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnClick();

private:
    Engine::Ref<Engine::Button> button;
};

}  // namespace Velmora::BlockGame
