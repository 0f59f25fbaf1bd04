#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Texture.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// With thousands of renderers, each would otherwise wait on memory in turn (drawing order is not
// memory order): what the next ones read is fetched this many renderers ahead (a renderer's
// transform one stage later than the renderer, whose field holds its address).
constexpr std::size_t PrefetchAhead = 12;
// A sprite renderer's fields span about this many bytes from its start; a transform's, this many.
constexpr std::size_t RendererBytesFetched = 256;
constexpr std::size_t TransformBytesFetched = 128;

void Prefetch(const void* address, std::size_t bytes) {
    const auto* bytesAt = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(bytesAt + offset);
}

template <class Entries>
void DrawCamera(const Camera& camera, const Entries& sorted, DrawList& list) {
    const RenderContext context{camera, camera.WorldToScreenMatrix()};
    const bool clipped = camera.viewport != Rect{0, 0, 1, 1};
    if (clipped) list.PushClip(camera.PixelRect());
    const std::size_t count = sorted.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchAhead < count) {
            Prefetch(sorted[i + PrefetchAhead].renderer, RendererBytesFetched);
            Prefetch(sorted[i + PrefetchAhead].material, sizeof(Material));
        }
        Renderer* renderer = sorted[i].renderer;
        Guarded([&] { renderer->Draw(context, list); }, [&](std::string_view what) {
            Log::Error("[Renderer] '{}' failed to draw: {}", renderer->GetObject().Name(), what);
        });
    }
    if (clipped) list.PopClip();
}

}  // namespace

// Sorting order, then depth (farther first), packed into one integer so sorting a few thousand
// renderers per frame stays cheap; enabling order breaks ties.
struct RenderSystem::SortEntry {
    uint64_t key;
    uint64_t sequence;
    Renderer* renderer;
    // Drawing reads it too, so it is fetched ahead with the renderer. Only ever prefetched, never
    // read through: a material swapped while the order is kept leaves it stale, which costs a miss.
    const Material* material;
    // Where the renderer is listed in the registry (and its key in the frame's keys).
    uint32_t listed;

    bool operator<(const SortEntry& other) const { return key != other.key ? key < other.key : sequence < other.sequence; }

    static uint64_t Key(int order, float z) {
        const uint32_t orderBits = static_cast<uint32_t>(order) ^ 0x80000000u;
        // The float as an unsigned integer that compares like it (-0 as 0), reversed: farther first.
        const uint32_t bits = std::bit_cast<uint32_t>(z == 0.0f ? 0.0f : z);
        const uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
        return (static_cast<uint64_t>(orderBits) << 32) | ~ordered;
    }
};

RenderSystem::RenderSystem(Runtime& runtime_)
    : runtime(runtime_), renderers(runtime_.GetService<RendererRegistry>()), device(std::make_shared<NullRenderDevice>()) {
    hook = runtime.AddFrameHook(FramePhase::Render, FrameHookOrder, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Install(Runtime& owner, std::shared_ptr<IRenderDevice> output) {
    RenderSystem& system = owner.GetService<RenderSystem>();
    system.SetDevice(std::move(output));
    return system;
}

void RenderSystem::SetDevice(std::shared_ptr<IRenderDevice> value) {
    device = value ? std::move(value) : std::make_shared<NullRenderDevice>();
    // A new device shows nothing yet.
    redrawRequested = true;
}

Color RenderSystem::BuildFrame(DrawList& list) {
    list.Clear();
    Camera::AllCameras(cameras);
    Color clear = Color::Black();

    // Keys are made in the registry's order, which is close to the order the renderers sit in memory.
    const int64_t frameNumber = Time::FrameCount();
    const float deltaTime = Time::DeltaTime();
    const std::vector<Renderer*>& listed = renderers.Listed();
    keys.resize(listed.size());
    std::size_t drawing = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (i + 2 * PrefetchAhead < listed.size()) Prefetch(listed[i + 2 * PrefetchAhead], RendererBytesFetched);
        if (i + PrefetchAhead < listed.size()) Prefetch(&listed[i + PrefetchAhead]->GetTransform(), TransformBytesFetched);
        Renderer* renderer = listed[i];
        if (!renderer->IsActiveAndEnabled()) continue;
        renderer->SharedMaterial()->AdvanceScroll(frameNumber, deltaTime);
        renderer->UpdatePlacement();
        keys[i] = SortEntry::Key(renderer->sortingOrder, renderer->WorldZ());
        ++drawing;
    }
    // The same renderers as last frame (the registry unchanged, none dropped for being destroyed)
    // keep last frame's order with their new keys, and are sorted again only when it no longer holds.
    if (renderers.Version() != sortedVersion || sorted.size() != drawing) {
        sorted.clear();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            Renderer* renderer = listed[i];
            if (!renderer->IsActiveAndEnabled()) continue;
            sorted.push_back({keys[i], renderer->ListedSequence(), renderer, renderer->SharedMaterial().get(), static_cast<uint32_t>(i)});
        }
        sortedVersion = renderers.Version();
    } else {
        for (SortEntry& entry : sorted) entry.key = keys[entry.listed];
    }
    if (!std::is_sorted(sorted.begin(), sorted.end())) std::sort(sorted.begin(), sorted.end());

    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        if (camera.clearFlags == CameraClearFlags::SolidColor) {
            if (i == 0)
                clear = camera.backgroundColor;
            else
                list.AddFilledRect(camera.PixelRect(), camera.backgroundColor);
        }
        DrawCamera(camera, sorted, list);
    }
    OverlayPasses::RunAll(list);
    return clear;
}

void RenderSystem::StampTextures(const DrawList& list, std::vector<TextureStamp>& stamps) {
    stamps.clear();
    for (const DrawCommand& command : list.Commands()) {
        if (command.texture != nullptr) stamps.push_back({command.texture->Id(), command.texture->Version()});
    }
}

bool RenderSystem::LooksLikeShown(Vector2Int outputSize) const {
    return frameClear == shownClear && outputSize == shownSize && frame == shown && frameStamps == shownStamps;
}

void RenderSystem::RenderFrame() {
    frameClear = BuildFrame(frame);
    const Vector2Int outputSize = device->OutputSize();
    // Only a device that keeps its picture can be spared a frame; any other takes every one (a
    // device that starts keeping it is a new device, which redraws first).
    if (device->KeepsLastPicture()) {
        StampTextures(frame, frameStamps);
        if (!redrawRequested && LooksLikeShown(outputSize)) return;
    }
    device->Present({frameClear, frame});
    std::swap(frame, shown);
    std::swap(frameStamps, shownStamps);
    shownClear = frameClear;
    shownSize = outputSize;
    redrawRequested = false;
}

bool RenderSystem::SaveLastFrame(const std::filesystem::path& path) const {
    return SdlOffscreenRenderer::SavePng({shownClear, shown}, {Screen::Width(), Screen::Height()}, path);
}

}  // namespace Engine
