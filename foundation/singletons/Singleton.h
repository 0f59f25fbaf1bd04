#pragma once

namespace Velmora::Core {

// Base of plain process-wide objects: T (the derived class, with a public parameterless
// constructor) is made on first use of Instance() and lives to the end of the process.
// Thread-safe: the first use from any thread makes it once.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Velmora::Core
