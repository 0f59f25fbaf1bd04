#pragma once

#include <fstream>
#include <mutex>
#include <string>

#include "foundation/logging/logger/ILogListener.h"

namespace Velmora::Core::Logger {

// A listener that writes each message as one line to a file in the persistent data folder,
// replacing the file when it opens and flushing every write; with call stacks on, each frame
// follows on its own line and an empty line closes the record. Any thread. Opening or
// writing errors throw std::ios_base::failure.
class LoggerFile : public ILogListener {
public:
    LoggerFile(const std::string& filename, bool includeCallStacks);

    void Log(const LogInfo& logInfo) override;

private:
    std::mutex mutex;
    std::ofstream LogFileWriter;
    bool IncludeCallStacks;
};

}  // namespace Velmora::Core::Logger
