#pragma once

// What both of our native libraries export besides their vl_ entry points: the desktop set-up
// the program hands them right after loading. Plain C, so the program binds it by name.

#include <stdint.h>

#if defined(VL_BUILDING_LIBRARY)
#define VL_EXPORT __attribute__((visibility("default")))
#else
#define VL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Levels of the lines a library hands to the program's log.
enum { VL_LOG_INFO = 0, VL_LOG_WARNING = 1, VL_LOG_ERROR = 2 };

// The message is valid only during the call; any thread.
typedef void (*VlLogCallback)(int32_t level, const char* message);

// Data folder, log and page addresses (pageNames[i] opens pageAddresses[i]). Every string is
// the caller's: the library copies what it keeps. A second call replaces the first.
VL_EXPORT void vl_desktop_configure(const char* dataFolder, VlLogCallback log, const char* const* pageNames,
                                    const char* const* pageAddresses, int32_t pageCount);

#ifdef __cplusplus
}
#endif
