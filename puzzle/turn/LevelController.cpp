#include "puzzle/turn/LevelController.h"

#include "engine/core/SceneState.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/logging/Debug.h"
#include "puzzle/board/LevelAreaBehavior.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/dealing/ColourDealer.h"
#include "puzzle/dealing/FiguresHandler.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/BoardPreview.h"
#include "puzzle/drag/IFloatingFigure.h"
#include "puzzle/drag/LineBurstParticle.h"
#include "puzzle/drag/PreviewParticleBehavior.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/game/GameplayEvents.h"
#include "puzzle/game/IWinCondition.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/windows/UIComplete.h"
#include "puzzle/levels/LevelAnimation.h"
#include "puzzle/levels/LevelDatabase.h"
#include "puzzle/score/ComboManager.h"
#include "puzzle/score/Score.h"
#include "puzzle/skins/BoardSkin.h"
#include "puzzle/skins/LevelSkinData.h"
#include "puzzle/skins/SpriteData.h"
#include "shell/audio/AudioController.h"
#include "shell/effects/ParticlesController.h"
#include "shell/haptics/Haptic.h"
#include "shell/save/SaveController.h"
#include "shell/skins/SkinController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

using Events = Velmora::GameplayEvents;
using TurnData = Velmora::GameplayEvents::TurnData;

// A sound of the sound list, when the audio service has one.
void PlaySound(AudioClips::Clip AudioClips::*clip) {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->*clip);
}

enum class LevelOutcome { Playing, Won, Lost };

// The controller's part of the scene's state: made with the "Game" scene, gone with it.
struct LevelControllerState {
    Engine::Ref<LevelController> levelController;
    LevelDatabase* levelDatabase = nullptr;
    std::unique_ptr<LevelRepresentation> levelRepresentation;
    bool isLevelLoaded = false;
    bool isGameActive = false;
    bool isAnimationPlaying = false;
    bool noMoreMoves = false;
    bool turnInProgress = false;
    LevelOutcome outcome = LevelOutcome::Playing;
    Engine::Ref<IWinCondition> winCondition;
    // Owned by the save store of the running engine.
    LevelSave* levelSave = nullptr;
    FiguresHandler figuresHandler{{}};
    ColourDealer colourDealer;
    Engine::TweenCase levelFailTweenCase;
};

LevelControllerState& State() { return Engine::SceneState<LevelControllerState>(); }

// The game's level database; an empty one before Init or when the settings have none.
const LevelDatabase& Database() {
    static const LevelDatabase none({}, std::nullopt, {}, {});
    const LevelDatabase* database = State().levelDatabase;
    return database != nullptr ? *database : none;
}

// A preloaded cell: its colour (drawn when the entry asks for a random one), the board skin's
// sprite of it and, for a named collectable, the collectable block.
LevelRepresentation::PreloadBlock PreloadBlockFor(const AdventurePreloadLevelData& preload) {
    const ElementSpriteType colour = preload.UseRandomSprite() ? LevelController::GetRandomElementSprite() : preload.SpriteType();
    std::shared_ptr<ISpecialBlockBehavior> behavior;
    if (preload.HasCollectable()) {
        if (const CollectableData* collectable = LevelController::GetCollectableObjectData(preload.CollectableName())) {
            behavior = std::make_shared<CollectableSpecialBlockBehavior>(*collectable);
        }
    }
    return {LevelController::GetElementSprite(colour), std::move(behavior), colour};
}

// Marks PlaceElement's span, so that a deal made inside it leaves the check to the drop.
class TurnScope {
public:
    explicit TurnScope(bool& flag_) : flag(flag_), previous(flag_) { flag = true; }
    TurnScope(const TurnScope&) = delete;
    TurnScope& operator=(const TurnScope&) = delete;
    ~TurnScope() { flag = previous; }

private:
    bool& flag;
    bool previous;
};

}  // namespace

