#pragma once

#include "engine/core/Component.h"

namespace Velmora::BlockGame {

// Marks a child of the settings column as a group of rows: the group counts toward the panel's
// height while at least one of its own rows is active.
class SettingsElementsGroup final : public Engine::Component {};

}  // namespace Velmora::BlockGame
