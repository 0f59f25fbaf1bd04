#include "foundation/time/SystemTime.h"

#include <time.h>

#include "engine/core/Application.h"
#include "platform/java/JavaClass.h"

namespace Velmora::Core {

int64_t SystemTime::UptimeSinceBoot() {
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
        const Engine::Platform::JavaClass systemClock("android.os.SystemClock");
        return systemClock.CallStatic("elapsedRealtime").Long();
    }
    // The boot clock, unlike the monotonic one, keeps counting while the machine sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace Velmora::Core
