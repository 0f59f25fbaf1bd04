#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageFill.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

// Draws a sprite over its rectangle (plain colour without one). Simple stretches it, or fits
// it with its aspect kept; Sliced keeps the sprite's 9-slice borders at their size (sprite
// pixels at the canvas's reference pixels per unit); Filled shows the part given by the fill
// method, origin and amount (0..1). Main thread.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier = value > 0.0f ? value : 1.0f; }

    void Draw(UiDrawContext& context) override;

private:
    // The rectangle the sprite occupies in local space (after preserving its aspect).
    Rect DrawRect();
    void DrawSliced(UiDrawContext& context, Rect area, Color drawn);
    void DrawFilled(UiDrawContext& context, Rect area, Color drawn);

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine
