#pragma once

#include <functional>

namespace Engine::Platform::Native {

// The library's own thread on which every consent request is answered, one after another in
// the order they came. Started on the first request, kept for the life of the process.
class AnswerThread {
public:
    static void Post(std::function<void()> answer);
};

}  // namespace Engine::Platform::Native