void LevelController::Init(LevelDatabase* database) {
    LevelControllerState& state = State();
    // A new game: a fresh part, whatever the last one held.
    state = {};
    state.levelController = this;
    if (database == nullptr) {
        Debug::LogError("[LevelController]: Level database is missing! Please set the level database in the game settings asset.");
    }
    state.levelDatabase = database;
    std::vector<const LevelFigure*> figures;
    if (database != nullptr) {
        for (const LevelFigure& figure : database->Figures()) figures.push_back(&figure);
    }
    state.figuresHandler = FiguresHandler(std::move(figures));
    state.levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::Key);
    BoardSkin::Cache();
    PrepareCollectablesSprites();

    if (previewParticle) previewParticle->Init();
    if (dockBehavior) dockBehavior->Init(state.figuresHandler, state.colourDealer);
    if (IFloatingFigure* dragged = floatingFigureBehavior.Get()) dragged->Init();
    state.isGameActive = true;

    Events::OnPlayerDied.Subscribe(Engine::SubscriberKey::Of(*this, 1), [] { OnGameFailed(); });
    Events::OnGameWon.Subscribe(this, &LevelController::OnGameWon);
    SkinController::SkinSelected.Subscribe(this, &LevelController::OnSkinSelected);
}

void LevelController::OnDestroy() {
    if (currentAnimation != nullptr) currentAnimation->Clear();
    Events::OnPlayerDied.Unsubscribe(Engine::SubscriberKey::Of(*this, 1));
    Events::OnGameWon.Unsubscribe(this, &LevelController::OnGameWon);
    SkinController::SkinSelected.Unsubscribe(this, &LevelController::OnSkinSelected);
    delayTweenCase.Kill();
}

void LevelController::LoadLevelWithID(int index) {
    LevelControllerState& state = State();
    const LevelData* level = state.levelDatabase != nullptr ? state.levelDatabase->GetLevel(index) : nullptr;
    if (level == nullptr) {
        Debug::LogErrorFormat("Can't load level with {0} index. Please check the level database.", index);
        return;
    }
    LoadLevel(*level);
}

void LevelController::LoadClassicMode() {
    LevelControllerState& state = State();
    const InfiniteModeLevelData* level = state.levelDatabase != nullptr ? state.levelDatabase->InfiniteLevelData() : nullptr;
    if (level == nullptr) {
        Debug::LogError("Can't load classic level data. Please check the level database.");
        return;
    }
    LoadLevel(*level);
}

