#include "foundation/files/FileSystem.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/storage/AtomicFile.h"
#include "engine/tasks/RunOnThreadPool.h"
#include "foundation/files/SemaphoreSlimWrapper.h"

namespace Velmora::Core {

namespace {

struct Guards {
    std::mutex IOTasksAccessLock;
    std::map<std::string, std::shared_ptr<SemaphoreSlimWrapper>> IOTasks;
};

Guards& Shared() {
    static Guards guards;
    return guards;
}

std::string ReadWhole(const std::string& filePath) {
    Engine::FileResult<std::string> read = Engine::AtomicFile::Read(filePath);
    if (!read.Succeeded()) throw std::runtime_error(read.Error());
    return std::move(read).Value();
}

std::string WithoutByteOrderMark(std::string text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace

Engine::Task<std::string> FileSystem::ReadTextAsync(std::string filePath) {
    return Engine::RunOnThreadPool([filePath] { return WithoutByteOrderMark(ReadWhole(filePath)); });
}

Engine::Task<FileSystem::Bytes> FileSystem::ReadBytesAsync(std::string filePath) {
    return Engine::RunOnThreadPool([filePath] {
        const std::string contents = ReadWhole(filePath);
        return Bytes(contents.begin(), contents.end());
    });
}

Engine::Task<void> FileSystem::WriteBytesAsync(Bytes data, std::string filePath) {
    return Engine::RunOnThreadPool([data = std::move(data), filePath] {
        const Engine::FileResult<std::size_t> written =
            Engine::AtomicFile::Write(filePath, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        if (!written.Succeeded()) throw std::runtime_error(written.Error());
    });
}

Engine::Task<void> FileSystem::AcquirePath(const std::string& filePath) {
    Guards& guards = Shared();
    std::shared_ptr<SemaphoreSlimWrapper> wrapper;
    {
        std::lock_guard lock(guards.IOTasksAccessLock);
        auto& slot = guards.IOTasks[filePath];
        if (!slot) {
            slot = std::make_shared<SemaphoreSlimWrapper>();
            slot->Semaphore.TryWait();
            co_return;
        }
        wrapper = slot;
        ++wrapper->ThreadsWaiting;
    }
    co_await wrapper->Semaphore.WaitAsync();
    std::lock_guard lock(guards.IOTasksAccessLock);
    --wrapper->ThreadsWaiting;
}

void FileSystem::ReleasePath(const std::string& filePath) {
    Guards& guards = Shared();
    std::shared_ptr<SemaphoreSlimWrapper> wrapper;
    {
        std::lock_guard lock(guards.IOTasksAccessLock);
        const auto found = guards.IOTasks.find(filePath);
        if (found == guards.IOTasks.end()) return;
        wrapper = found->second;
        if (wrapper->ThreadsWaiting == 0) guards.IOTasks.erase(found);
    }
    wrapper->Semaphore.Release();
}

size_t FileSystem::PathsInUse() {
    Guards& guards = Shared();
    std::lock_guard lock(guards.IOTasksAccessLock);
    return guards.IOTasks.size();
}

// Each guarded form releases its path however the operation ends.
Engine::Task<std::string> FileSystem::SafeConcurrentReadTextAsync(std::string filePath) {
    co_await AcquirePath(filePath);
    std::exception_ptr failure;
    std::string text;
    try {
        text = co_await ReadTextAsync(filePath);
    } catch (...) {
        failure = std::current_exception();
    }
    ReleasePath(filePath);
    if (failure) std::rethrow_exception(failure);
    co_return text;
}

Engine::Task<FileSystem::Bytes> FileSystem::SafeConcurrentReadBytesAsync(std::string filePath) {
    co_await AcquirePath(filePath);
    std::exception_ptr failure;
    Bytes bytes;
    try {
        bytes = co_await ReadBytesAsync(filePath);
    } catch (...) {
        failure = std::current_exception();
    }
    ReleasePath(filePath);
    if (failure) std::rethrow_exception(failure);
    co_return bytes;
}

Engine::Task<void> FileSystem::SafeConcurrentWriteBytesAsync(Bytes data, std::string filePath) {
    co_await AcquirePath(filePath);
    std::exception_ptr failure;
    try {
        co_await WriteBytesAsync(std::move(data), filePath);
    } catch (...) {
        failure = std::current_exception();
    }
    ReleasePath(filePath);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Velmora::Core
