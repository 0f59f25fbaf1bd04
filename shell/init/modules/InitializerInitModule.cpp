#include "shell/init/modules/InitializerInitModule.h"

#include <string>

#include "foundation/logging/Debug.h"
#include "shell/init/Initializer.h"
#include "shell/init/loading/GameLoading.h"
#include "shell/ui/SystemMessage.h"
#include "shell/ui/SystemMessageTemplate.h"

namespace Velmora::BlockGame {

InitializerInitModule InitializerInitModule::FromContent(const Engine::ContentNode& node, Engine::ContentLoader& content) {
    InitializerInitModule module;
    module.manualControlMode = node.Optional<bool>("manualControlMode", module.manualControlMode);
    if (node.Has("systemMessagesTemplate")) {
        module.systemMessagesTemplate = &SystemMessageTemplate::Build(content.Load(node.Required<std::string>("systemMessagesTemplate")));
    }
    return module;
}

void InitializerInitModule::CreateComponent() {
    if (manualControlMode) GameLoading::EnableManualControlMode();
    Engine::Object* panelTemplate = systemMessagesTemplate.Get();
    if (panelTemplate == nullptr) {
        Debug::LogWarning("[Initializer]: The system messages template isn't linked. This may affect the user experience.");
        return;
    }
    if (panelTemplate->GetComponent<SystemMessage>() == nullptr) {
        Debug::LogError("[Initializer]: The linked system messages template doesn't have the SystemMessage component!");
        return;
    }
    Engine::Object& panel = Engine::Object::Instantiate(*panelTemplate, Initializer::Transform());
    panel.SetName(panelTemplate->Name());
    panel.SetActive(true);
}

}  // namespace Velmora::BlockGame
