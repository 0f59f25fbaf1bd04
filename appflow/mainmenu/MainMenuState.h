#pragma once

#include <memory>
#include <string_view>

#include "appflow/statesmanager/QVState.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/di/DiContainer.h"

namespace Velmora::MainMenu {

// The last application state: entering it starts loading "Menu" beside the boot scene; nothing
// leaves it, and every later scene change goes through SceneLoader. Main thread.
class MainMenuState final : public StatesManager::QVState {
public:
    static constexpr std::string_view TypeFullName = "Velmora.MainMenu.MainMenuState";

    explicit MainMenuState(Engine::Ref<StatesManager::QVStatesManager> statesManager);
    static std::shared_ptr<MainMenuState> Create(Engine::DiContainer& container);

protected:
    Engine::Task<void> OnStateEnter() override;
};

}  // namespace Velmora::MainMenu
