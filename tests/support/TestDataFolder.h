#pragma once

#include <filesystem>

namespace Stonewake::Testing {

// The temporary data folder of this test process; made fresh for every test and removed after it.
const std::filesystem::path& TestDataFolder();

}  // namespace Stonewake::Testing