void LevelController::LoadLevel(const LevelData& levelData) {
    LevelControllerState& state = State();
    if (state.isLevelLoaded) UnloadLevel();
    state.colourDealer.SetAllowed(levelData.UseRandomColorsForDockFigures() ? ColourDealer().Allowed() : levelData.DockFiguresSprites());

    state.levelRepresentation.reset();
    state.levelRepresentation = std::make_unique<BlockGame::LevelRepresentation>(levelData, BoardSkin::Selected());
    if (levelElementTemplate) {
        state.levelRepresentation->SpawnLevelElements(*levelElementTemplate);
    } else {
        Debug::LogError("[LevelController]: no cell template is set");
    }
    if (LevelAreaBehavior* area = areaBehavior.Get()) {
        area->RecalculateSize(levelData.Size());
        if (IFloatingFigure* dragged = floatingFigureBehavior.Get()) dragged->SetSize({area->ElementSize().x, area->ElementSize().x});
        state.levelRepresentation->PlaceOnLevelArea(*area);
    }
    if (IFloatingFigure* dragged = floatingFigureBehavior.Get()) dragged->SetBoard(state.levelRepresentation.get());

    UIGame* gameUI = UIController::GetPage<UIGame>();
    UITargetRequirementsPopup* goalPopup = gameUI != nullptr ? gameUI->TargetRequirementsPopup() : nullptr;
    if (dynamic_cast<const InfiniteModeLevelData*>(&levelData) != nullptr) {
        state.winCondition.Reset();
        if (gameUI != nullptr) gameUI->ActivateClassicModeUI();
        PlayLevelSpawnAnimation();
    } else if (const auto* adventure = dynamic_cast<const AdventureModeLevelData*>(&levelData)) {
        switch (adventure->RequirementType()) {
            case LevelRequirementType::Collectables:
                Score::SetIsActive(false);
                Collectables::SetBlocksPercent(adventure->CollectableBlocksPercent(), adventure->CollectableSpawnChance());
                Collectables::SetTargetCollectables(adventure->RequirementCollectables(), state.levelDatabase);
                if (gameUI != nullptr) gameUI->ActivateAdventureCollectableModeUI(adventure->RequirementCollectables());
                if (goalPopup != nullptr) goalPopup->Show(*adventure);
                break;
            case LevelRequirementType::Score:
                Score::SetIsActive(true);
                if (gameUI != nullptr) gameUI->ActivateAdventureScoreModeUI(adventure->RequirementScore());
                if (goalPopup != nullptr) goalPopup->Show(*adventure);
                break;
            case LevelRequirementType::Battle:
                break;
        }
        PlayLevelSpawnAnimation();
        state.levelRepresentation->PlacePreloadElements(adventure->PreloadLevelData(), PreloadBlockFor);
    }

    state.figuresHandler.OnLevelLoaded(ActiveSession::Current().LevelIndex(), *state.levelRepresentation);
    state.isLevelLoaded = true;
    if (LevelDockBehavior* dock = dockBehavior.Get()) {
        dock->SpawnFigures(state.figuresHandler.GetRandomFigures(dock->ElementsAmount()));
        // A first deal in which nothing fits starts the stuck-board end like any other.
        dock->CheckElementsState();
    }
}

void LevelController::UnloadLevel() {
    LevelControllerState& state = State();
    if (!state.isLevelLoaded) return;
    state.isLevelLoaded = false;
    Engine::StopRoutine(animationRoutine);
    animationRoutine = {};
    if (currentAnimation != nullptr) currentAnimation->Clear();
    delayTweenCase.Kill();
}

void LevelController::PlayLevelSpawnAnimation() {
    LevelControllerState& state = State();
    LevelAnimation* animation = state.levelDatabase != nullptr ? state.levelDatabase->DefaultSpawnAnimation() : nullptr;
    if (animation == nullptr || !state.levelRepresentation) return;
    currentAnimation = animation;
    state.isAnimationPlaying = true;
    animationRoutine = Engine::StartRoutine(*this, animation->PlayStartAnimation(*state.levelRepresentation, [] { State().isAnimationPlaying = false; }));
}

void LevelController::EnablePreview(const SpriteData& spriteData, const LevelFigure& figure, Engine::Vector2Int anchor) {
    LevelControllerState& state = State();
    LevelController* controller = Instance();
    if (controller == nullptr || !state.levelRepresentation) return;
    const Engine::Vector3 areaCentre = controller->areaBehavior ? controller->areaBehavior->GetTransform().Position() : Engine::Vector3{};
    BoardPreview::Enable(*state.levelRepresentation, spriteData, figure, anchor, controller->previewParticle.Get(), areaCentre);
}

void LevelController::DisablePreview() {
    LevelControllerState& state = State();
    LevelController* controller = Instance();
    if (controller == nullptr || !state.levelRepresentation) return;
    BoardPreview::Disable(*state.levelRepresentation, controller->previewParticle.Get());
}

bool LevelController::CanPlaceElement(const LevelFigure& figure, Engine::Vector2Int anchor) {
    const BlockGame::LevelRepresentation* board = LevelRepresentation();
    return board != nullptr && board->CanPlaceElement(figure, anchor);
}

bool LevelController::CanPlaceElement(const LevelFigure& figure) {
    const BlockGame::LevelRepresentation* board = LevelRepresentation();
    return board != nullptr && board->CanPlaceElement(figure);
}

