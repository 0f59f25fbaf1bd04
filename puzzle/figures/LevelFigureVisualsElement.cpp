#include "puzzle/figures/LevelFigureVisualsElement.h"

namespace Velmora::BlockGame {

LevelFigureVisualsElement::LevelFigureVisualsElement(Engine::Transform& parent, Engine::Vector2Int point) : position(point) {
    Engine::Object& square = Engine::Object::Create("[Square]", &parent);
    squareObject = square;
    spriteRenderer = square.AddComponent<Engine::SpriteRenderer>();
}

void LevelFigureVisualsElement::Destroy() {
    if (squareObject) Engine::Object::Destroy(squareObject.Get());
    squareObject.Reset();
    spriteRenderer.Reset();
}

}  // namespace Velmora::BlockGame
