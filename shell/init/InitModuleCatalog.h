#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// The module types that start-up content may list, by their name in content ("module"). A
// reader makes the module from its authored values; it may load further content (a sound list).
class InitModuleCatalog {
public:
    using Reader = std::function<std::shared_ptr<InitModule>(const Engine::ContentNode& module, Engine::ContentLoader& content)>;

    void Register(std::string moduleName, Reader reader);
    bool Contains(std::string_view moduleName) const;
    // Throws ContentError naming the field for an unknown module name or a bad value.
    std::shared_ptr<InitModule> Read(const Engine::ContentNode& module, Engine::ContentLoader& content) const;

private:
    std::map<std::string, Reader, std::less<>> readers;
};

}  // namespace Velmora::BlockGame
