#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "analytics/events/QuennelRecord.h"
#include "analytics/logging/QuennelLogger.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::QuennelEvents {

// Runs a record's next fill step in a later main-thread frame, on a copy that lives until then:
// the device fact it waited for is set first, then the fill goes on.
template <class Record, class Step>
void ContinueFillLater(std::shared_ptr<Record> record, Step step, QuennelLogger& logger) {
    try {
        Core::ThreadDispatcher::Invoke([record = std::move(record), step = std::move(step)]() mutable { step(*record); }, false);
    } catch (const std::exception& failure) {
        logger.Error(std::string("Analytics record could not continue on the main thread: ") + failure.what());
    }
}

}  // namespace Velmora::QuennelEvents
