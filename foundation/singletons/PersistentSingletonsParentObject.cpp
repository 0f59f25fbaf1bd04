#include "foundation/singletons/PersistentSingletonsParentObject.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Core {

namespace {
// A Ref reads as empty once the root is destroyed, also when its runtime has gone away.
Engine::Ref<Engine::Object> root;
}  // namespace

Engine::Object& PersistentSingletonsParentObject::RootObject() {
    if (!root) {
        Engine::Object& created = Engine::Object::Create(std::string(RootName));
        created.KeepAcrossSceneLoads();
        root = Engine::Ref<Engine::Object>(created);
    }
    return *root;
}

void PersistentSingletonsParentObject::Adopt(Engine::Object& object) {
    Engine::Object& parent = RootObject();
    if (&object == &parent || object.GetTransform().Parent() == &parent.GetTransform()) return;
    object.GetTransform().SetParent(&parent.GetTransform());
}

}  // namespace Velmora::Core
