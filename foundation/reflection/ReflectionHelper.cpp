#include "foundation/reflection/ReflectionHelper.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "foundation/logging/Debug.h"

namespace Velmora::Core {

namespace {

struct Registry {
    // Stable addresses: look-ups hand out pointers into it.
    std::deque<ReflectedType> types;
    std::vector<std::string> moduleOrder;
    std::map<std::string, const ReflectedType*> typesCache;
    std::map<std::string, const ReflectedType*> unknownNamespaceTypes;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Every declared type, module by module in declaration order, then type order.
std::vector<const ReflectedType*> InModuleOrder() {
    Registry& registry = State();
    std::vector<const ReflectedType*> ordered;
    for (const std::string& module : registry.moduleOrder) {
        for (const ReflectedType& type : registry.types) {
            if (type.Module == module) ordered.push_back(&type);
        }
    }
    return ordered;
}

// A key unique to one (target, method) pair, so the same handler can be removed again.
std::string HandlerKey(const std::string& targetClassName, const std::string& targetMethodName, const std::any& target) {
    const void* address = nullptr;
    if (const auto* pointer = std::any_cast<void*>(&target)) address = *pointer;
    return targetClassName + "." + targetMethodName + "@" + std::to_string(reinterpret_cast<uintptr_t>(address)) + ":" + target.type().name();
}

}  // namespace

void ReflectionHelper::RegisterType(ReflectedType type) {
    Registry& registry = State();
    if (std::find(registry.moduleOrder.begin(), registry.moduleOrder.end(), type.Module) == registry.moduleOrder.end())
        registry.moduleOrder.push_back(type.Module);
    registry.types.push_back(std::move(type));
}

const ReflectedType* ReflectionHelper::FindType(const std::string& typeName, bool unknownNamespace) {
    Registry& registry = State();
    const ReflectedType* result = nullptr;
    if (const auto cached = registry.typesCache.find(typeName); cached != registry.typesCache.end()) {
        result = cached->second;
    } else {
        for (const ReflectedType* type : InModuleOrder()) {
            if (type->FullName == typeName) {
                result = type;
                break;
            }
        }
        registry.typesCache[typeName] = result;
    }
    if (result == nullptr && unknownNamespace) {
        if (const auto cached = registry.unknownNamespaceTypes.find(typeName); cached != registry.unknownNamespaceTypes.end()) {
            result = cached->second;
        } else {
            // The first match within a module; a later module's match replaces an earlier one.
            std::string module;
            bool matchedInModule = false;
            for (const ReflectedType* type : InModuleOrder()) {
                if (type->Module != module) {
                    module = type->Module;
                    matchedInModule = false;
                }
                if (!matchedInModule && type->ShortName() == typeName) {
                    result = type;
                    matchedInModule = true;
                }
            }
            registry.unknownNamespaceTypes[typeName] = result;
        }
    }
    if (result == nullptr) Debug::Log("Reflection: Failed to find type " + typeName);
    return result;
}

std::vector<const ReflectedType*> ReflectionHelper::FindAllTypes(const std::string& typeName, bool unknownNamespace) {
    std::vector<const ReflectedType*> found;
    for (const ReflectedType* type : InModuleOrder()) {
        if ((unknownNamespace ? type->ShortName() : type->FullName) == typeName) found.push_back(type);
    }
    return found;
}

std::any ReflectionHelper::GetProperty(const std::string& classMame, const std::string& propertyName, const std::any& target) {
    try {
        const ReflectedType* type = FindType(classMame, false);
        if (type == nullptr) throw std::runtime_error("no such class");
        for (const ReflectedProperty& property : type->Properties) {
            if (property.Name == propertyName) return property.Get(target);
        }
        throw std::runtime_error("no such property");
    } catch (const std::exception& error) {
        Debug::Log("Reflection: Failed to get property " + classMame + "." + propertyName + ": " + error.what());
    }
    return {};
}

std::any ReflectionHelper::Invoke(const std::string& className, const std::string& methodName, const std::any& target,
                                  const std::vector<std::any>& arguments) {
    try {
        const ReflectedType* type = FindType(className, false);
        const ReflectedMethod* method = type != nullptr ? type->FindMethod(methodName) : nullptr;
        if (method == nullptr) throw std::runtime_error(type == nullptr ? "no such class" : "no such method");
        return method->Call(target, arguments);
    } catch (const std::exception& error) {
        Debug::Log("Reflection: Failed to call " + className + "." + methodName + ": " + error.what());
    }
    return {};
}

void ReflectionHelper::AddEventHandler(const std::string& publisherClassName, const std::string& publisherEventName,
                                       const std::any& publisher, const std::string& targetClassName, const std::string& targetMethodName,
                                       const std::any& target) {
    UpdateEventHandler(true, publisherClassName, publisherEventName, publisher, targetClassName, targetMethodName, target);
}

void ReflectionHelper::RemoveEventHandler(const std::string& publisherClassName, const std::string& publisherEventName,
                                          const std::any& publisher, const std::string& targetClassName, const std::string& targetMethodName,
                                          const std::any& target) {
    UpdateEventHandler(false, publisherClassName, publisherEventName, publisher, targetClassName, targetMethodName, target);
}

void ReflectionHelper::UpdateEventHandler(bool add, const std::string& publisherClassName, const std::string& publisherEventName,
                                          const std::any& publisher, const std::string& targetClassName,
                                          const std::string& targetMethodName, const std::any& target) {
    try {
        const ReflectedType* publisherType = FindType(publisherClassName, false);
        const ReflectedType* targetType = FindType(targetClassName, false);
        const ReflectedMethod* method = targetType != nullptr ? targetType->FindMethod(targetMethodName) : nullptr;
        const ReflectedEvent* event = nullptr;
        if (publisherType != nullptr) {
            for (const ReflectedEvent& candidate : publisherType->Events) {
                if (candidate.Name == publisherEventName) event = &candidate;
            }
        }
        if (event == nullptr || method == nullptr) throw std::runtime_error("no such event or method");
        const std::string key = HandlerKey(targetClassName, targetMethodName, target);
        if (add) {
            auto call = method->Call;
            event->Add(publisher, [call, target] { call(target, {}); }, key);
        } else {
            event->Remove(publisher, key);
        }
    } catch (const std::exception& error) {
        // A failed addition ends without effect; only a failed removal is reported.
        if (!add) Debug::Log("Reflection: Failed to remove handler " + publisherClassName + "." + publisherEventName + ": " + error.what());
    }
}

std::vector<const ReflectedMethod*> ReflectionHelper::MethodsWith(std::type_index attribute) {
    std::vector<const ReflectedMethod*> found;
    for (const ReflectedType* type : InModuleOrder()) {
        for (const ReflectedMethod& method : type->Methods) {
            // Only static methods that are not public are scanned, as marked start-up hooks are.
            if (!method.IsStatic || method.IsPublic) continue;
            if (std::find(method.Attributes.begin(), method.Attributes.end(), attribute) != method.Attributes.end()) found.push_back(&method);
        }
    }
    return found;
}

std::vector<const ReflectedType*> ReflectionHelper::TypesWith(std::type_index attribute) {
    std::vector<const ReflectedType*> found;
    for (const ReflectedType* type : InModuleOrder()) {
        if (std::find(type->Attributes.begin(), type->Attributes.end(), attribute) != type->Attributes.end()) found.push_back(type);
    }
    return found;
}

}  // namespace Velmora::Core
