#include "platform/browser/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace Engine::Platform {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The host of "scheme://[user@]host[:port][/...]": what lies between the user part and the port.
std::string_view HostOf(std::string_view afterScheme) {
    std::string_view host = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);  // an IPv6 literal
    return host.substr(0, host.find(':'));
}

std::string DescribeExit(int status) {
    if (WIFEXITED(status)) return "exited with code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "ended abnormally";
}

}  // namespace

bool BrowserLauncher::IsOpenableAddress(std::string_view address) {
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    std::string_view rest;
    if (StartsWithIgnoringCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithIgnoringCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    const std::string_view host = HostOf(rest);
    return !host.empty() && host != "[]";
}

std::string BrowserLauncher::Launch(const std::string& address, LateFailure lateFailure) {
    if (!IsOpenableAddress(address)) {
        return "refused to open \"" + address + "\": only absolute http or https addresses with a host, without spaces or control characters";
    }
    std::string program = OpenerProgram;
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, OpenerProgram, nullptr, nullptr, arguments, environ);
    if (error != 0) return std::string("could not start ") + OpenerProgram + ": " + std::strerror(error);

    // The opener returns once the browser has the address; waiting for it off the caller's
    // thread keeps the caller from stalling and leaves no zombie behind.
    std::thread([child, address, lateFailure = std::move(lateFailure)] {
        int status = 0;
        pid_t waited = 0;
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (waited < 0 || !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            const std::string why = waited < 0 ? std::string("could not be waited for: ") + std::strerror(errno) : DescribeExit(status);
            // Nothing may escape a thread of our own: it would end the process.
            try {
                if (lateFailure) lateFailure(std::string(OpenerProgram) + " for \"" + address + "\" " + why);
            } catch (...) {
            }
        }
    }).detach();
    return {};
}

}  // namespace Engine::Platform
