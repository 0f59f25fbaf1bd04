// Cost of drawing a busy frame: world sprites (2,000, and 20,000 to show how it scales) and 200
// UI widgets. "Build" is the engine's own share (collecting, sorting and turning everything into
// screen-space commands, as the null device sees it); "SoftwareDraw" adds SDL's software renderer
// filling the pixels offscreen.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/art/StockSprites.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace {

using namespace Engine;

constexpr int WidgetCount = 200;

// A booted runtime whose only scene holds a camera, the sprites and a canvas of images.
class BusyScene {
public:
    explicit BusyScene(int spriteCount) : runtime(Options()), renderSystem(RenderSystem::Install(runtime, std::make_shared<NullRenderDevice>())) {
        runtime.GetSceneManager().RegisterScene("Bench", [](Scene&) {});
        runtime.Boot("Bench");
        Random::InitState(7);

        Object& cameraObject = Object::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>();

        // Block-sized sprites: 32 texels shown 0.3 units (about 29 screen pixels) wide, so the
        // first 2,000 of them cover the 540 x 960 screen about three times over.
        auto blocks = Texture::Create(32, 32, Color::White());
        auto block = Sprite::Create(blocks, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 32.0f / 0.3f, SpriteBorder{4, 4, 4, 4});
        for (int i = 0; i < spriteCount; ++i) {
            Object& object = Object::Create("Block");
            object.GetTransform().SetPosition({Random::Range(-2.8f, 2.8f), Random::Range(-5.0f, 5.0f), Random::Range(-1.0f, 1.0f)});
            object.GetTransform().SetRotation(i % 7 == 0 ? 15.0f : 0.0f);
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.SetDrawMode(i % 4 == 0 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple);
            renderer.SetSprite(block);
            renderer.SetSize({0.3f, 0.3f});
            renderer.SetColor({Random::Value(), Random::Value(), Random::Value(), 1});
            renderer.sortingOrder = Random::Range(0, 10);
        }

        Object& canvasObject = Object::Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        RectTransform::Of(canvasObject);
        for (int i = 0; i < WidgetCount; ++i) {
            Object& widget = Object::Create("Widget", &canvasObject.GetTransform());
            RectTransform& rect = RectTransform::Of(widget);
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetSizeDelta({48, 48});
            rect.SetAnchoredPosition({static_cast<float>(24 + (i % 10) * 52), static_cast<float>(24 + (i / 10) * 48)});
            auto& image = widget.AddComponent<Image>();
            image.SetSprite(StockSprites::White());
            image.SetType(i % 2 == 0 ? ImageType::Sliced : ImageType::Simple);
            image.SetColor({0.2f, 0.6f, 1.0f, 0.8f});
        }
        runtime.Step();
    }

    Color Build(DrawList& list) { return renderSystem.BuildFrame(list); }

private:
    static RuntimeOptions Options() {
        RuntimeOptions options;
        options.clock = std::make_shared<ManualClock>();
        return options;
    }

    Runtime runtime;
    RenderSystem& renderSystem;
};

void BM_BuildFrame(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        scene.Build(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_BuildFrame)->Arg(2000)->Arg(20000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_SoftwareDrawOffscreen(benchmark::State& state) {
    BusyScene scene(2000);
    SdlOffscreenRenderer offscreen({540, 960});
    DrawList list;
    for (auto _ : state) {
        const Color clear = scene.Build(list);
        offscreen.Draw({clear, list});
    }
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_SoftwareDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
