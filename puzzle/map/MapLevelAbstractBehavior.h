#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/map/MapLevelNumber.h"
#include "puzzle/map/MapNodeLook.h"

namespace Velmora::BlockGame::Map {

// A level node of a chunk copy: its number, its disc and its outline. The chunk sets it up once
// per level it shows; a press reaches it from the map controller, which hit-tests the nodes
// through the camera. Its look never gates the press. Main thread.
class MapLevelAbstractBehavior : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<MapLevelNumber> levelNumber;
    Engine::Ref<Engine::SpriteRenderer> chapterIcon;
    Engine::Ref<Engine::SpriteRenderer> outlineIcon;

    int LevelId() const { return levelId; }

    // Raised with the level after a node press has started it; nothing in the game listens. The
    // subscribers belong to the scene.
    static Engine::Event<int>& OnLevelClicked();
    static void UnloadStatic();

    // Numbers the node (level id + 1) and gives it the look of a passed, current or locked level.
    virtual void Init(int id, MapNodeLook look);
    // Plays the button sound, starts the level through the chunk's map, then raises OnLevelClicked.
    virtual void OnButtonClicked();
    virtual void InitOpen() = 0;
    virtual void InitClose() = 0;
    virtual void InitCurrent() = 0;

private:
    int levelId = 0;
};

}  // namespace Velmora::BlockGame::Map
