#pragma once

namespace Velmora::Core {

class CollectionExtensions {
public:
    // True for no collection or an empty one.
    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return collection == nullptr || collection->empty();
    }
};

}  // namespace Velmora::Core
