#pragma once

namespace Velmora::Core {

// Plain pointer tests: unlike an Engine::Ref, a pointer to a destroyed object is not null here.
class ObjectExtensions {
public:
    template <class T>
    static bool IsNull(const T* object) {
        return object == nullptr;
    }
    template <class T>
    static bool IsNotNull(const T* object) {
        return object != nullptr;
    }
};

}  // namespace Velmora::Core
