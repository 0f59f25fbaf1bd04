#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/native/common/LibraryConfiguration.h"

namespace Engine::Platform::Native {

// Runs the body of an entry point: nothing it throws may cross into the program, so a failure
// is logged and the entry point answers the fallback.
template <class Result, class Body>
Result Guarded(const char* entryPoint, Result fallback, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        try {
            LibraryConfiguration::Log(VL_LOG_ERROR, std::string(entryPoint) + " failed: " + error.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            LibraryConfiguration::Log(VL_LOG_ERROR, std::string(entryPoint) + " failed");
        } catch (...) {
        }
    }
    return fallback;
}

template <class Body>
void Guarded(const char* entryPoint, Body&& body) noexcept {
    Guarded(entryPoint, 0, [&] {
        std::forward<Body>(body)();
        return 0;
    });
}

}  // namespace Engine::Platform::Native
