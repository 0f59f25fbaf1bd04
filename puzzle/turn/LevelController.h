#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tween/TweenCase.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Engine {
class Object;
class Sprite;
}  // namespace Engine

namespace Velmora::BlockGame {

class CollectableData;
class IFloatingFigure;
class ISkinData;
class IWinCondition;
class LevelAreaBehavior;
class LevelData;
class LevelDatabase;
class LevelDockBehavior;
class LevelAnimation;
class LevelFigure;
class LevelRepresentation;
class PreviewParticleBehavior;
class SpriteData;

// The board controller of the "Game" scene: loads a level onto the board, places dropped
// figures, clears full rows and columns, reports every turn on GameplayEvents, notices a board
// on which no dock figure fits, and ends the level. A level ends once: after a win no loss is
// reported and after a loss no win, and the end window opens once. Its static state belongs to
// the scene (made with it, gone with it); the delayed steps are bound to the controller, so they
// die with its scene too. Main thread only.
class LevelController : public Engine::Component {
public:
    static constexpr float CompleteDelay = 0.8f;
    static constexpr float NoMovesDelay = 1.0f;
    // The particles service's effect of a cleared line.
    static constexpr const char* LineBurstParticleName = "Line Thrake";

    // Authored with the scene.
    Engine::Ref<LevelAreaBehavior> areaBehavior;
    Engine::Ref<LevelDockBehavior> dockBehavior;
    Engine::Ref<IFloatingFigure> floatingFigureBehavior;
    Engine::Ref<Engine::Object> levelElementTemplate;
    Engine::Ref<PreviewParticleBehavior> previewParticle;

    static LevelController* Instance();

    // The database must outlive the scene (it belongs to the game settings).
    void Init(LevelDatabase* levelDatabase);
    void OnDestroy() override;

    void LoadLevelWithID(int index);
    void LoadClassicMode();
    void LoadLevel(const LevelData& levelData);
    void UnloadLevel();
    // The level database's start animation over the new board (levels name none of their own in
    // content); the board takes no figure while it plays.
    void PlayLevelSpawnAnimation();

    // The whole box of the figure lies on the board at the anchor and no active point covers a
    // block; false for an anchor with a -1 component.
    static bool CanPlaceElement(const LevelFigure& figure, Engine::Vector2Int anchor);
    // Some anchor fits.
    static bool CanPlaceElement(const LevelFigure& figure);
    // The turn: paints the figure, clears full rows then columns, counts the dock, runs the combo
    // countdown, raises OnTurnEnded (inside which the battle may deal) and plays the placement
    // sound. False, changing nothing, where the figure does not fit.
    static bool PlaceElement(std::shared_ptr<Engine::Sprite> elementSprite, ElementSpriteType elementSpriteType, const LevelFigure& figure,
                             Engine::Vector2Int anchor);
    // After a placed drop: the stuck-board check of the dock, then the placement score.
    static void OnElementPlaced(const LevelFigure& figure);
    static void OnElementPicked();
    static void OnElementDrop();
    // Shows where the figure would land at the anchor and the lines it would complete.
    static void EnablePreview(const SpriteData& spriteData, const LevelFigure& figure, Engine::Vector2Int anchor);
    static void DisablePreview();
    // True while PlaceElement runs (a deal made then is checked by the drop's own dock check).
    static bool IsTurnInProgress();

    // The dock check found no fitting figure: once per game, the level fails 1 s later unless a
    // win comes first or a deal brings a figure that fits.
    static void OnNoAvailableMoves();
    // The dock check found a fitting figure: a pending stuck-board end is called off.
    static void OnMovesAvailable();
    static void OnReviveCompleted(bool completed);
    static void OnGameFailed();
    static void ShowCompleteUI();
    void OnGameWon(IWinCondition* condition);
    static void SetWinCondition(IWinCondition* condition);
    static void CheckWinCondition();
    static void CompleteGame(float delay);
    static bool IsWin();

    static BlockGame::LevelRepresentation* LevelRepresentation();
    static bool IsLevelLoaded();
    static bool IsGameActive();
    static bool IsAnimationPlaying();
    // Null while no goal is installed (or once its owner is gone).
    static IWinCondition* WinCondition();
    static IFloatingFigure* FloatingFigure();

    // The cached board skin's sprite of that colour (empty without a skin).
    static const std::shared_ptr<Engine::Sprite>& GetElementSprite(ElementSpriteType type);
    static const SpriteData* GetElementSpriteData(ElementSpriteType type);
    static std::shared_ptr<Engine::Sprite> GetSpecialBackgroundSprite();
    // Null (and logged) for an id no collectable has.
    static const CollectableData* GetCollectableObjectData(std::string_view name);
    static std::vector<std::shared_ptr<LevelFigure>> GetRandomLevelFigure(int count);
    static ElementSpriteType GetRandomElementSprite();
    static void PrepareCollectablesSprites();
    void OnSkinSelected(ISkinData& skin);

private:
    static void OnLineCleared(Engine::Vector3 lineCenter, Engine::Vector3 anchorPosition, const SpriteData* spriteData, bool isHorizontal);
    static void ShowCompleteUIAndUpdateSave() { ShowCompleteUI(); }

    Engine::TweenCase delayTweenCase;
    // The running board animation (an asset of the level database) and its routine on this controller.
    LevelAnimation* currentAnimation = nullptr;
    Engine::RoutineHandle animationRoutine;
};

}  // namespace Velmora::BlockGame
