#include "shell/effects/FloatingCloudSettings.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Velmora::BlockGame {

FloatingCloudSettings::FloatingCloudSettings(std::string name_, std::shared_ptr<Engine::Sprite> sprite_, Engine::Vector2 size)
    : name(std::move(name_)), sprite(std::move(sprite_)) {
    Engine::Object& element = Engine::Object::Create(name);
    element.SetActive(false);
    element.KeepAcrossSceneLoads();
    Engine::RectTransform::Of(element).SetSizeDelta(size);
    Engine::Image& image = element.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    prefab = &element;
}

}  // namespace Velmora::BlockGame
