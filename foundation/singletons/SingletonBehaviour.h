#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/util/TypeName.h"
#include "foundation/logging/Debug.h"
#include "foundation/singletons/PersistentSingletonsParentObject.h"
#include "foundation/singletons/SingletonObjectHelper.h"

namespace Velmora::Core {

// Base of the foundation's process-wide components; T is the derived class itself and declares
// its TypeFullName. Instance() finds the one T in the loaded scenes or makes it on an object named
// after T under "PersistentSingletons"; a second T is destroyed; after the registered instance's
// quit hook Instance() answers null for good. Derived classes hook in through OnCreated,
// OnTeardown and OnQuit (calling the base's), not through the engine hooks they stand for.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* Instance() {
        static const bool supplierInstalled = (SingletonObjectHelper<T>::SetSupplier(&Create), true);
        (void)supplierInstalled;
        return SingletonObjectHelper<T>::Instance();
    }
    static T* GetInstance() { return Instance(); }

    // True parents the instance under the persistent root, so it survives scene loads.
    virtual bool KeepAcrossSceneLoads() const { return true; }

    void Awake() final { OnCreated(); }
    void OnDestroy() final {
        if (T* self = dynamic_cast<T*>(this)) SingletonObjectHelper<T>::Unregister(*self);
        OnTeardown();
    }
    void OnApplicationQuit() final { OnQuit(); }

protected:
    virtual void OnCreated() {
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) {
            Debug::LogErrorFormat("[Singleton] A component on \"{0}\" derives from SingletonBehaviour<{1}> but is not a {1}; "
                                  "declare it as SingletonBehaviour<its own class>.",
                                  GetObject().Name(), Engine::FullTypeName<T>());
            return;
        }
        SingletonObjectHelper<T>::Register(*self);
        // A duplicate that Register has just destroyed moves under the root as well.
        if (KeepAcrossSceneLoads()) PersistentSingletonsParentObject::Adopt(GetObject());
    }
    virtual void OnTeardown() {}
    virtual void OnQuit() {
        if (T* self = dynamic_cast<T*>(this)) SingletonObjectHelper<T>::SetApplicationIsQuitting(*self);
    }

private:
    static T* Create() {
        static_assert(std::is_base_of_v<SingletonBehaviour<T>, T>, "T must derive from SingletonBehaviour<T>");
        Engine::Object& object = Engine::Object::Create(std::string(Engine::ShortTypeName<T>()));
        T& component = object.AddComponent<T>();
        if (component.KeepAcrossSceneLoads()) PersistentSingletonsParentObject::Adopt(object);
        return &component;
    }
};

}  // namespace Velmora::Core
