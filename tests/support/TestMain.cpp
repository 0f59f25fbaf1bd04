#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {

namespace {

std::filesystem::path currentFolder;

std::filesystem::path MakeUniqueFolder() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("stonewake-test-" + std::to_string(device()) + std::to_string(device()));
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
}

// Every test starts with an empty data folder of its own, so tests never see each other's files.
class DataFolderListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { currentFolder = MakeUniqueFolder(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ignored;
        std::filesystem::remove_all(currentFolder, ignored);
        currentFolder.clear();
    }
};

}  // namespace

const std::filesystem::path& TestDataFolder() {
    if (currentFolder.empty()) currentFolder = MakeUniqueFolder();
    return currentFolder;
}

}  // namespace Stonewake::Testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("STONEWAKE_TEST_VERBOSE") == nullptr) Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Stonewake::Testing::DataFolderListener());
    return RUN_ALL_TESTS();
}
