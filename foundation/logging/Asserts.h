#pragma once

#include <source_location>
#include <string_view>

#include "foundation/logging/LogContext.h"

namespace Velmora::Core {

#ifdef VELMORA_ASSERTS
inline constexpr bool AssertsCompiled = true;
#else
inline constexpr bool AssertsCompiled = false;
#endif

// Checks that write "assertion failed @ file (line)" straight to the engine's error log and
// then break (see Debug::Break); compiled only where VELMORA_ASSERTS is defined, each unit
// getting the instantiation of its own setting. Any thread.
class Asserts {
public:
    template <bool On = AssertsCompiled>
    static void Assert(bool value, const std::source_location& where = std::source_location::current()) {
        if constexpr (On) {
            if (!value) Fail(where, nullptr, {});
        }
    }
    template <bool On = AssertsCompiled>
    static void Assert(bool value, std::string_view msg, const std::source_location& where = std::source_location::current()) {
        if constexpr (On) {
            if (!value) Fail(where, &msg, {});
        }
    }
    template <bool On = AssertsCompiled>
    static void Assert(bool value, std::string_view msg, LogContext context,
                       const std::source_location& where = std::source_location::current()) {
        if constexpr (On) {
            if (!value) Fail(where, &msg, context);
        }
    }

private:
    static void Fail(const std::source_location& where, const std::string_view* msg, LogContext context);
};

}  // namespace Velmora::Core
