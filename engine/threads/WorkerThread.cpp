#include "engine/threads/WorkerThread.h"

#include <pthread.h>

#include <fmt/format.h>

#include "engine/log/RunGuarded.h"

namespace Engine {

std::thread StartWorkerThread(std::string name, std::function<void()> body) {
    return std::thread([name = std::move(name), body = std::move(body)] {
        NameCurrentThread(name);
        RunGuarded(fmt::format("Worker thread \"{}\"", name), body);
    });
}

void NameCurrentThread(std::string_view name) {
    constexpr std::size_t MaxLength = 15;
    const std::string shortened(name.substr(0, MaxLength));
    pthread_setname_np(pthread_self(), shortened.c_str());
}

}  // namespace Engine
