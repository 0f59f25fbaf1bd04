#include "shell/init/ProjectInitSettings.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"

namespace Velmora::BlockGame {

std::shared_ptr<ProjectInitSettings> ProjectInitSettings::Load(Engine::ContentLoader& content, const InitModuleCatalog& catalog,
                                                               std::string_view file) {
    const Engine::ContentNode root = content.Load(file);
    std::vector<std::shared_ptr<InitModule>> modules;
    for (const Engine::ContentNode& module : root.Array("modules")) {
        modules.push_back(module.Value().is_null() ? nullptr : catalog.Read(module, content));
    }
    return std::make_shared<ProjectInitSettings>(std::move(modules));
}

void ProjectInitSettings::Init() {
    for (const auto& module : modules) {
        if (!module) continue;
        Engine::Guarded([&] { module->CreateComponent(); }, [&](std::string_view what) {
            Engine::Log::Error("[Initializer]: Start-up module \"{}\" failed: {}", module->ModuleName(), what);
        });
    }
}

}  // namespace Velmora::BlockGame
