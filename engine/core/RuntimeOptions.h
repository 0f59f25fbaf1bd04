#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/time/IClock.h"

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path persistentDataPath;
    // The authored content folder; the player and the tests say where theirs is.
    std::filesystem::path contentPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Null means the real clock.
    std::shared_ptr<IClock> clock;
};

}  // namespace Engine
