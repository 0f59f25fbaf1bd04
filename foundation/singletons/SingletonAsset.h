#pragma once

#include "engine/content/DataAsset.h"
#include "engine/util/TypeName.h"
#include "foundation/logging/Debug.h"
#include "foundation/singletons/SingletonObjectHelper.h"

namespace Velmora::Core {

// Base of process-wide data assets; T is the derived class itself and declares its TypeFullName.
// An asset registers itself when it joins the loaded assets (Engine::Resources); a second one
// of the same type is dropped with an error. Instance() only ever finds an asset that is already
// loaded: it never makes one. Derived classes hook in through OnCreated (calling the base's) and
// OnTeardown.
template <class T>
class SingletonAsset : public Engine::DataAsset {
public:
    ~SingletonAsset() override {
        if (T* self = dynamic_cast<T*>(this)) SingletonObjectHelper<T>::Unregister(*self);
    }

    // The one loaded T, or null (logged) when none is loaded.
    static T* Instance() { return SingletonObjectHelper<T>::Instance(); }
    static T* GetInstance() { return Instance(); }

    void OnAssetCreated() final { OnCreated(); }

protected:
    virtual void OnCreated() {
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) {
            Debug::LogErrorFormat("[Singleton] The asset \"{0}\" derives from SingletonAsset<{1}> but is not a {1}; "
                                  "declare it as SingletonAsset<its own class>.",
                                  Name(), Engine::FullTypeName<T>());
            return;
        }
        SingletonObjectHelper<T>::Register(*self);
    }
    virtual void OnTeardown() {}
};

}  // namespace Velmora::Core
