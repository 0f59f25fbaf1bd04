#pragma once

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// "Initializer Settings": the scene loader's manual mode and the system-message panel, a copy of
// its template placed under the Initializer.
class InitializerInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Initializer Settings";

    bool manualControlMode = false;
    // An inactive template object; empty when none is linked.
    Engine::Ref<Engine::Object> systemMessagesTemplate;

    // "systemMessagesTemplate" names the panel's content file (or is absent); the template is
    // built here, so this runs while the first scene is built.
    static InitializerInitModule FromContent(const Engine::ContentNode& node, Engine::ContentLoader& content);

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
};

}  // namespace Velmora::BlockGame
