#include "shell/haptics/BaseHapticWrapper.h"

#include <exception>

#include <fmt/format.h>

#include "foundation/logging/Debug.h"
#include "shell/haptics/Haptic.h"

namespace Velmora::BlockGame {

void BaseHapticWrapper::Log(std::string_view message) const {
    if (Haptic::VerboseLogging()) Debug::Log(fmt::format("[Haptic]: {}", message));
}

void BaseHapticWrapper::Try(const std::function<void()>& action, std::string_view errorMessage) const {
    try {
        action();
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("[Haptic]: {}", errorMessage));
        Debug::LogException(error);
    }
}

}  // namespace Velmora::BlockGame
