#pragma once

// The C entry points of "vlprime": the in-app web page and the connection helper. Strings are
// NUL-terminated UTF-8 owned by the caller.

#include <stdint.h>

#include "platform/native/VlDesktop.h"

#ifdef __cplusplus
extern "C" {
#endif

VL_EXPORT int64_t vl_webpage_createInstance(void);
// urlComponents holds count strings followed by NULL.
VL_EXPORT void vl_webpage_show(int64_t instance, const char* url, int32_t useCache, const char* const* urlComponents,
                               int32_t count);
VL_EXPORT void vl_webpage_deleteInstance(int64_t instance);
VL_EXPORT void vl_connection_load_helper(void);

#ifdef __cplusplus
}
#endif
