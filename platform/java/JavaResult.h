#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/JavaError.h"
#include "platform/java/JavaValue.h"

namespace Engine::Platform {

// What a Java call gave back: a value (null for void methods) or a failure with its message.
// Callers either test Ok() and read Value(), or use the typed reads, which throw JavaError
// when the call failed or returned another type.
class [[nodiscard]] JavaResult {
public:
    static JavaResult Success(JavaValue value = {}) { return JavaResult(std::move(value)); }
    static JavaResult Failed(JavaFailure failure, std::string message) { return JavaResult(failure, std::move(message)); }

    bool Ok() const { return !failure.has_value(); }
    // Set only when the call failed.
    std::optional<JavaFailure> Failure() const { return failure; }
    const std::string& Error() const { return error; }
    const JavaValue& Value() const { return value; }

    // Throws JavaError when the call failed.
    void ThrowIfFailed() const;
    bool Bool() const { return Read<bool>(); }
    std::int32_t Int() const { return Read<std::int32_t>(); }
    std::int64_t Long() const { return Read<std::int64_t>(); }
    std::string String() const { return Read<std::string>(); }
    // A null result reads as an empty handle.
    JavaObject Object() const;

private:
    explicit JavaResult(JavaValue value_) : value(std::move(value_)) {}
    JavaResult(JavaFailure failure_, std::string message) : failure(failure_), error(std::move(message)) {}

    template <class T>
    T Read() const {
        ThrowIfFailed();
        if (const T* typed = value.TryGet<T>()) return *typed;
        ThrowWrongType(JavaValue(T{}).TypeName());
    }
    [[noreturn]] void ThrowWrongType(std::string_view wanted) const;

    JavaValue value;
    std::optional<JavaFailure> failure;
    std::string error;
};

}  // namespace Engine::Platform
