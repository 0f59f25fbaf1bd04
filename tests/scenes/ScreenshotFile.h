#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {

// Writes the last rendered frame into the test's data folder and, when STONEWAKE_SCREENSHOT_DIR
// names a folder, there too (scripts/screenshots.sh collects them in build/screenshots/).
inline void SaveShot(const Engine::RenderSystem& render, const std::string& name) {
    const std::filesystem::path local = TestDataFolder() / name;
    ASSERT_TRUE(render.SaveLastFrame(local));
    EXPECT_GT(std::filesystem::file_size(local), 10'000u);
    if (const char* folder = std::getenv("STONEWAKE_SCREENSHOT_DIR"); folder != nullptr && *folder != '\0') {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(local, std::filesystem::path(folder) / name, std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace Stonewake::Testing
