#include "shell/init/modules/HapticInitModule.h"

#include "shell/haptics/Haptic.h"

namespace Velmora::BlockGame {

HapticInitModule HapticInitModule::FromContent(const Engine::ContentNode& node) {
    HapticInitModule module;
    module.verboseLogging = node.Optional<bool>("verboseLogging", module.verboseLogging);
    return module;
}

void HapticInitModule::CreateComponent() {
    if (verboseLogging) Haptic::EnableVerboseLogging();
    Haptic::Init();
}

}  // namespace Velmora::BlockGame
