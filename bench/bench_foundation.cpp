// The foundation library's hot paths: the structured logger, the heap, LZF and protected values.
#define ENABLE_LOGS

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/collections/BinaryHeap.h"
#include "foundation/logging/logger/Log.h"
#include "foundation/protection/EncryptedNumber.h"
#include "foundation/utils/CLZF2.h"

namespace {

using namespace Velmora::Core;

// Decides by channel name alone, so one benchmark can take the path that ends at a filter while
// the other, on "bench", passes it.
struct MuteChannel : Logger::IFilter {
    bool ShouldDiscardLog(const std::string& channel, const Engine::Object*, Logger::LogSeverity, const std::optional<std::string>&,
                          const std::vector<std::string>&) override {
        return channel == "muted";
    }
};

void InstallMuteFilter() {
    // The initialiser of a local static runs once. Both logger benchmarks call this function, and
    // the library may run each several times to settle its iteration count; adding a filter each
    // time would make later runs costlier.
    static bool installed = [] {
        Logger::Log::AddFilter(std::make_shared<MuteChannel>());
        // Keep standard error quiet; the lines still reach spdlog and the listeners.
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)installed;
}

void BM_LoggerFilteredOut(benchmark::State& state) {
    InstallMuteFilter();
    for (auto _ : state) Logger::Log::InfoChannel("muted", "a message nobody wants");
}
BENCHMARK(BM_LoggerFilteredOut);

void BM_LoggerWritten(benchmark::State& state) {
    InstallMuteFilter();
    for (auto _ : state) Logger::Log::InfoChannel("bench", "a message that is recorded, given to listeners and forwarded");
}
BENCHMARK(BM_LoggerWritten);

std::vector<int> HeapInput() {
    // The fixed seed gives both heap benchmarks the same 100,000 values, so their times can be
    // compared.
    Engine::RandomGenerator generator(17);
    std::vector<int> values(100000);
    for (int& value : values) value = static_cast<int>(generator.Next());
    return values;
}

void BM_BinaryHeapPushPop(benchmark::State& state) {
    const std::vector<int> values = HeapInput();
    for (auto _ : state) {
        BinaryHeap<int> heap(16);
        for (int value : values) heap.Push(value);
        // 64 bits wide, because a sum of 100,000 ints can pass the range of int. Using the sum
        // keeps the pops from being optimised away.
        int64_t sum = 0;
        while (heap.Count() > 0) sum += heap.Pop();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BinaryHeapPushPop)->Unit(benchmark::kMillisecond);

// The standard library's counterpart to BM_BinaryHeapPushPop, with the same input and the same
// fresh container in each iteration.
void BM_PriorityQueuePushPop(benchmark::State& state) {
    const std::vector<int> values = HeapInput();
    for (auto _ : state) {
        // A priority_queue gives the largest value first by default; std::greater turns it round
        // to the smallest.
        std::priority_queue<int, std::vector<int>, std::greater<>> queue;
        for (int value : values) queue.push(value);
        int64_t sum = 0;
        while (!queue.empty()) {
            sum += queue.top();
            queue.pop();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PriorityQueuePushPop)->Unit(benchmark::kMillisecond);

// A mebibyte shaped like game data: repeated records with some noise.
const CLZF2::Bytes& LzfInput() {
    // Made on first use and then shared, so compression, decompression and the plain copy work on
    // the same bytes.
    static const CLZF2::Bytes input = [] {
        Engine::RandomGenerator generator(3);
        CLZF2::Bytes bytes(1 << 20);
        // Each 64-byte record opens with 16 random bytes, so a quarter of the data hardly
        // compresses; the other 48 follow a cycle of 13. Byte 70 is at offset 6 and random, byte
        // 100 is at offset 36 and holds 100 % 13 = 9.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 64 < 16 ? static_cast<uint8_t>(generator.Next()) : static_cast<uint8_t>(i % 13);
        return bytes;
    }();
    return input;
}

void BM_LzfCompress(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CLZF2::Compress(LzfInput()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(LzfInput().size()));
}
BENCHMARK(BM_LzfCompress)->Unit(benchmark::kMillisecond);

void BM_LzfDecompress(benchmark::State& state) {
    // Packed before the loop, so only the unpacking is timed.
    const CLZF2::Bytes packed = CLZF2::Compress(LzfInput());
    for (auto _ : state) benchmark::DoNotOptimize(CLZF2::Decompress(packed));
    // Counts the unpacked size, not the packed one, which puts this rate on the same scale as
    // compression and memcpy.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(LzfInput().size()));
}
BENCHMARK(BM_LzfDecompress)->Unit(benchmark::kMillisecond);

// A yardstick for the LZF rates: what merely moving the same mebibyte costs.
void BM_Memcpy(benchmark::State& state) {
    CLZF2::Bytes copy(LzfInput().size());
    for (auto _ : state) {
        std::memcpy(copy.data(), LzfInput().data(), copy.size());
        // Makes the compiler treat memory as read and written here, so it does not drop copies
        // whose result nobody uses.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(LzfInput().size()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_EncryptedIntRead(benchmark::State& state) {
    EncryptedInt value(123456, EncryptedBytes::DefaultNoiseLevel);
    for (auto _ : state) benchmark::DoNotOptimize(value.Value());
}
BENCHMARK(BM_EncryptedIntRead);

void BM_EncryptedIntWrite(benchmark::State& state) {
    EncryptedInt value;
    int32_t next = 0;
    // A different number each time, so no write merely repeats the value already held.
    for (auto _ : state) value.SetValue(++next);
}
BENCHMARK(BM_EncryptedIntWrite);

}  // namespace
