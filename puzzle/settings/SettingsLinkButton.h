#pragma once

#include <functional>
#include <string>

namespace Velmora::BlockGame {

// A row that opens an authored address in the browser. Addresses go only through the URL
// opener, which takes absolute http and https addresses and never a shell. Main thread.
class SettingsLinkButton {
public:
    // Empty when the browser was asked to open the address, else why not.
    using Opener = std::function<std::string(const std::string& address)>;

    explicit SettingsLinkButton(std::string url, Opener opener = DefaultOpener());

    // Opens the address, then the click sound; the answer of the opener.
    std::string OnClick();
    const std::string& Url() const { return url; }

    static Opener DefaultOpener();

private:
    std::string url;
    Opener opener;
};

}  // namespace Velmora::BlockGame
