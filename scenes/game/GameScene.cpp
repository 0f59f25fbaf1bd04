#include "scenes/game/GameScene.h"

#include <exception>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "puzzle/drag/InputController.h"
#include "puzzle/drag/RaycastController.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/scene/GameData.h"
#include "puzzle/scene/LevelSizeController.h"
#include "puzzle/score/ComboManager.h"
#include "puzzle/turn/LevelController.h"
#include "scenes/game/GameBattleBuilder.h"
#include "scenes/game/GameCompleteBuilder.h"
#include "scenes/game/GameDevPanelBuilder.h"
#include "scenes/game/GameEffectsBuilder.h"
#include "scenes/game/GameHudBuilder.h"
#include "scenes/game/GameWorldBuilder.h"
#include "scenes/settings/SettingsPanelBuilder.h"
#include "shell/effects/FloatingTextController.h"
#include "shell/effects/FloatingTextTemplates.h"
#include "shell/effects/ParticlesController.h"
#include "shell/skins/SkinController.h"
#include "shell/ui/UICanvasBuilder.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;

std::vector<ScreenSize> ReadScreenSizes(const Engine::ContentNode& layout) {
    std::vector<ScreenSize> presets;
    for (const Engine::ContentNode& node : layout.Array("screenSizes")) {
        ScreenSize& preset = presets.emplace_back(node.Required<float>("width"), node.Required<float>("height"), node.Required<float>("aspectRatio"));
        preset.note = node.Optional<std::string>("note", {});
        preset.dockPosition = node.Required<Engine::Vector3>("dockPosition");
        preset.areaSize = node.Required<Engine::Vector2>("areaSize");
        preset.areaPosition = node.Required<Engine::Vector3>("areaPosition");
    }
    return presets;
}

void Build() {
    GameData* data = GameData::Data();
    Engine::ContentLoader content;
    const Engine::ContentNode layout = content.Load("game/layout.json");

    Engine::Object& templates = Engine::Object::Create("[TEMPLATES]");
    templates.SetActive(false);
    const GameWorld world = BuildGameWorld(layout, templates.GetTransform());

    // The scene's own event system, so its canvas takes clicks also when built without the boot scene.
    Engine::Object::Create("EventSystem").AddComponent<Engine::EventSystem>();
    UIController& ui = UICanvasBuilder::Build(content);
    // The page shares the board's camera, so the HUD and the board can trade world positions.
    if (Engine::Canvas* canvas = ui.GetObject().GetComponent<Engine::Canvas>()) {
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(world.camera);
    }
    BuildGameHud(content.Load("game/hud.json"), ui);
    UIComplete& complete = BuildCompletePage(content.Load("game/complete.json"), ui);

    // The root wakes last: its GameController sets up everything built above.
    Engine::Object& root = Engine::Object::Create("Game");
    root.AddComponent<InputController>();
    ParticlesController& particles = root.AddComponent<ParticlesController>();
    particles.SetParticles(GameEffectsBuilder::BuildParticles(content.Load("game/particles.json"), templates.GetTransform()));
    root.AddComponent<FloatingTextController>().SetFloatingTextCases(FloatingTextTemplates::Build(content, templates.GetTransform()));
    SkinController& skins = root.AddComponent<SkinController>();
    if (data != nullptr) skins.handler = SkinsHandler({data->LevelSkins()});
    ComboManager& combo = root.AddComponent<ComboManager>();
    if (data != nullptr) GameEffectsBuilder::DressComboManager(content.Load("game/texts.json"), templates.GetTransform(), combo, data->ComboSettings());
    RaycastController& raycast = root.AddComponent<RaycastController>();
    raycast.clickParticle = layout.Child("raycast").Required<bool>("clickParticle");
    root.AddComponent<LevelSizeController>().screenSizes = ReadScreenSizes(layout);

    LevelController& level = root.AddComponent<LevelController>();
    level.areaBehavior = world.area;
    level.dockBehavior = world.dock;
    level.floatingFigureBehavior = world.floatingFigure;
    level.levelElementTemplate = world.cellTemplate;
    level.previewParticle = world.preview;

    ReadBattleFigures(complete, BuildGameBattle(content, world, ui, templates.GetTransform()));
    BuildSettingsPanel(content, ui, SettingsPanelScene::Game);
    BuildGameDevPanel(content);

    root.AddComponent<GameController>().uiController = ui;
}

}  // namespace

void BuildGameScene(Engine::Scene& scene) {
    try {
        Build();
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("[Game] The scene could not be built: {}", error.what());
        // Nothing half-built may run.
        for (Engine::Object* object : scene.RootObjects()) Engine::Object::Destroy(object);
        Engine::Application::Quit(1);
    }
}

}  // namespace Stonewake::Scenes