bool LevelController::PlaceElement(std::shared_ptr<Engine::Sprite> elementSprite, ElementSpriteType elementSpriteType,
                                   const LevelFigure& figure, Engine::Vector2Int anchor) {
    if (!CanPlaceElement(figure, anchor)) return false;
    TurnScope turn(State().turnInProgress);
    BlockGame::LevelRepresentation& board = *State().levelRepresentation;
    const SpriteData* spriteData = GetElementSpriteData(elementSpriteType);
    ElementColorCounts turnColors;
    std::vector<TurnData::LineClearData> lines;

    const Engine::Vector2Int size = figure.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PointData& point = figure.PointAt(x, y);
            if (!point.IsActive()) continue;
            if (LevelElementBehavior* cell = board.Cell(anchor.x + x, anchor.y + y)) {
                cell->PlaceElement(elementSprite, point.SpecialBlockBehavior(), elementSpriteType);
            }
        }
    }
    const Engine::Vector3 anchorPosition = board.GridToWorldPosition(anchor);

    const Engine::Vector2Int grid = board.GridSize();
    const BoardGrid occupied = board.GetSimplifiedLevelMatrix();
    // One full line: its cells are marked for clearing and counted per colour.
    auto clearLine = [&](int line, bool horizontal) {
        ElementColorCounts lineColors;
        const int length = horizontal ? grid.x : grid.y;
        for (int i = 0; i < length; ++i) {
            LevelElementBehavior* cell = horizontal ? board.Cell(i, line) : board.Cell(line, i);
            if (cell == nullptr) continue;
            if (!cell->IsCollected()) cell->MarkAsCollect();
            turnColors.Add(cell->OccupiedElementColor());
            lineColors.Add(cell->OccupiedElementColor());
        }
        const Engine::Vector3 center = board.GetLineCenterPosition(line, horizontal);
        lines.push_back({std::move(lineColors), center});
        OnLineCleared(center, anchorPosition, spriteData, horizontal);
    };
    for (int y = 0; y < grid.y; ++y) {
        if (occupied.IsFullLine(0, y, true)) clearLine(y, true);
    }
    for (int x = 0; x < grid.x; ++x) {
        if (occupied.IsFullLine(x, 0, false)) clearLine(x, false);
    }

    for (int y = grid.y - 1; y >= 0; --y) {
        for (int x = 0; x < grid.x; ++x) {
            if (LevelElementBehavior* cell = board.Cell(x, y)) cell->Collect();
        }
    }

    LevelDockBehavior::OnElementPlaced();
    ComboManager::OnElementPlaced();
    Collectables::OnCollectingFinished();

    TurnData turnData;
    if (!lines.empty()) {
        Haptic::Play(Haptic::HAPTIC_LIGHT);
        turnData.NumberOfLinesCleared = static_cast<int>(lines.size());
        turnData.LineClearedColors = std::move(turnColors);
        turnData.ClearLineData = std::move(lines);
    }
    Events::OnTurnEnded.Raise(turnData);

    PlaySound(&AudioClips::figurePlace);
    return true;
}

void LevelController::OnLineCleared(Engine::Vector3 lineCenter, Engine::Vector3 anchorPosition, const SpriteData* spriteData, bool isHorizontal) {
    ComboManager::IncreaseCombo(anchorPosition);
    const std::shared_ptr<ParticleCase> burst = ParticlesController::PlayParticle(LineBurstParticleName);
    if (!burst) return;
    burst->SetPosition(lineCenter);
    Engine::ParticleSystem* system = burst->ParticleSystem();
    LineBurstParticle* effect = system != nullptr ? system->GetObject().GetComponent<LineBurstParticle>() : nullptr;
    if (effect != nullptr) {
        effect->Activate(spriteData != nullptr ? spriteData->BurstParticleColor() : Engine::Color::White(), isHorizontal, LevelRepresentation());
    }
}

