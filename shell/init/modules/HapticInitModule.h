#pragma once

#include "engine/content/ContentNode.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// "Haptic": the vibration switch and back end. Runs after "Save Controller".
class HapticInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Haptic";

    bool verboseLogging = false;

    static HapticInitModule FromContent(const Engine::ContentNode& node);

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
};

}  // namespace Velmora::BlockGame
