#include "foundation/services/ServicesRegistererAsset.h"

#include <string>

#include "engine/content/Resources.h"
#include "foundation/services/IServiceImplementation.h"

namespace Velmora::Core {

std::shared_ptr<ServicesRegistererAsset> ServicesRegistererAsset::FromContent(const Engine::ContentNode& node) {
    auto asset = std::make_shared<ServicesRegistererAsset>();
    Engine::Resources& resources = Engine::Resources::Current();
    const std::vector<Engine::ContentNode> listed = node.Array("services");
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string name = listed[i].As<std::string>();
        std::shared_ptr<Engine::DataAsset> service = resources.Find(name);
        if (!service) node.Fail("services", "no loaded asset \"" + name + "\" (entry " + std::to_string(i) + ")");
        asset->services.push_back(std::move(service));
    }
    return asset;
}

void ServicesRegistererAsset::RegisterServices() {
    for (const std::shared_ptr<Engine::DataAsset>& service : services) {
        if (auto* implementation = dynamic_cast<IServiceImplementation*>(service.get())) implementation->SetSelfAsImplementation();
    }
}

}  // namespace Velmora::Core
