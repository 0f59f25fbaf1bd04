#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/DataAsset.h"

namespace Engine {

class Runtime;

// The data assets of a runtime: assets added by code, and assets loaded by path from the content
// file "resources/<path>.json", read once with T::FromContent(const ContentNode&). Assets stay
// until the runtime ends or Remove drops one. Main thread.
class Resources {
public:
    static constexpr std::string_view Folder = "resources/";

    explicit Resources(Runtime&) {}

    static Resources& Current();

    // Adds an asset (once) and runs its OnAssetCreated.
    void Add(const std::shared_ptr<DataAsset>& asset);
    void Remove(const DataAsset& asset);

    // The asset at that path, loaded on first use; null when no content file is there. A file
    // that does not read as a T throws ContentError naming it.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        if (const auto known = byPath.find(path); known != byPath.end()) return std::dynamic_pointer_cast<T>(known->second.lock());
        ContentLoader loader;
        const std::string file = std::string(Folder) + path + ".json";
        if (!loader.Exists(file)) return nullptr;
        std::shared_ptr<T> asset = T::FromContent(loader.Load(file));
        if (!asset) return nullptr;
        if (asset->Name().empty()) asset->SetName(path);
        byPath[path] = asset;
        Add(asset);
        return asset;
    }

    // Every asset held that is a T, in the order they joined.
    template <class T>
    std::vector<T*> FindObjectsOfTypeAll() const {
        std::vector<T*> found;
        for (const auto& asset : assets) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
        }
        return found;
    }

    // The asset held under that name (an asset loaded by path is named after it), or null.
    std::shared_ptr<DataAsset> Find(std::string_view name) const {
        for (const auto& asset : assets) {
            if (asset->Name() == name) return asset;
        }
        return nullptr;
    }

    // The first asset held that is a T, or null.
    template <class T>
    std::shared_ptr<T> FindFirstOfType() const {
        for (const auto& asset : assets) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<DataAsset>> assets;
    std::map<std::string, std::weak_ptr<DataAsset>, std::less<>> byPath;
};

}  // namespace Engine
