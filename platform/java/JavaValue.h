#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Platform {

class IJavaObject;

// A reference to a Java object (an instance, or a proxy that C++ implements). Copies share the
// object; the last copy going away releases it. An empty handle is Java's null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<IJavaObject> target_) : target(std::move(target_)) {}

    bool IsNull() const { return target == nullptr; }
    explicit operator bool() const { return target != nullptr; }
    IJavaObject* Get() const { return target.get(); }
    IJavaObject* operator->() const { return target.get(); }
    const std::shared_ptr<IJavaObject>& Shared() const { return target; }

    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.target == b.target; }

private:
    std::shared_ptr<IJavaObject> target;
};

// One argument or result of a Java call, in the Java type it crosses as. Constructors are
// explicit per type so that 80 (int) and std::int64_t{80} (long) stay distinct overloads.
class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaObject,
                                 std::vector<std::int64_t>, std::vector<std::int32_t>>;

    JavaValue() = default;
    JavaValue(bool value) : storage(value) {}
    JavaValue(std::int32_t value) : storage(value) {}
    JavaValue(std::int64_t value) : storage(value) {}
    JavaValue(float value) : storage(value) {}
    JavaValue(double value) : storage(value) {}
    JavaValue(const char* value) : storage(std::string(value)) {}
    JavaValue(std::string_view value) : storage(std::string(value)) {}
    JavaValue(std::string value) : storage(std::move(value)) {}
    JavaValue(JavaObject value) : storage(std::move(value)) {}
    JavaValue(std::vector<std::int64_t> value) : storage(std::move(value)) {}
    JavaValue(std::vector<std::int32_t> value) : storage(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage); }
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(storage);
    }
    // The value as T, or nullptr when it holds another type.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&storage);
    }
    const Storage& Raw() const { return storage; }
    // The Java type's name ("int", "long[]", "null" ...), for messages.
    std::string_view TypeName() const;

    friend bool operator==(const JavaValue& a, const JavaValue& b) { return a.storage == b.storage; }

private:
    Storage storage;
};

}  // namespace Engine::Platform
