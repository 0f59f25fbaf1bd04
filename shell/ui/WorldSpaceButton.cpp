#include "shell/ui/WorldSpaceButton.h"

#include "engine/core/Object.h"
#include "shell/ui/WorldSpaceRaycaster.h"

namespace Velmora::BlockGame {

void WorldSpaceButton::Awake() {
    if (!button) button = GetObject().GetComponent<Engine::Button>();
    if (!boxCollider) boxCollider = GetObject().GetComponent<Engine::BoxCollider2D>();
    isInitialized = button && boxCollider;
}

void WorldSpaceButton::OnEnable() { WorldSpaceRaycaster::Register(*this); }

void WorldSpaceButton::OnDisable() { WorldSpaceRaycaster::Unregister(*this); }

}  // namespace Velmora::BlockGame
