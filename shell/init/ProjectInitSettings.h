#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "shell/init/InitModule.h"
#include "shell/init/InitModuleCatalog.h"

namespace Velmora::BlockGame {

// The start-up settings asset: the modules to run, in their authored order. An entry may be
// empty (null in content); it is skipped.
class ProjectInitSettings {
public:
    static constexpr std::string_view ContentFile = "init/ProjectInitSettings.json";

    explicit ProjectInitSettings(std::vector<std::shared_ptr<InitModule>> modules_) : modules(std::move(modules_)) {}

    // The asset from content; throws ContentError naming the file and field.
    static std::shared_ptr<ProjectInitSettings> Load(Engine::ContentLoader& content, const InitModuleCatalog& catalog,
                                                     std::string_view file = ContentFile);

    const std::vector<std::shared_ptr<InitModule>>& Modules() const { return modules; }

    // Runs every module once, in order. A module that throws is logged with its name and the
    // next one still runs, so one broken service never keeps the others from starting.
    void Init();

    // The first module that is a T, or null.
    template <class T>
    T* GetModule() const {
        for (const auto& module : modules) {
            if (auto* typed = dynamic_cast<T*>(module.get())) return typed;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<InitModule>> modules;
};

}  // namespace Velmora::BlockGame
