#pragma once

#include <string>

#include "puzzle/settings/SettingsAddress.h"
#include "puzzle/settings/SettingsButtonBase.h"

namespace Velmora::BlockGame {

// A row that opens its authored address in the browser, then clicks. Main thread.
class SettingsLinkButton final : public SettingsButtonBase {
public:
    // Authored with the scene.
    std::string url;
    // The URL opener; tests put a fake here.
    SettingsAddress::Opener opener = SettingsAddress::DefaultOpener();

    void Init() override {}
    void OnClick() override;
};

}  // namespace Velmora::BlockGame
