#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/reflection/SignalArgumentName.h"
#include "foundation/reflection/SignalTarget.h"

namespace Velmora::Core {

// A list of (object, method name) targets invoked by name through the engine's message table,
// with no argument or with one of the type named by ArgType(). Targets whose object is gone stay
// listed and are passed over. Changes made while an invoke walks the list wait until the walk
// is over: removals are applied at the start of the next invoke, add or removal outside a walk,
// and a target added during a walk joins the list after it. Main thread.
class Signal {
public:
    Signal() = default;

    void Invoke();
    void Invoke(const std::any& value);

    // The same pair may be added more than once.
    void AddTarget(Engine::Object* targetObject, const std::string& method);
    void RemoveTarget(Engine::Object* targetObject, const std::string& method);
    void RemoveTarget(Engine::Object* targetObject);
    void RemoveAllTargets();

    const std::vector<SignalTarget>& Targets() const { return targets; }
    const std::string& ArgType() const { return argType; }

    // A signal whose targets take an argument of the named type; none for an empty name.
    static Signal Create(std::string_view argumentTypeFullName);
    static Signal CreateVoid() { return Create({}); }
    template <class T>
    static Signal Create() {
        return Create(SignalArgumentName<T>::Value);
    }

    // When true, AddTarget refuses a method that no component of the object declares for this
    // signal's argument, as an editor would; a device adds without checking.
    static void SetCheckTargets(bool check) { checkTargets = check; }

private:
    void Walk(const std::any* value);
    void ApplyDeferredRemovals();
    void ApplyDeferredAdditions();
    void Remove(Engine::Object* targetObject, const std::string* method);

    std::vector<SignalTarget> targets;
    std::string argType;
    // How many walks are running: an invoke may be reached again from inside a delivery.
    int invokeGuard = 0;
    std::vector<int> indicesToRemove;
    std::vector<SignalTarget> targetsToAdd;

    static inline bool checkTargets = false;
};

}  // namespace Velmora::Core
