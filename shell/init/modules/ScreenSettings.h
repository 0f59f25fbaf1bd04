#pragma once

#include "engine/content/ContentNode.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// "Screen Settings": the screen's sleep time-out and the target frame rate, either the
// display's refresh rate or the authored default.
class ScreenSettings final : public InitModule {
public:
    static constexpr std::string_view Name = "Screen Settings";

    enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    // Authored for a battery-saving mode; nothing reads it.
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    // Seconds, or -1 to never sleep.
    int sleepTimeout = -1;

    static ScreenSettings FromContent(const Engine::ContentNode& node);

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
};

}  // namespace Velmora::BlockGame