void LevelController::OnElementPlaced(const LevelFigure& figure) {
    if (LevelController* controller = Instance(); controller != nullptr && controller->dockBehavior) {
        controller->dockBehavior->CheckElementsState();
    }
    if (const ScoreData* data = Score::Data()) Score::Add(figure.ActivePoints() * data->ScorePerBlock());
}

void LevelController::OnElementPicked() {
    LevelControllerState& state = State();
    PlaySound(&AudioClips::figurePick);
    if (state.levelFailTweenCase.IsActive()) state.levelFailTweenCase.Pause();
}

void LevelController::OnElementDrop() {
    LevelControllerState& state = State();
    if (!state.levelFailTweenCase.IsActive()) return;
    state.levelFailTweenCase.Restart();
    state.levelFailTweenCase.Resume();
}

void LevelController::OnNoAvailableMoves() {
    LevelControllerState& state = State();
    if (state.noMoreMoves || state.outcome != LevelOutcome::Playing) return;
    LevelController* controller = Instance();
    if (controller == nullptr) return;
    state.noMoreMoves = true;
    if (IFloatingFigure* dragged = FloatingFigure()) dragged->Disable();
    PlaySound(&AudioClips::levelFail);
    state.levelFailTweenCase = Engine::Tween::DelayedCall(*controller, NoMovesDelay, [] {
        UIGame* gameUI = UIController::GetPage<UIGame>();
        if (gameUI != nullptr) gameUI->ShowNoSpaceLabel();
        State().isGameActive = false;
        if (gameUI != nullptr) gameUI->HideNoSpaceLabel();
        OnReviveCompleted(false);
    });
}

void LevelController::OnMovesAvailable() {
    LevelControllerState& state = State();
    if (!state.noMoreMoves || !state.levelFailTweenCase.IsActive()) return;
    state.levelFailTweenCase.Kill();
    state.levelFailTweenCase = {};
    state.noMoreMoves = false;
}

void LevelController::OnReviveCompleted(bool completed) {
    LevelControllerState& state = State();
    if (!completed) {
        OnGameFailed();
        return;
    }
    if (state.outcome != LevelOutcome::Playing) return;
    state.isGameActive = true;
    state.noMoreMoves = false;
    LevelController* controller = Instance();
    if (controller != nullptr && controller->dockBehavior) {
        controller->dockBehavior->SpawnFigures(state.figuresHandler.GetPerfectFigures(controller->dockBehavior->ElementsAmount()));
        controller->dockBehavior->CheckElementsState();
    }
    PlaySound(&AudioClips::levelRevive);
}

void LevelController::OnGameFailed() {
    LevelControllerState& state = State();
    if (state.outcome != LevelOutcome::Playing) return;
    state.outcome = LevelOutcome::Lost;
    state.levelFailTweenCase.Kill();
    state.isGameActive = false;
    Events::OnGameFailed.Raise();
    LevelController* controller = Instance();
    LevelAnimation* animation = state.levelDatabase != nullptr ? state.levelDatabase->FailAnimation() : nullptr;
    if (controller == nullptr || animation == nullptr || !state.levelRepresentation) {
        ShowCompleteUI();
        return;
    }
    state.isAnimationPlaying = true;
    controller->currentAnimation = animation;
    controller->animationRoutine = Engine::StartRoutine(*controller, animation->PlayLoseAnimation(*state.levelRepresentation, [] {
        State().isAnimationPlaying = false;
        ShowCompleteUI();
    }));
}

void LevelController::ShowCompleteUI() {
    PlaySound(&AudioClips::levelComplete);
    if (UIComplete* page = UIController::GetPage<UIComplete>()) UIController::ShowPage(*page);
}

void LevelController::OnGameWon(IWinCondition* condition) {
    SetWinCondition(condition);
    CheckWinCondition();
}

