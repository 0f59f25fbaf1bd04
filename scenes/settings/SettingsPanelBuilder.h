#pragma once

#include "engine/content/ContentLoader.h"
#include "puzzle/settings/UISettings.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

// The content scene a settings page is built for: "Game" adds the row back to the menu and a
// gear on the in-game page; "Menu" opens the page from the adventure page's settings button.
enum class SettingsPanelScene { Menu, Game };

// Builds the settings page on the scene's canvas from "settings/settings.json" (after the
// scene's other pages, so it draws over them) and the button that opens it. The privacy facade
// comes from the boot scene's container when it binds one. Content errors throw ContentError.
Velmora::BlockGame::UISettings& BuildSettingsPanel(Engine::ContentLoader& content, Velmora::BlockGame::UIController& ui,
                                                   SettingsPanelScene scene);

}  // namespace Stonewake::Scenes
