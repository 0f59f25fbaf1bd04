#include "foundation/reflection/Signal.h"

#include <algorithm>
#include <functional>

#include "engine/messaging/MessageTable.h"

namespace Velmora::Core {

namespace {

bool AnyComponentDeclares(const Engine::Object& object, const std::string& method, const std::string& argType) {
    for (const auto& component : object.Components()) {
        if (Engine::MessageTable::Declares(*component, method, argType)) return true;
    }
    return false;
}

}  // namespace

Signal Signal::Create(std::string_view argumentTypeFullName) {
    Signal signal;
    signal.argType = std::string(argumentTypeFullName);
    return signal;
}

void Signal::Invoke() { Walk(nullptr); }

void Signal::Invoke(const std::any& value) { Walk(&value); }

void Signal::Walk(const std::any* value) {
    if (invokeGuard == 0) ApplyDeferredRemovals();
    // The guard is released however the walk ends, so a delivery that throws leaves the signal
    // usable: its deferred changes are applied by the next call, as after a normal walk.
    struct Guard {
        Signal& signal;
        explicit Guard(Signal& s) : signal(s) { ++signal.invokeGuard; }
        ~Guard() {
            if (--signal.invokeGuard == 0) signal.ApplyDeferredAdditions();
        }
    } guard(*this);
    // Only targets present when the walk began are called; the list cannot grow during it.
    const size_t count = targets.size();
    for (size_t index = 0; index < count; ++index) {
        Engine::Object* object = targets[index].targetObject.Get();
        if (object == nullptr) continue;
        // Copied: a delivery may not change the list, but the name must outlive the call anyway.
        const std::string method = targets[index].method;
        Engine::MessageTable::SendMessage(*object, method, value);
    }
}

void Signal::AddTarget(Engine::Object* targetObject, const std::string& method) {
    if (invokeGuard == 0) ApplyDeferredRemovals();
    if (checkTargets && (targetObject == nullptr || !AnyComponentDeclares(*targetObject, method, argType))) return;
    if (invokeGuard > 0) {
        targetsToAdd.emplace_back(targetObject, method);
        return;
    }
    targets.emplace_back(targetObject, method);
}

void Signal::RemoveTarget(Engine::Object* targetObject, const std::string& method) { Remove(targetObject, &method); }

void Signal::RemoveTarget(Engine::Object* targetObject) { Remove(targetObject, nullptr); }

void Signal::Remove(Engine::Object* targetObject, const std::string* method) {
    if (invokeGuard == 0) ApplyDeferredRemovals();
    for (int index = static_cast<int>(targets.size()) - 1; index >= 0; --index) {
        const SignalTarget& target = targets[static_cast<size_t>(index)];
        if (target.targetObject.Get() != targetObject) continue;
        if (method != nullptr && target.method != *method) continue;
        if (invokeGuard > 0) {
            indicesToRemove.push_back(index);
        } else {
            targets.erase(targets.begin() + index);
        }
    }
    // Targets added during this walk are not listed yet; a removal reaches them too.
    if (invokeGuard > 0) {
        std::erase_if(targetsToAdd, [&](const SignalTarget& target) {
            return target.targetObject.Get() == targetObject && (method == nullptr || target.method == *method);
        });
    }
}

void Signal::RemoveAllTargets() {
    if (invokeGuard == 0) {
        ApplyDeferredRemovals();
        targets.clear();
        return;
    }
    for (int index = 0; index < static_cast<int>(targets.size()); ++index) indicesToRemove.push_back(index);
    targetsToAdd.clear();
}

void Signal::ApplyDeferredRemovals() {
    if (indicesToRemove.empty()) return;
    // An index recorded twice (a target removed twice, or removed and then all removed) is
    // removed once, and never takes a neighbour with it.
    std::sort(indicesToRemove.begin(), indicesToRemove.end(), std::greater<>());
    indicesToRemove.erase(std::unique(indicesToRemove.begin(), indicesToRemove.end()), indicesToRemove.end());
    for (int index : indicesToRemove) {
        if (index >= 0 && index < static_cast<int>(targets.size())) targets.erase(targets.begin() + index);
    }
    indicesToRemove.clear();
}

void Signal::ApplyDeferredAdditions() {
    for (SignalTarget& target : targetsToAdd) targets.push_back(std::move(target));
    targetsToAdd.clear();
}

}  // namespace Velmora::Core
