#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/reflection/ReflectedType.h"

namespace Velmora::Core {

// Types, properties, methods and events reached by name, over the registry of declared types.
// Failed look-ups answer null or empty and log through the debug facade; a type looked up once
// is cached for the process, found or not. Main thread.
class ReflectionHelper {
public:
    // Bit values: instance 4, static 8, public 16, non-public 32, inherited 64.
    static constexpr int GetMemberAllFlags = 124;
    static constexpr int GetInstanceMemberAllFlags = 116;
    static constexpr int GetStaticMemberAllFlags = 120;

    // Declares a type; modules are scanned in the order their first type was declared.
    static void RegisterType(ReflectedType type);

    static const ReflectedType* FindType(const std::string& typeName, bool unknownNamespace);
    static std::vector<const ReflectedType*> FindAllTypes(const std::string& typeName, bool unknownNamespace);
    // Null on any failure, which is logged.
    static std::any GetProperty(const std::string& classMame, const std::string& propertyName, const std::any& target);
    static std::any Invoke(const std::string& className, const std::string& methodName, const std::any& target,
                           const std::vector<std::any>& arguments);

    // A callable for the public method taking one TInput; throws std::invalid_argument naming
    // "target" or "methodName" when either is missing, and when no such method is declared.
    template <class TInput, class TOutput>
    static std::function<TOutput(TInput)> GetCompiledMethod(const std::any& target, const std::string& methodName, const std::string& className) {
        if (!target.has_value()) throw std::invalid_argument("target");
        if (methodName.empty()) throw std::invalid_argument("methodName");
        const ReflectedType* type = FindType(className, false);
        const ReflectedMethod* method = type != nullptr ? type->FindMethod(methodName) : nullptr;
        if (method == nullptr || !method->IsPublic) throw std::invalid_argument("methodName");
        auto call = method->Call;
        return [call, target](TInput input) { return std::any_cast<TOutput>(call(target, {std::any(std::move(input))})); };
    }

    // The static non-public methods declared with the marker, in module, type and method order.
    template <class TAttribute>
    static std::vector<const ReflectedMethod*> GetMethods() {
        return MethodsWith(typeid(TAttribute));
    }
    template <class TAttribute>
    static std::vector<std::pair<const ReflectedMethod*, TAttribute>> GetMethodsAndAttributes() {
        std::vector<std::pair<const ReflectedMethod*, TAttribute>> found;
        for (const ReflectedMethod* method : MethodsWith(typeid(TAttribute))) {
            for (size_t i = 0; i < method->Attributes.size(); ++i) {
                if (method->Attributes[i] == typeid(TAttribute) && i < method->AttributeValues.size())
                    found.emplace_back(method, std::any_cast<TAttribute>(method->AttributeValues[i]));
            }
        }
        return found;
    }
    template <class TAttribute>
    static std::vector<const ReflectedType*> GetTypesWithAttribute() {
        return TypesWith(typeid(TAttribute));
    }
    // An exception stops the walk and reaches the caller.
    template <class TAttribute>
    static void InvokeMethodsWithAttribute() {
        for (const ReflectedMethod* method : GetMethods<TAttribute>()) method->Call(std::any(), {});
    }

    static void AddEventHandler(const std::string& publisherClassName, const std::string& publisherEventName, const std::any& publisher,
                                const std::string& targetClassName, const std::string& targetMethodName, const std::any& target);
    static void RemoveEventHandler(const std::string& publisherClassName, const std::string& publisherEventName, const std::any& publisher,
                                   const std::string& targetClassName, const std::string& targetMethodName, const std::any& target);

private:
    static void UpdateEventHandler(bool add, const std::string& publisherClassName, const std::string& publisherEventName,
                                   const std::any& publisher, const std::string& targetClassName, const std::string& targetMethodName,
                                   const std::any& target);
    static std::vector<const ReflectedMethod*> MethodsWith(std::type_index attribute);
    static std::vector<const ReflectedType*> TypesWith(std::type_index attribute);
};

}  // namespace Velmora::Core
