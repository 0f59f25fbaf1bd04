#pragma once

#include <string>

#include "puzzle/settings/SettingsAddress.h"
#include "puzzle/settings/SettingsButtonBase.h"

namespace Velmora::BlockGame {

// What the privacy and terms rows share: they start hidden and, when shown by the scene, open
// their authored address (an empty one does nothing), then click. Main thread.
class SettingsPolicyButton : public SettingsButtonBase {
public:
    // Authored with the scene.
    std::string url;
    // The URL opener; tests put a fake here.
    SettingsAddress::Opener opener = SettingsAddress::DefaultOpener();

    void Init() override;
    void OnClick() override;
};

}  // namespace Velmora::BlockGame
