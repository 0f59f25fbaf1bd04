#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

// Starts a named thread whose body is guarded: an exception that escapes it is logged as
// "[Engine] Worker thread "<name>" failed: ..." instead of ending the process. The caller owns
// the thread and joins it. Worker threads touch no engine object.
std::thread StartWorkerThread(std::string name, std::function<void()> body);

// Names the calling thread for debuggers and profilers (the system keeps the first 15 bytes).
void NameCurrentThread(std::string_view name);

}  // namespace Engine
