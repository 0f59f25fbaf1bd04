#include "shell/init/modules/SaveInitModule.h"

#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

SaveInitModule SaveInitModule::FromContent(const Engine::ContentNode& node) {
    SaveInitModule module;
    module.autoSaveDelay = node.Optional<float>("autoSaveDelay", module.autoSaveDelay);
    module.cleanSaveStart = node.Optional<bool>("cleanSaveStart", module.cleanSaveStart);
    return module;
}

void SaveInitModule::CreateComponent() { SaveController::Init(autoSaveDelay, cleanSaveStart, -1.0f); }

}  // namespace Velmora::BlockGame
