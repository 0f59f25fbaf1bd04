#include "foundation/logging/Asserts.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "foundation/logging/Debug.h"

namespace Velmora::Core {

void Asserts::Fail(const std::source_location& where, const std::string_view* msg, LogContext context) {
    std::string text = fmt::format("assertion failed @ {} ({})", where.file_name(), where.line());
    if (msg != nullptr) text += fmt::format("\nmessage: {}", *msg);
    if (context.Object() != nullptr) text += fmt::format(" (on \"{}\")", context.Object()->Name());
    Engine::Log::Error(text);
    Debug::Break();
}

}  // namespace Velmora::Core
