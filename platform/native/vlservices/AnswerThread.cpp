#include "platform/native/vlservices/AnswerThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/native/common/Guarded.h"

namespace Engine::Platform::Native {

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> answers;

    void Run() {
        for (;;) {
            std::function<void()> answer;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return !answers.empty(); });
                answer = std::move(answers.front());
                answers.pop_front();
            }
            Guarded("a consent answer", [&] { answer(); });
        }
    }
};

// Never destroyed and never joined: the library is never unloaded, and a static thread object
// would end the process at exit.
Queue& Started() {
    static Queue* queue = [] {
        auto* created = new Queue();
        std::thread([created] { created->Run(); }).detach();
        return created;
    }();
    return *queue;
}

}  // namespace

void AnswerThread::Post(std::function<void()> answer) {
    Queue& queue = Started();
    {
        std::lock_guard lock(queue.mutex);
        queue.answers.push_back(std::move(answer));
    }
    queue.ready.notify_one();
}

}  // namespace Engine::Platform::Native
