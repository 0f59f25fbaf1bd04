#include "platform/java/JavaMethodTable.h"

#include <fmt/format.h>

namespace Engine::Platform {

void JavaMethodTable::On(std::string method, Handler handler) {
    std::lock_guard lock(mutex);
    handlers[std::move(method)] = std::move(handler);
}

void JavaMethodTable::SetField(std::string name, JavaValue value) {
    std::lock_guard lock(mutex);
    fields[std::move(name)] = std::move(value);
}

JavaResult JavaMethodTable::Invoke(std::string_view ownerName, std::string_view method, const JavaArgs& args) {
    Handler handler;
    {
        std::lock_guard lock(mutex);
        calls.push_back({std::string(method), args});
        const auto found = handlers.find(method);
        if (found != handlers.end()) handler = found->second;
    }
    if (!handler) return JavaResult::Failed(JavaFailure::MemberNotFound, fmt::format("No method {}.{}", ownerName, method));
    try {
        return JavaResult::Success(handler(args));
    } catch (const JavaError& error) {
        return JavaResult::Failed(error.Failure(), error.what());
    }
}

JavaResult JavaMethodTable::Read(std::string_view ownerName, std::string_view field) const {
    std::lock_guard lock(mutex);
    const auto found = fields.find(field);
    if (found == fields.end())
        return JavaResult::Failed(JavaFailure::MemberNotFound, fmt::format("No field {}.{}", ownerName, field));
    return JavaResult::Success(found->second);
}

std::vector<JavaCall> JavaMethodTable::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

std::vector<JavaCall> JavaMethodTable::CallsOf(std::string_view method) const {
    std::lock_guard lock(mutex);
    std::vector<JavaCall> matching;
    for (const JavaCall& call : calls) {
        if (call.Method == method) matching.push_back(call);
    }
    return matching;
}

void JavaMethodTable::ClearCalls() {
    std::lock_guard lock(mutex);
    calls.clear();
}

}  // namespace Engine::Platform
