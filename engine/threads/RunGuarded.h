#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

// Runs work in a place where an escaping exception would end the process (pool workers, timer
// callbacks, worker threads, callbacks of other threads): anything it throws is logged as
// "[Engine] <description> failed: <what>" and goes no further.
template <class Work>
void RunGuarded(std::string_view description, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        Log::Error("[Engine] {} failed: {}", description, error.what());
    } catch (...) {
        Log::Error("[Engine] {} failed with an unknown exception", description);
    }
}

}  // namespace Engine
