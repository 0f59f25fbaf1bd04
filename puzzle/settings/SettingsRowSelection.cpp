#include "puzzle/settings/SettingsRowSelection.h"

#include "engine/core/Object.h"
#include "engine/ui/events/EventSystem.h"

namespace Velmora::BlockGame {

void SettingsRowSelection::Select(Engine::Button* button, bool selectButton) {
    if (button != nullptr && selectButton) button->Select();
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events == nullptr) return;
    events->SetSelectedGameObject(nullptr);
    if (button != nullptr) events->SetSelectedGameObject(&button->GetObject());
}

void SettingsRowSelection::Deselect() {
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

}  // namespace Velmora::BlockGame
