#include "engine/content/Resources.h"

#include "engine/core/Runtime.h"

namespace Engine {

Resources& Resources::Current() { return Runtime::Current().GetService<Resources>(); }

void Resources::Add(const std::shared_ptr<DataAsset>& asset) {
    if (!asset || std::find(assets.begin(), assets.end(), asset) != assets.end()) return;
    assets.push_back(asset);
    asset->OnAssetCreated();
}

void Resources::Remove(const DataAsset& asset) {
    std::erase_if(assets, [&asset](const std::shared_ptr<DataAsset>& held) { return held.get() == &asset; });
}

}  // namespace Engine
