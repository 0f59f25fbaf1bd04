#pragma once

namespace Engine {
class ContentLoader;
class Object;
}  // namespace Engine

namespace Stonewake::Scenes {

// Puts the adventure map on the menu's root object: the pointer component (when the root has
// none yet), the map controller with "map/map.json", and one hidden template per chunk kind
// dressed from "map/view.json" with its generated pictures. A node press takes the play
// button's road: the adventure page hides and the level loads. Throws Engine::ContentError
// naming the file and the field.
void BuildMenuMap(Engine::ContentLoader& content, Engine::Object& root);

}  // namespace Stonewake::Scenes
