#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Velmora::Core {

// The root object "PersistentSingletons", kept across scene loads, under which the foundation's
// process-wide components live. Made on first use and made again if it was destroyed. Main thread.
class PersistentSingletonsParentObject {
public:
    static constexpr std::string_view RootName = "PersistentSingletons";

    static Engine::Object& RootObject();
    // Parents the object under the root; the root itself stays where it is.
    static void Adopt(Engine::Object& object);
};

}  // namespace Velmora::Core
