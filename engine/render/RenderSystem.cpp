#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <bit>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

template <class Entries>
void DrawCamera(const Camera& camera, const Entries& sorted, DrawList& list) {
    const RenderContext context{camera, camera.WorldToScreenMatrix()};
    const bool clipped = camera.viewport != Rect{0, 0, 1, 1};
    if (clipped) list.PushClip(camera.PixelRect());
    for (const auto& entry : sorted) {
        Guarded([&] { entry.renderer->Draw(context, list); }, [&](std::string_view what) {
            Log::Error("[Renderer] '{}' failed to draw: {}", entry.renderer->GetObject().Name(), what);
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
}

Color RenderSystem::BuildFrame(DrawList& list) {
    list.Clear();
    const std::vector<Camera*> cameras = Camera::AllCameras();
    Color clear = Color::Black();

    sorted.clear();
    const int64_t frameNumber = Time::FrameCount();
    const float deltaTime = Time::DeltaTime();
    for (Renderer* renderer : renderers.Listed()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        renderer->SharedMaterial()->AdvanceScroll(frameNumber, deltaTime);
        renderer->UpdatePlacement();
        sorted.push_back({SortEntry::Key(renderer->sortingOrder, renderer->WorldZ()), renderer->ListedSequence(), renderer});
    }
    std::sort(sorted.begin(), sorted.end(), [](const SortEntry& a, const SortEntry& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });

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

void RenderSystem::RenderFrame() {
    frameClear = BuildFrame(frame);
    device->Present({frameClear, frame});
}

bool RenderSystem::SaveLastFrame(const std::filesystem::path& path) const {
    return SdlOffscreenRenderer::SavePng({frameClear, frame}, {Screen::Width(), Screen::Height()}, path);
}

}  // namespace Engine
