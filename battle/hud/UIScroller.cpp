/*
 * Shifts the image's UV rectangle by speed times frame time, which keeps the scrolling independent
 * of the frame rate.
 */
#include "battle/hud/UIScroller.h"

#include "engine/time/Time.h"

namespace Velmora {

void UIScroller::Update() {
    Engine::RawImage* image = _img.Get();
    if (image == nullptr) return;
    Engine::Rect rect = image->UvRect();
    rect.x += _x * Engine::Time::DeltaTime();
    rect.y += _y * Engine::Time::DeltaTime();
    image->SetUvRect(rect);
}

}  // namespace Velmora
