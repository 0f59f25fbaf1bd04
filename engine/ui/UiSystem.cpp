#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/OverlayPasses.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiDrawContext.h"

namespace Engine {

namespace {
bool HiddenByCanvasAbove(const Canvas& canvas) {
    for (const Transform* t = canvas.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const Canvas* above = t->GetObject().GetComponent<Canvas>();
        if (above != nullptr && !above->Enabled()) return true;
    }
    return false;
}
}  // namespace

UiSystem::UiSystem(Runtime& runtime_) : runtime(runtime_) {
    pass = OverlayPasses::Add(OverlayPassOrder, [this](DrawList& list) { Draw(list); });
    layoutHook = runtime.AddFrameHook(FramePhase::LateUpdate, LayoutHookOrder, [this] { RefreshLayout(); });
}

void UiSystem::RefreshLayout() {
    // A snapshot, because laying out may enable or disable canvases.
    std::vector<Canvas*> snapshot = std::move(layoutBuffer);
    snapshot.assign(canvases.begin(), canvases.end());
    for (Canvas* canvas : snapshot) {
        if (canvas->IsRootCanvas()) RectTransform::Of(canvas->GetObject()).RefreshHierarchy();
    }
    snapshot.clear();
    layoutBuffer = std::move(snapshot);
}

UiSystem& UiSystem::Current() { return Runtime::Current().GetService<UiSystem>(); }

uint64_t UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
    return nextSequence++;
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases, &canvas); }

void UiSystem::AddEventSystem(EventSystem& eventSystem) {
    if (std::find(eventSystems.begin(), eventSystems.end(), &eventSystem) == eventSystems.end()) eventSystems.push_back(&eventSystem);
}

void UiSystem::RemoveEventSystem(EventSystem& eventSystem) { std::erase(eventSystems, &eventSystem); }

std::vector<Canvas*> UiSystem::DrawingOrder() const {
    std::vector<Canvas*> order;
    FillDrawingOrder(order);
    return order;
}

void UiSystem::FillDrawingOrder(std::vector<Canvas*>& order) const {
    order.clear();
    for (Canvas* canvas : canvases) {
        if (canvas->DrawsOnItsOwn() && !HiddenByCanvasAbove(*canvas)) order.push_back(canvas);
    }
    std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        // Canvases over a camera belong to the scene's picture; overlays cover everything.
        const int rankA = a->EffectiveCamera() != nullptr ? 0 : 1;
        const int rankB = b->EffectiveCamera() != nullptr ? 0 : 1;
        if (rankA != rankB) return rankA < rankB;
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableSequence() < b->EnableSequence();
    });
}

void UiSystem::Draw(DrawList& list) {
    RefreshLayout();
    const RectTransform::FrozenLayout frozen;
    WalkBuffers walk = std::move(drawBuffers);
    FillDrawingOrder(walk.canvases);
    for (Canvas* canvas : walk.canvases) {
        const Canvas& root = canvas->RootCanvas();
        CanvasWalker::Collect(*canvas, walk.graphics);
        for (const CanvasGraphic& entry : walk.graphics) {
            if (entry.clipped) list.PushClip(entry.clip);
            UiDrawContext context(list, root, entry.graphic->GetTransform(), entry.groupAlpha);
            entry.graphic->Draw(context);
            if (entry.clipped) list.PopClip();
        }
    }
    drawBuffers = std::move(walk);
}

std::vector<RaycastResult> UiSystem::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    Raycast(screenPoint, hits);
    return hits;
}

void UiSystem::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    hits.clear();
    RefreshLayout();
    const RectTransform::FrozenLayout frozen;
    WalkBuffers walk = std::move(raycastBuffers);
    FillDrawingOrder(walk.canvases);
    for (auto canvas = walk.canvases.rbegin(); canvas != walk.canvases.rend(); ++canvas) {
        CanvasWalker::Collect(**canvas, walk.graphics);
        for (auto entry = walk.graphics.rbegin(); entry != walk.graphics.rend(); ++entry) {
            if (!entry->takesHits || (entry->clipped && !entry->clip.Contains(screenPoint))) continue;
            if (!entry->graphic->Raycast(screenPoint)) continue;
            hits.push_back({Ref<Object>(&entry->graphic->GetObject()), Ref<Graphic>(entry->graphic), screenPoint});
        }
    }
    raycastBuffers = std::move(walk);
}

}  // namespace Engine
