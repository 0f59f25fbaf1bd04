#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "analytics/client/QuennelEvent.h"

namespace Velmora {

class QuennelLogger;

// The queue file "Quennel.data": a JSON array of unsent events, each naming its environment
// instead of carrying its keys. Written atomically (temporary file, flush, rename). Any thread.
class QuennelQueueFile {
public:
    static constexpr const char* FileName = "Quennel.data";

    // False (logged) when the file could not be written; the old file then stays as it was.
    static bool Write(const std::filesystem::path& path, const std::vector<QuennelEvent>& events, QuennelLogger& logger);
    // The events of the file, in order; a damaged element ends the reading (logged) and the
    // events before it are kept. An element without a known environment gets current's keys.
    static std::vector<QuennelEvent> Read(const std::filesystem::path& path, const EnvironmentProperties& current, bool firstRunOnDevice,
                                          QuennelLogger& logger);
};

}  // namespace Velmora
