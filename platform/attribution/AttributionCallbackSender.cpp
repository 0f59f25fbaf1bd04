#include "platform/attribution/AttributionCallbackSender.h"

#include <any>
#include <utility>

#include "engine/messaging/MessageTable.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Task.h"

namespace Engine::Platform {

namespace {

Task<void> DeliverLater(Ref<Object> receiver, std::string method, std::string argument, double delaySeconds) {
    // A zero delay still waits for the next continuation phase, as a client answering by message would.
    co_await DelayUnscaled(delaySeconds > 0.0 ? delaySeconds : 1e-9);
    if (Object* target = receiver.Get()) {
        const std::any value = std::move(argument);
        MessageTable::SendMessage(*target, method, &value);
    }
}

}  // namespace

void AttributionCallbackSender::Send(Ref<Object> receiver, std::string method, std::string argument, double delaySeconds) {
    DeliverLater(std::move(receiver), std::move(method), std::move(argument), delaySeconds).Forget();
}

}  // namespace Engine::Platform
