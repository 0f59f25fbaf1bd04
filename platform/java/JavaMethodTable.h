#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/IJavaObject.h"

namespace Engine::Platform {

// One call that reached a C++-implemented Java member.
struct JavaCall {
    std::string Method;
    JavaArgs Args;
};

// Methods and fields of a Java class or object implemented in C++: handlers by method name,
// field values by name, and a record of every call. A handler throws JavaError to act as a
// Java exception. Any thread; handlers run outside the table's lock, so they may call back in.
class JavaMethodTable {
public:
    using Handler = std::function<JavaValue(const JavaArgs&)>;

    // Replaces an earlier handler of the same name.
    void On(std::string method, Handler handler);
    void SetField(std::string name, JavaValue value);

    // Calls the handler (a method without one is MemberNotFound); ownerName goes into messages.
    JavaResult Invoke(std::string_view ownerName, std::string_view method, const JavaArgs& args);
    JavaResult Read(std::string_view ownerName, std::string_view field) const;

    std::vector<JavaCall> Calls() const;
    // The calls of one method, in order.
    std::vector<JavaCall> CallsOf(std::string_view method) const;
    void ClearCalls();

private:
    mutable std::mutex mutex;
    std::map<std::string, Handler, std::less<>> handlers;
    std::map<std::string, JavaValue, std::less<>> fields;
    std::vector<JavaCall> calls;
};

}  // namespace Engine::Platform
