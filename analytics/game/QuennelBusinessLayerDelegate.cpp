#include "analytics/game/QuennelBusinessLayerDelegate.h"

#include "analytics/game/QuennelEventFactory.h"

namespace Stonewake {

void QuennelBusinessLayerDelegate::ReportInitEvent() { QuennelEventFactory::ReportClientInitEvent(); }

void QuennelBusinessLayerDelegate::ReportSessionEvent(std::int64_t seconds) { QuennelEventFactory::ReportSessionEvent(seconds); }

}  // namespace Stonewake
