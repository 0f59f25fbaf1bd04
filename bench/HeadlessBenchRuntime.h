#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/ManualClock.h"

// A runtime for a benchmark of the shipped content: a manual clock, a fresh data folder of the
// given name under the temporary folder and the null render device.
struct HeadlessBenchRuntime {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::RenderSystem* render = nullptr;

    explicit HeadlessBenchRuntime(const std::string& dataFolderName) {
        setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
        const auto folder = std::filesystem::temp_directory_path() / dataFolderName;
        std::filesystem::remove_all(folder);
        Engine::RuntimeOptions options;
        options.clock = clock;
        options.persistentDataPath = folder;
        options.contentPath = STONEWAKE_CONTENT_DIR;
        runtime = std::make_unique<Engine::Runtime>(options);
        render = &Engine::RenderSystem::Install(*runtime, std::make_shared<Engine::NullRenderDevice>());
    }
};