void LevelController::SetWinCondition(IWinCondition* condition) { State().winCondition = condition; }

void LevelController::CheckWinCondition() {
    IWinCondition* condition = WinCondition();
    if (State().isGameActive && condition != nullptr && condition->IsWinConditionMet()) CompleteGame(CompleteDelay);
}

void LevelController::CompleteGame(float delay) {
    LevelControllerState& state = State();
    if (!state.isGameActive || state.outcome != LevelOutcome::Playing) return;
    state.outcome = LevelOutcome::Won;
    state.isGameActive = false;
    // A stuck board that was about to fail the level no longer can.
    state.levelFailTweenCase.Kill();
    LevelController* controller = Instance();
    // A win inside a placement leaves the dropped figure to its own release, which reports it
    // placed; disabling it here would hand it back to its slot.
    if (IFloatingFigure* dragged = FloatingFigure(); dragged != nullptr && !state.turnInProgress) dragged->Disable();
    if (controller != nullptr && controller->dockBehavior) controller->dockBehavior->Disable();
    const int reached = ActiveSession::Current().LevelIndex() + 1;
    if (state.levelSave != nullptr && state.levelSave->MaxReachedLevelIndex < reached) {
        state.levelSave->MaxReachedLevelIndex = reached;
        SaveController::MarkAsSaveIsRequired();
    }
    if (controller == nullptr) return;
    controller->delayTweenCase = Engine::Tween::DelayedCall(*controller, delay, [] { ShowCompleteUIAndUpdateSave(); });
}

bool LevelController::IsWin() {
    // A level completed without its goal (the developer panel's complete) is still won.
    if (State().outcome == LevelOutcome::Won) return true;
    IWinCondition* condition = WinCondition();
    return condition != nullptr && condition->IsWinConditionMet();
}

LevelController* LevelController::Instance() { return State().levelController.Get(); }
bool LevelController::IsTurnInProgress() { return State().turnInProgress; }
LevelRepresentation* LevelController::LevelRepresentation() { return State().levelRepresentation.get(); }
bool LevelController::IsLevelLoaded() { return State().isLevelLoaded; }
bool LevelController::IsGameActive() { return State().isGameActive; }
bool LevelController::IsAnimationPlaying() { return State().isAnimationPlaying; }
IWinCondition* LevelController::WinCondition() { return State().winCondition.Get(); }

IFloatingFigure* LevelController::FloatingFigure() {
    LevelController* controller = Instance();
    return controller != nullptr ? controller->floatingFigureBehavior.Get() : nullptr;
}

const std::shared_ptr<Engine::Sprite>& LevelController::GetElementSprite(ElementSpriteType type) { return BoardSkin::GetElementSprite(type); }

const SpriteData* LevelController::GetElementSpriteData(ElementSpriteType type) { return BoardSkin::GetSpriteData(type); }

std::shared_ptr<Engine::Sprite> LevelController::GetSpecialBackgroundSprite() { return BoardSkin::SpecialSprite(); }

const CollectableData* LevelController::GetCollectableObjectData(std::string_view name) { return Database().GetCollectableObjectData(name); }

std::vector<std::shared_ptr<LevelFigure>> LevelController::GetRandomLevelFigure(int count) { return State().figuresHandler.GetRandomFigures(count); }

ElementSpriteType LevelController::GetRandomElementSprite() { return State().colourDealer.GetRandomElementSprite(); }

void LevelController::PrepareCollectablesSprites() {
    LevelControllerState& state = State();
    if (state.levelDatabase == nullptr) return;
    const std::shared_ptr<Engine::Sprite> background = GetSpecialBackgroundSprite();
    for (CollectableData& collectable : state.levelDatabase->Collectables()) collectable.GenerateCombinedSprite(background);
}

void LevelController::OnSkinSelected(ISkinData& /*skin*/) { PrepareCollectablesSprites(); }

}  // namespace Velmora::BlockGame
