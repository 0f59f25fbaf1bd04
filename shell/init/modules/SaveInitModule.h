#pragma once

#include "engine/content/ContentNode.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// "Save Controller": loads the save store at start-up, before anything reads it.
class SaveInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Save Controller";

    // Seconds of game time between auto-saves; 0 or less for none.
    float autoSaveDelay = 0.0f;
    // Start with an empty store instead of the file (the file is replaced by the next write).
    bool cleanSaveStart = false;

    static SaveInitModule FromContent(const Engine::ContentNode& node);

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
};

}  // namespace Velmora::BlockGame
