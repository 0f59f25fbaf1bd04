#include "shell/init/InitModuleCatalog.h"

namespace Velmora::BlockGame {

void InitModuleCatalog::Register(std::string moduleName, Reader reader) { readers[std::move(moduleName)] = std::move(reader); }

bool InitModuleCatalog::Contains(std::string_view moduleName) const { return readers.find(moduleName) != readers.end(); }

std::shared_ptr<InitModule> InitModuleCatalog::Read(const Engine::ContentNode& module, Engine::ContentLoader& content) const {
    const std::string name = module.Required<std::string>("module");
    const auto found = readers.find(name);
    if (found == readers.end()) module.Fail("module", "unknown start-up module \"" + name + "\"");
    return found->second(module, content);
}

}  // namespace Velmora::BlockGame
