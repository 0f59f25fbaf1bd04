#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/time/IClock.h"

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path persistentDataPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Null means the real clock.
    std::shared_ptr<IClock> clock;
};

}  // namespace Engine
