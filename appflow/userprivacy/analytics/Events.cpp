/*
 * Builds one event, moving the three values into it, and publishes it on the global dispatcher
 * before returning to the reporter.
 */
#include "appflow/userprivacy/analytics/Events.h"

#include "foundation/events/GlobalEventDispatcher.h"

namespace Velmora::UserPrivacy::Analytics {

void Events::ReportPrivacyEvents(std::string context, std::string step, std::optional<std::string> clickResult) {
    Core::GlobalEventDispatcher::Publish(Events(std::move(context), std::move(step), std::move(clickResult)));
}

}  // namespace Velmora::UserPrivacy::Analytics
