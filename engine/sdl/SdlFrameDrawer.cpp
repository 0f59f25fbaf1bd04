#include "engine/sdl/SdlFrameDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

SDL_Color ToSdl(Color c) {
    const Color32 bytes = Color32::From(c);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

bool SameClip(const DrawCommand& a, bool hasClip, const Rect& clip) {
    return a.hasClip == hasClip && (!hasClip || a.clip == clip);
}

// Whether v lies within a hundredth of a whole number.
bool NearWhole(float v) { return std::fabs(v - std::round(v)) < 0.01f; }

// A quad that covers an axis-aligned rectangle of the screen with its texture turned or
// mirrored. SDL's software renderer copies two triangles that form a rectangle as an upright
// blit and loses the turn, so such quads are drawn as four triangles around their centre.
bool TurnedRectangle(const DrawCommand& command) {
    const Vector2 e1 = command.corners[1] - command.corners[0];
    const Vector2 e2 = command.corners[3] - command.corners[0];
    const bool alongX = std::fabs(e1.y) < 1e-3f && std::fabs(e2.x) < 1e-3f;
    const bool alongY = std::fabs(e1.x) < 1e-3f && std::fabs(e2.y) < 1e-3f;
    const bool upright = alongX && e1.x > 0 && e2.y > 0;
    return (alongX || alongY) && !upright;
}

}  // namespace

bool SdlFrameDrawer::DrawRectangle(const DrawCommand& command, SDL_Texture* texture, float height) {
    // Corners in SDL's space (y down).
    SDL_FPoint c[4];
    for (std::size_t i = 0; i < 4; ++i) c[i] = {command.corners[i].x, height - command.corners[i].y};
    const SDL_FPoint e1{c[1].x - c[0].x, c[1].y - c[0].y};
    const SDL_FPoint e2{c[3].x - c[0].x, c[3].y - c[0].y};
    // Only upright, unmirrored rectangles: turned copies leave seams between the pieces of a
    // sliced sprite, where shared geometry edges do not.
    const bool upright = std::fabs(e1.y) < 1e-3f && std::fabs(e2.x) < 1e-3f && e1.x > 0 && e2.y < 0;
    const bool closes = std::fabs(c[0].x + e1.x + e2.x - c[2].x) < 0.01f && std::fabs(c[0].y + e1.y + e2.y - c[2].y) < 0.01f;
    if (!upright || !closes) return false;
    // Both edges rounded to whole pixels, so neighbouring pieces meet without gaps.
    const float x0 = std::round(c[3].x), x1 = std::round(c[2].x);
    const float y0 = std::round(c[3].y), y1 = std::round(c[0].y);
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_FRect destination{x0, y0, x1 - x0, y1 - y0};
    const SDL_Color color = ToSdl(command.color);

    if (command.texture == nullptr) {
        Flush();
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &destination);
        return true;
    }
    const float tw = static_cast<float>(command.texture->Width());
    const float th = static_cast<float>(command.texture->Height());
    const Rect& uv = command.uv;
    const float sx = uv.x * tw, sy = (1.0f - uv.y - uv.height) * th, sw = uv.width * tw, sh = uv.height * th;
    if (!NearWhole(sx) || !NearWhole(sy) || !NearWhole(sw) || !NearWhole(sh) || sw < 0.5f || sh < 0.5f) return false;
    const SDL_Rect source{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
                          static_cast<int>(std::lround(sh))};
    Flush();
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer, texture, &source, &destination);
    return true;
}

void SdlFrameDrawer::Flush() {
    if (!indices.empty()) {
        // Copies change the texture's tint; geometry carries its own in the vertices.
        if (batchTexture != nullptr) {
            SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
            SDL_SetTextureAlphaMod(batchTexture, 255);
        }
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    vertices.clear();
    indices.clear();
}

void SdlFrameDrawer::Draw(const RenderFrame& frame, int outputHeight) {
    const SDL_Color clear = ToSdl(frame.clearColor);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    // Untextured geometry blends by the draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const float height = static_cast<float>(outputHeight);
    auto point = [height](Vector2 p) { return SDL_FPoint{p.x, height - p.y}; };
    bool hasClip = false;
    Rect clip;
    batchTexture = nullptr;
    const auto& sourceVertices = frame.drawList.Vertices();
    for (const DrawCommand& command : frame.drawList.Commands()) {
        if (command.hasClip && (command.clip.width <= 0 || command.clip.height <= 0)) continue;
        SDL_Texture* texture = command.texture != nullptr ? cache.Get(*command.texture) : nullptr;
        if (command.texture != nullptr && texture == nullptr) continue;
        if (texture != batchTexture || !SameClip(command, hasClip, clip)) {
            Flush();
            batchTexture = texture;
            if (!SameClip(command, hasClip, clip)) {
                hasClip = command.hasClip;
                clip = command.clip;
                if (hasClip) {
                    // Clip edges round to whole pixels the same way everywhere, so neighbouring clips meet.
                    const int x0 = static_cast<int>(std::lround(clip.x));
                    const int x1 = static_cast<int>(std::lround(clip.x + clip.width));
                    const int top = static_cast<int>(std::lround(height - (clip.y + clip.height)));
                    const int bottom = static_cast<int>(std::lround(height - clip.y));
                    const SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
                    SDL_RenderSetClipRect(renderer, &rect);
                } else {
                    SDL_RenderSetClipRect(renderer, nullptr);
                }
            }
        }
        if (command.kind == DrawCommand::Kind::Quad && DrawRectangle(command, texture, height)) continue;
        const int base = static_cast<int>(vertices.size());
        if (command.kind == DrawCommand::Kind::Quad) {
            const SDL_Color color = ToSdl(command.color);
            const Rect& uv = command.uv;
            // Texture rows are stored top first, so v runs downwards in SDL's coordinates.
            const SDL_FPoint uvs[4] = {{uv.x, 1.0f - uv.y},
                                       {uv.x + uv.width, 1.0f - uv.y},
                                       {uv.x + uv.width, 1.0f - (uv.y + uv.height)},
                                       {uv.x, 1.0f - (uv.y + uv.height)}};
            for (int i = 0; i < 4; ++i) vertices.push_back({point(command.corners[static_cast<std::size_t>(i)]), color, uvs[i]});
            if (TurnedRectangle(command)) {
                const Vector2 centre = (command.corners[0] + command.corners[2]) * 0.5f;
                vertices.push_back({point(centre), color, {(uvs[0].x + uvs[2].x) * 0.5f, (uvs[0].y + uvs[2].y) * 0.5f}});
                for (const int i : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}) indices.push_back(base + i);
            } else {
                for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
            }
        } else {
            for (uint32_t i = 0; i < command.vertexCount; ++i) {
                const DrawVertex& v = sourceVertices[command.firstVertex + i];
                vertices.push_back({point(v.position), ToSdl(v.color), SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
                indices.push_back(base + static_cast<int>(i));
            }
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer, nullptr);
    cache.EndFrame();
}

}  // namespace Engine
