#pragma once

#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

// The text of the exception being handled: what() of a std::exception, "unknown exception" for
// anything else. Only inside a catch block; the text lives as long as that block runs.
const char* CurrentExceptionText() noexcept;

// The one exception boundary: runs work where an escaping exception would end the frame or the
// process (frame hooks, component hooks, renderers, UI handlers, scene builds, pool, timer and
// worker threads, continuations). Whatever it throws, a std::exception or not, goes no further:
// onFailure(what) reports it. True when work returned normally.
// Always inlined: it wraps every component hook of every frame, where a call of its own costs.
template <class Work, class OnFailure>
[[gnu::always_inline]] inline bool Guarded(Work&& work, OnFailure&& onFailure) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        try {
            onFailure(std::string_view(CurrentExceptionText()));
        } catch (...) {
            // A report that fails itself (out of memory while formatting) must not end the process.
        }
        return false;
    }
}

// Guarded, logging "[Engine] <description> failed: <what>".
template <class Work>
bool RunGuarded(std::string_view description, Work&& work) noexcept {
    return Guarded(std::forward<Work>(work), [description](std::string_view what) {
        Log::Error("[Engine] {} failed: {}", description, what);
    });
}

}  // namespace Engine
