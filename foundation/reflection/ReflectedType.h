#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Velmora::Core {

// What a type declares for look-up by name at run time: the stand-in for run-time type
// information, filled by the type's own registration (ReflectionHelper::RegisterType).
// Targets and values travel as std::any; a target is a pointer to the object (empty for
// statics), and an argument list is a vector of std::any.
struct ReflectedMethod {
    std::string Name;
    bool IsStatic = false;
    bool IsPublic = true;
    // Marker attributes on the method's own declaration.
    std::vector<std::type_index> Attributes;
    std::vector<std::any> AttributeValues;
    std::function<std::any(const std::any& target, const std::vector<std::any>& arguments)> Call;
};

struct ReflectedProperty {
    std::string Name;
    bool IsStatic = false;
    bool IsPublic = true;
    std::function<std::any(const std::any& target)> Get;
};

struct ReflectedEvent {
    std::string Name;
    // Adds or removes a handler that calls the given method on the given target.
    std::function<void(const std::any& publisher, const std::function<void()>& handler, const std::string& key)> Add;
    std::function<void(const std::any& publisher, const std::string& key)> Remove;
};

struct ReflectedType {
    std::string FullName;
    // The module that declares the type ("assembly"); types are scanned module by module.
    std::string Module;
    std::vector<ReflectedMethod> Methods;
    std::vector<ReflectedProperty> Properties;
    std::vector<ReflectedEvent> Events;
    // Marker attributes of the type, those of its bases included.
    std::vector<std::type_index> Attributes;

    std::string ShortName() const {
        const size_t dot = FullName.rfind('.');
        return dot == std::string::npos ? FullName : FullName.substr(dot + 1);
    }
    const ReflectedMethod* FindMethod(const std::string& name) const {
        for (const ReflectedMethod& method : Methods) {
            if (method.Name == name) return &method;
        }
        return nullptr;
    }
};

}  // namespace Velmora::Core
