#include "analytics/game/QuennelEventFactory.h"

#include "analytics/events/ClientInit.h"
#include "analytics/events/ClientInitExtended.h"
#include "analytics/events/Funnel.h"
#include "analytics/events/Session.h"
#include "analytics/events/UaTracker.h"

namespace Stonewake {

using namespace Velmora::QuennelEvents;

void QuennelEventFactory::ReportClientInitEvent() {
    ClientInit().Queue();
    ClientInitExtended().Queue();
}

void QuennelEventFactory::ReportSessionEvent(std::int64_t sessionLength) {
    Session session;
    session.SetSessionLength(sessionLength);
    session.Queue();
}

void QuennelEventFactory::ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::optional<std::string>& adId,
                                               const std::optional<std::string>& campaign, const std::optional<std::string>& network) {
    UaTracker tracker;
    tracker.SetAdGroup(adGroup);
    tracker.SetAdId(adId);
    tracker.SetCampaign(campaign);
    tracker.SetNetwork(network);
    tracker.Queue();
}

void QuennelEventFactory::ReportLevelFunnelEvent(const std::string& level, const std::string& outcome, std::int64_t sessionTime) {
    ReportFunnelEvent("level", level, outcome, sessionTime);
}

void QuennelEventFactory::ReportFunnelEvent(const std::string& property, const std::string& content, const std::string& outcome,
                                            std::int64_t sessionTime) {
    Funnel funnel;
    funnel.SetProperty(property);
    funnel.SetContent(content);
    funnel.SetOutcome(outcome);
    funnel.SetSessionTime(sessionTime);
    funnel.Queue();
}

}  // namespace Stonewake
