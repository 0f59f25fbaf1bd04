#pragma once

#include <cstddef>

namespace Engine {
class Component;
class Object;
}  // namespace Engine

namespace Velmora {

// The engine object a log line is about, or none. It only holds the pointer; the object's name
// is read when the line is written, on the main thread, so pass a context only from there.
class LogContext {
public:
    LogContext() = default;
    LogContext(std::nullptr_t) {}
    LogContext(const Engine::Object* object_) : object(object_) {}
    LogContext(const Engine::Object& object_) : object(&object_) {}
    LogContext(const Engine::Component* component);
    LogContext(const Engine::Component& component) : LogContext(&component) {}

    const Engine::Object* Object() const { return object; }

private:
    const Engine::Object* object = nullptr;
};

}  // namespace Velmora
