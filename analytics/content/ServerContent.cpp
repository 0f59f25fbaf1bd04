/*
 * Holds the state shared by all content types: a JSON value and an active flag. Overriding with a
 * value activates a content, while overriding with null or deactivating it withdraws it. Dispatch
 * then publishes whatever ToDictionary gives at that moment, so a change has to be made before the
 * call to be seen by subscribers.
 */
#include "analytics/content/ServerContent.h"

#include <any>

#include "analytics/logging/QuennelLogger.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora {

ServerContent::ServerContent(QuennelLogger& logger_) : logger(logger_) {}

nlohmann::ordered_json ServerContent::Content() const {
    if (!active) logger.Error("Server content " + Type() + " is deactivated");
    return content;
}

void ServerContent::SetContent(nlohmann::ordered_json value) { content = std::move(value); }

// Null withdraws the content and any other value revives it. SetContent is virtual, so a derived
// type may still refuse the value.
void ServerContent::OverrideContent(nlohmann::ordered_json value) {
    active = !value.is_null();
    SetContent(std::move(value));
}

void ServerContent::SetDefaultContent() { SetContent(nullptr); }

void ServerContent::Deactivate() {
    active = false;
    SetDefaultContent();
}

void ServerContent::Dispatch() {
    // Subscribers get the content as it was when dispatched (its dictionary), since a withdrawn
    // content is forgotten right after it is published.
    const std::string type = Type();
    const nlohmann::ordered_json snapshot = ToDictionary();
    QuennelLogger* log = &logger;
    // The lambda holds copies and no pointer to this content, which may be destroyed before it
    // runs; the logger must still exist then.
    Core::ThreadDispatcher::Invoke([type, snapshot, log] {
        Core::EventDispatcher<std::string>::GlobalInstance().Publish(type, Core::ObjectArray{std::any(snapshot)});
        log->Info("Sent Quennel server content update of type " + type);
    });
}

}  // namespace Velmora
