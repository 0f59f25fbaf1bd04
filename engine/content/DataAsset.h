#pragma once

#include <string>

namespace Engine {

// Base of the content objects that live as assets rather than on scene objects (settings,
// databases, registerers). They are made from content and kept by Resources for the life of the
// runtime; OnAssetCreated runs once, on the main thread, when an asset joins them.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    virtual void OnAssetCreated() {}

private:
    std::string name;
};

}  // namespace Engine
