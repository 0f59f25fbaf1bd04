#include "shell/init/ShellInitModules.h"

#include "shell/init/modules/AudioInitModule.h"
#include "shell/init/modules/HapticInitModule.h"
#include "shell/init/modules/InitializerInitModule.h"
#include "shell/init/modules/SaveInitModule.h"
#include "shell/init/modules/ScreenSettings.h"
#include "shell/init/modules/TweenInitModule.h"

namespace Velmora::BlockGame {

namespace {

// A reader for a module whose values need nothing but its own node.
template <class Module>
InitModuleCatalog::Reader Plain() {
    return [](const Engine::ContentNode& node, Engine::ContentLoader&) {
        return std::make_shared<Module>(Module::FromContent(node));
    };
}

}  // namespace

void AddShellInitModules(InitModuleCatalog& catalog) {
    catalog.Register(std::string(InitializerInitModule::Name), [](const Engine::ContentNode& node, Engine::ContentLoader& content) {
        return std::make_shared<InitializerInitModule>(InitializerInitModule::FromContent(node, content));
    });
    catalog.Register(std::string(SaveInitModule::Name), Plain<SaveInitModule>());
    catalog.Register(std::string(TweenInitModule::Name), Plain<TweenInitModule>());
    catalog.Register(std::string(AudioInitModule::Name), [](const Engine::ContentNode& node, Engine::ContentLoader& content) {
        return std::make_shared<AudioInitModule>(AudioInitModule::FromContent(node, content));
    });
    catalog.Register(std::string(HapticInitModule::Name), Plain<HapticInitModule>());
    catalog.Register(std::string(ScreenSettings::Name), Plain<ScreenSettings>());
}

}  // namespace Velmora::BlockGame
