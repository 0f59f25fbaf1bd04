#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Platform {

// Why a Java call gave no value.
enum class JavaFailure {
    ClassNotFound,   // no such class on this device (always so on desktop)
    MemberNotFound,  // the class or object has no such method or field
    JavaException,   // the Java code threw
    WrongType,       // the value is not of the type the caller asked for
};

// A failed Java call, thrown by the typed reads of a JavaResult and by fakes that simulate a
// Java exception. The message names the class and member.
class JavaError : public std::runtime_error {
public:
    JavaError(JavaFailure failure_, const std::string& message) : std::runtime_error(message), failure(failure_) {}
    JavaFailure Failure() const { return failure; }

private:
    JavaFailure failure;
};

}  // namespace Engine::Platform
