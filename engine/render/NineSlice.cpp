#include "engine/render/NineSlice.h"

namespace Engine {

namespace {

// The three spans of one axis: start border, stretched middle, end border.
struct AxisCut {
    float position[4];
    float uv[4];
};

AxisCut CutAxis(float destStart, float destSize, float startBorder, float endBorder, float uvStart, float uvSize, float uvStartBorder,
                float uvEndBorder) {
    const float total = startBorder + endBorder;
    if (total > destSize && total > 0) {
        const float shrink = destSize / total;
        startBorder *= shrink;
        endBorder *= shrink;
    }
    return {{destStart, destStart + startBorder, destStart + destSize - endBorder, destStart + destSize},
            {uvStart, uvStart + uvStartBorder, uvStart + uvSize - uvEndBorder, uvStart + uvSize}};
}

}  // namespace

NineSlice::Pieces NineSlice::Build(const Sprite& sprite, Rect destination, float borderScale) {
    const SpriteBorder border = sprite.Border();
    const Rect uv = sprite.UvRect();
    const float texW = static_cast<float>(sprite.GetTexture()->Width());
    const float texH = static_cast<float>(sprite.GetTexture()->Height());
    const AxisCut x = CutAxis(destination.x, destination.width, border.left * borderScale, border.right * borderScale, uv.x, uv.width,
                              border.left / texW, border.right / texW);
    const AxisCut y = CutAxis(destination.y, destination.height, border.bottom * borderScale, border.top * borderScale, uv.y, uv.height,
                              border.bottom / texH, border.top / texH);
    Pieces result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float w = x.position[column + 1] - x.position[column];
            const float h = y.position[row + 1] - y.position[row];
            if (w <= 0 || h <= 0) continue;
            result.pieces[static_cast<std::size_t>(result.count++)] = {
                Rect{x.position[column], y.position[row], w, h},
                Rect{x.uv[column], y.uv[row], x.uv[column + 1] - x.uv[column], y.uv[row + 1] - y.uv[row]}};
        }
    }
    return result;
}

}  // namespace Engine
