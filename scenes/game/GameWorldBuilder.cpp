#include "scenes/game/GameWorldBuilder.h"

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/screen/Screen.h"
#include "engine/tween/Ease.h"
#include "puzzle/board/LevelElementBehavior.h"
#include "puzzle/dock/LevelDockElementBehavior.h"
#include "puzzle/drag/LineHighlightParticle.h"
#include "puzzle/scene/CameraController.h"
#include "scenes/game/GameArt.h"
#include "shell/effects/AuthoredParticleSystem.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;

Engine::SpriteRenderer& AddSprite(Engine::Object& object, const std::shared_ptr<Engine::Sprite>& sprite, int sortingOrder,
                                  Engine::Vector2 size = {1.0f, 1.0f}) {
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

Engine::Camera& BuildCamera(const Engine::ContentNode& node) {
    Engine::Object& object = Engine::Object::Create("Main Camera");
    object.GetTransform().SetPosition(node.Required<Engine::Vector3>("position"));
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    const float aspect = static_cast<float>(std::max(1, Engine::Screen::Width())) / static_cast<float>(std::max(1, Engine::Screen::Height()));
    const float size = node.Required<float>("orthographicSize");
    const float minViewWidth = node.Required<float>("minViewWidth");
    if (!(size > 0.0f) || !(minViewWidth > 0.0f)) node.Fail("orthographicSize and minViewWidth must be positive");
    camera.orthographicSize = std::max(size, minViewWidth / (2.0f * aspect));
    camera.backgroundColor = node.Required<Engine::Color>("background");
    CameraController& shake = object.AddComponent<CameraController>();
    shake.comboShakeMagnitude = node.Required<float>("comboShakeMagnitude");
    shake.comboShakeDuration = node.Required<float>("comboShakeDuration");
    return camera;
}

void BuildBackdrop(const Engine::ContentNode& node, const Engine::Camera& camera) {
    const float height = 2.0f * camera.orthographicSize;
    const float width = height * camera.Aspect();
    Engine::Object& backdrop = Engine::Object::Create("Backdrop");
    const Engine::Vector3 centre = camera.GetTransform().Position();
    backdrop.GetTransform().SetPosition({centre.x, centre.y, node.Required<float>("depth")});
    // A little larger than the view, so a camera shake never shows its edge.
    const float margin = node.Required<float>("margin");
    AddSprite(backdrop, GameArt::Get().backdrop, node.Required<int>("sortingOrder"), {width + margin, height + margin});
}

Engine::Object& BuildCellTemplate(const Engine::ContentNode& board, Engine::Transform& templates) {
    Engine::Object& cell = Engine::Object::Create("Cell", &templates);
    auto& element = cell.AddComponent<LevelElementBehavior>();
    Engine::Object& background = Engine::Object::Create("Background", &cell.GetTransform());
    element.backgroundSprite = AddSprite(background, GameArt::Get().cellSlot, board.Required<int>("cellBackgroundSortingOrder"));
    Engine::Object& block = Engine::Object::Create("Block", &cell.GetTransform());
    element.spriteRenderer = AddSprite(block, nullptr, board.Required<int>("blockSortingOrder"));
    return cell;
}

PreviewParticleBehavior& BuildPreview(const Engine::ContentNode& node, Engine::Object& board) {
    Engine::Object& object = Engine::Object::Create("Preview Particle", &board.GetTransform());
    Engine::ParticleSystem& system = object.AddComponent<Engine::ParticleSystem>();
    ApplyAuthoredParticleSystem(node.Child("system"), system);
    system.sprite = GameArt::Get().sparkle;
    PreviewParticleBehavior& preview = object.AddComponent<PreviewParticleBehavior>();
    preview.rateOverTimePerElement = node.Required<int>("rateOverTimePerElement");

    Engine::Object& highlight = Engine::Object::Create("Line Highlight", &object.GetTransform());
    highlight.SetActive(false);
    LineHighlightParticle& line = highlight.AddComponent<LineHighlightParticle>();
    line.outlineRenderer = AddSprite(highlight, GameArt::Get().lineOutline, node.Required<int>("highlightSortingOrder"));
    preview.lineHighlightParticleTemplate = highlight;
    return preview;
}

LevelAreaBehavior& BuildBoard(const Engine::ContentNode& node) {
    Engine::Object& board = Engine::Object::Create("Level Area");
    board.GetTransform().SetPosition(node.Required<Engine::Vector3>("position"));
    LevelAreaBehavior& area = board.AddComponent<LevelAreaBehavior>();
    area.maxAreaSize = node.Required<Engine::Vector2>("maxAreaSize");
    area.borderOffset = node.Required<Engine::Vector2>("borderOffset");
    if (!(area.maxAreaSize.x > 0.0f && area.maxAreaSize.y > 0.0f)) node.Fail("maxAreaSize", "must be positive");
    Engine::Object& panel = Engine::Object::Create("Panel", &board.GetTransform());
    area.backgroundSpriteRenderer = AddSprite(panel, GameArt::Get().boardPanel, node.Required<int>("panelSortingOrder"));
    area.ResizeSprites();
    return area;
}

LevelDockBehavior& BuildDock(const Engine::ContentNode& node, Engine::Transform& templates) {
    Engine::Object& object = Engine::Object::Create("Dock");
    object.GetTransform().SetPosition(node.Required<Engine::Vector3>("position"));
    LevelDockBehavior& dock = object.AddComponent<LevelDockBehavior>();
    dock.zoneSize = node.Required<Engine::Vector2>("zoneSize");
    dock.spawnOffset = node.Required<Engine::Vector2>("spawnOffset");
    dock.spacing = node.Required<float>("spacing");
    dock.elementsAmount = node.Required<int>("elementsAmount");
    if (dock.elementsAmount < 1) node.Fail("elementsAmount", "needs at least one slot");
    const float slotWidth = dock.zoneSize.x / static_cast<float>(dock.elementsAmount) - dock.spacing;
    if (!(slotWidth > 0.0f) || !(dock.zoneSize.y > 0.0f)) node.Fail("zoneSize", "leaves no room for the slots");

    Engine::Object& tray = Engine::Object::Create("Tray", &object.GetTransform());
    tray.GetTransform().SetLocalPosition({dock.spawnOffset.x, dock.spawnOffset.y, 0.0f});
    AddSprite(tray, GameArt::Get().dockSlot, node.Required<int>("traySortingOrder"), dock.zoneSize);

    const Engine::ContentNode slotNode = node.Child("slot");
    Engine::Object& slot = Engine::Object::Create("Slot", &templates);
    LevelDockElementBehavior& element = slot.AddComponent<LevelDockElementBehavior>();
    element.levelFigureBehavior.boundsSize = slotNode.Required<Engine::Vector2>("boundsSize");
    element.levelFigureBehavior.sizeClamp = slotNode.Required<Engine::Vector2Int>("sizeClamp");
    element.spawnBounceDuration = slotNode.Required<float>("spawnBounceDuration");
    const auto ease = Engine::Ease::FromName(slotNode.Required<std::string>("spawnBounceEase"));
    if (!ease) slotNode.Fail("spawnBounceEase", "unknown ease");
    element.spawnBounceEase = *ease;
    // The whole slot takes the press, not only its squares.
    slot.AddComponent<Engine::BoxCollider2D>().SetSize({slotWidth + dock.spacing, dock.zoneSize.y});
    dock.elementTemplate = slot;
    return dock;
}

FloatingFigureBehavior& BuildFloatingFigure(const Engine::ContentNode& node) {
    Engine::Object& object = Engine::Object::Create("Floating Figure");
    FloatingFigureBehavior& figure = object.AddComponent<FloatingFigureBehavior>();
    figure.targetScreenYPercentage = node.Required<float>("targetScreenYPercentage");
    figure.minOffset = node.Required<Engine::Vector3>("minOffset");
    figure.maxOffset = node.Required<Engine::Vector3>("maxOffset");
    figure.snapEnableDistance = node.Required<float>("snapEnableDistance");
    figure.snapDisableDistance = node.Required<float>("snapDisableDistance");
    figure.mouseLerpSpeed = node.Required<float>("mouseLerpSpeed");
    if (!(figure.snapEnableDistance > 0.0f)) node.Fail("snapEnableDistance", "must be positive");
    return figure;
}

}  // namespace

GameWorld BuildGameWorld(const Engine::ContentNode& layout, Engine::Transform& templates) {
    GameWorld world;
    world.camera = &BuildCamera(layout.Child("camera"));
    BuildBackdrop(layout.Child("backdrop"), *world.camera);
    const Engine::ContentNode board = layout.Child("board");
    world.area = &BuildBoard(board);
    world.cellTemplate = &BuildCellTemplate(board, templates);
    world.preview = &BuildPreview(layout.Child("preview"), world.area->GetObject());
    world.dock = &BuildDock(layout.Child("dock"), templates);
    world.floatingFigure = &BuildFloatingFigure(layout.Child("floatingFigure"));
    return world;
}

}  // namespace Stonewake::Scenes
