#pragma once

#include <memory>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/content/DataAsset.h"
#include "foundation/services/IServicesRegisterer.h"

namespace Velmora::Core {

// A data asset listing service implementations that are data assets themselves, by the name of
// an asset already loaded (a resource is named after its path); RegisterServices asks each one that implements IServiceImplementation, in list
// order, to register itself. Nothing registers on its own. Main thread.
//     {"services": ["DesktopStore", "QuietAnalytics"]}
class ServicesRegistererAsset : public Engine::DataAsset, public IServicesRegisterer {
public:
    std::vector<std::shared_ptr<Engine::DataAsset>> services;

    // Finds every listed asset in Engine::Resources; an unknown name is a content error.
    static std::shared_ptr<ServicesRegistererAsset> FromContent(const Engine::ContentNode& node);

    void RegisterServices() override;
};

}  // namespace Velmora::Core
