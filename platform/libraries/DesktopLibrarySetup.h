#pragma once

namespace Engine::Platform {

class NativeLibrary;

// Hands a freshly loaded library of ours what it needs on the desktop (vl_desktop_configure):
// the persistent data folder, a log that writes to the engine log, and the page addresses from
// content. Content that does not load is logged and the library gets no pages.
void ConfigureDesktopLibrary(NativeLibrary& library);

}  // namespace Engine::Platform
