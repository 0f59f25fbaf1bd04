#pragma once

#include <memory>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/util/TypeName.h"
#include "foundation/singletons/IResourceAssetSingletonLoaded.h"

namespace Velmora::Core {

// A data asset found by its type: the resource at T's short type name ("resources/<Name>.json",
// read with T::FromContent), else the first loaded asset of type T. Nothing is created when
// neither exists. The found asset is kept for the running engine; one implementing
// IResourceAssetSingletonLoaded is told when it is found. Main thread.
template <class T>
class ResourceAssetSingleton : public Engine::DataAsset {
public:
    static T* Instance() {
        Holder& holder = Engine::Runtime::Current().GetService<Holder>();
        if (!holder.instance) holder.instance = GetOrCreateInstance();
        return holder.instance.get();
    }

    static std::shared_ptr<T> GetOrCreateInstance() {
        Engine::Resources& resources = Engine::Resources::Current();
        std::shared_ptr<T> found = resources.Load<T>(std::string(Engine::ShortTypeName<T>()));
        if (!found) found = resources.FindFirstOfType<T>();
        if (auto* hook = dynamic_cast<IResourceAssetSingletonLoaded*>(found.get())) hook->OnLoaded();
        return found;
    }

private:
    struct Holder {
        explicit Holder(Engine::Runtime&) {}
        std::shared_ptr<T> instance;
    };
};

}  // namespace Velmora::Core
