/*
 * Records calls to xdg-open by passing them through files: the constructor installs a script, each
 * run leaves one file named after its process id, and the reading methods turn the files into
 * argument lists. PATH is shared by the whole process, so fakes that overlap have to be destroyed
 * in reverse order.
 */
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {

// A stand-in "xdg-open" put first on PATH while it lives: a tiny script that writes the
// arguments of each call to a file of its own in the test's data folder and exits with the
// chosen code.
class FakeBrowserOpener {
public:
    explicit FakeBrowserOpener(int exitCode = 0) : folder(TestDataFolder() / "fake-opener") {
        std::filesystem::create_directories(folder);
        const std::filesystem::path script = folder / "xdg-open";
        {
            std::ofstream file(script);
            // The call is written under a .part name and then renamed, so a reader never meets
            // half a file. The first line holds the argument count, and each argument follows on a
            // new line.
            file << "#!/bin/sh\n"
                 << "f=\"" << folder.string() << "/call-$$\"\n"
                 << "{ printf '%s' \"$#\"; for a in \"$@\"; do printf '\\n%s' \"$a\"; done; } > \"$f.part\" && mv \"$f.part\" \"$f\"\n"
                 << "exit " << exitCode << "\n";
        }
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path != nullptr ? path : "/usr/bin:/bin";
        // The old PATH stays behind the folder because the script itself needs mv from it.
        setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    }
    FakeBrowserOpener(const FakeBrowserOpener&) = delete;
    FakeBrowserOpener& operator=(const FakeBrowserOpener&) = delete;
    ~FakeBrowserOpener() { setenv("PATH", oldPath.c_str(), 1); }

    // The arguments of every finished call, waiting (boundedly) until there are `count`.
    std::vector<std::vector<std::string>> WaitForCalls(std::size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            std::vector<std::vector<std::string>> calls = Calls();
            // When the time is up this returns what there is, so callers check the size
            // themselves.
            if (calls.size() >= count || std::chrono::steady_clock::now() > deadline) return calls;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::vector<std::vector<std::string>> Calls() const {
        std::vector<std::vector<std::string>> calls;
        // Directory order is unspecified, so the calls need not come in the order they were made.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("call-", 0) != 0 || name.find(".part") != std::string::npos) continue;
            std::ifstream file(entry.path());
            std::string countLine;
            std::getline(file, countLine);
            std::vector<std::string> arguments;
            for (std::string line; std::getline(file, line);) arguments.push_back(line);
            // An argument with a line break in it reads back as two. The count 1 then disagrees
            // with 2, and "argument count 1" is put in front so that a comparison shows the
            // difference.
            if (std::to_string(arguments.size()) != countLine) arguments.insert(arguments.begin(), "argument count " + countLine);
            calls.push_back(arguments);
        }
        return calls;
    }

private:
    std::filesystem::path folder;
    std::string oldPath;
};

}  // namespace Stonewake::Testing
