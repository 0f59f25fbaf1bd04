#include "shell/ui/UIController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "foundation/logging/Debug.h"
#include "shell/overlay/Overlay.h"
#include "shell/ui/UIUtils.h"

namespace Velmora::BlockGame {

namespace {

struct UIControllerState {
    explicit UIControllerState(Engine::Runtime&) {}

    Engine::Ref<UIController> uiController;
    std::vector<Engine::Ref<UIPage>> pages;
    std::unordered_map<std::type_index, Engine::Ref<UIPage>> pagesLink;
    std::vector<Engine::Ref<IPopupWindow>> popupWindows;
    bool isTablet = false;
    Engine::Ref<Engine::Canvas> mainCanvas;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::Camera> mainCamera;
    SimpleCallback localPageClosedCallback;
    UIController::PageEvent pageOpened;
    UIController::PageEvent pageClosed;
    UIController::PopupWindowEvent popupOpened;
    UIController::PopupWindowEvent popupClosed;
};

UIControllerState& State() { return Engine::Runtime::Current().GetService<UIControllerState>(); }

bool Lists(const std::vector<Engine::Ref<IPopupWindow>>& list, const IPopupWindow& popup) {
    return std::any_of(list.begin(), list.end(), [&](const Engine::Ref<IPopupWindow>& listed) { return listed.Get() == &popup; });
}

}  // namespace

void UIController::Init() {
    UIControllerState& state = State();
    state.uiController = this;
    state.mainCanvas = GetObject().GetComponent<Engine::Canvas>();
    state.canvasScaler = GetObject().GetComponent<Engine::CanvasScaler>();

    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || !state.canvasScaler) {
        Debug::LogError("[UI Controller] Init needs a main camera and a canvas scaler on the controller's object; no page is registered.",
                        this);
        state.popupWindows.clear();
        state.pages.clear();
        state.pagesLink.clear();
        return;
    }
    state.isTablet = UIUtils::IsWideScreen(*camera);
    state.mainCamera = camera;
    state.canvasScaler->SetMatchWidthOrHeight(state.isTablet ? 1.0f : 0.0f);

    state.popupWindows.clear();
    state.pages.clear();
    state.pagesLink.clear();

    for (const Engine::Transform* child : GetTransform().Children()) {
        UIPage* page = child->GetObject().GetComponent<UIPage>();
        if (page == nullptr) continue;
        page->CacheComponents();
        const std::type_index type = typeid(*page);
        if (state.pagesLink.contains(type)) {
            Debug::LogErrorFormat(page,
                                  "[UI Controller] Page {0} is already added to the UIController. Please remove the duplicate "
                                  "object to resolve this issue.",
                                  page->PageTypeName());
            continue;
        }
        state.pagesLink.emplace(type, page);
        state.pages.emplace_back(page);
    }

    Overlay::Init(*this);
}

void UIController::InitPages() {
    notchSaveArea.Init();
    currencyCloud.Init(GetTransform());
    // Init of one page may reach others through the controller; walk a snapshot.
    const std::vector<Engine::Ref<UIPage>> pages = State().pages;
    for (const Engine::Ref<UIPage>& page : pages) {
        if (!page) continue;
        page->Init();
        page->DisableCanvas();
    }
}

void UIController::OnDestroy() {
    currencyCloud.Clear();
    // A controller that has been replaced leaves the newer scene's overlay alone.
    const Engine::Ref<UIController>& current = State().uiController;
    if (!current || current.Get() == this) Overlay::Clear();
}

UIPage* UIController::FindPage(std::type_index type) {
    const UIControllerState& state = State();
    const auto found = state.pagesLink.find(type);
    return found == state.pagesLink.end() ? nullptr : found->second.Get();
}

UIPage& UIController::RequirePage(std::type_index type, std::string_view typeName) {
    UIPage* page = FindPage(type);
    if (page == nullptr) throw std::out_of_range(fmt::format("[UI Controller] No page {} is registered.", typeName));
    return *page;
}

void UIController::ShowPage(UIPage& page) {
    if (page.IsPageDisplayed()) return;
    page.PlayShowAnimation();
    page.EnableCanvas();
    if (Engine::GraphicRaycaster* raycaster = page.GraphicRaycaster()) raycaster->SetEnabled(true);
}

void UIController::HidePage(UIPage& page, SimpleCallback onClosed) {
    if (!page.IsPageDisplayed()) {
        if (onClosed) onClosed();
        return;
    }
    State().localPageClosedCallback = std::move(onClosed);
    if (Engine::GraphicRaycaster* raycaster = page.GraphicRaycaster()) raycaster->SetEnabled(false);
    page.PlayHideAnimation();
}

void UIController::DisablePage(UIPage& page) {
    if (!page.IsPageDisplayed()) return;
    page.DisableCanvas();
    OnPageClosed(page);
}

void UIController::OnPageOpened(UIPage& page) { State().pageOpened.Raise(&page, typeid(page)); }

void UIController::OnPageClosed(UIPage& page) {
    UIControllerState& state = State();
    page.DisableCanvas();
    state.pageClosed.Raise(&page, typeid(page));
    if (state.localPageClosedCallback) {
        // Taken out first: the callback may hide another page and leave a new one.
        SimpleCallback callback = std::move(state.localPageClosedCallback);
        state.localPageClosedCallback = nullptr;
        callback();
    }
}

void UIController::OnPopupWindowOpened(IPopupWindow& popupWindow) {
    UIControllerState& state = State();
    if (Lists(state.popupWindows, popupWindow)) return;
    state.popupWindows.emplace_back(&popupWindow);
    state.popupOpened.Raise(&popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow& popupWindow) {
    UIControllerState& state = State();
    if (!Lists(state.popupWindows, popupWindow)) return;
    std::erase_if(state.popupWindows, [&](const Engine::Ref<IPopupWindow>& listed) { return listed.Get() == &popupWindow; });
    state.popupClosed.Raise(&popupWindow, false);
}

bool UIController::IsPopupOpened() {
    // A popup destroyed while open can never report closing; it no longer blocks the board.
    std::vector<Engine::Ref<IPopupWindow>>& popups = State().popupWindows;
    std::erase_if(popups, [](const Engine::Ref<IPopupWindow>& listed) { return !listed; });
    return !popups.empty();
}

void UIController::ResetPages() {
    UIControllerState& state = State();
    if (!state.uiController) return;
    const std::vector<Engine::Ref<UIPage>> pages = state.pages;
    for (const Engine::Ref<UIPage>& page : pages) {
        if (page && page->IsPageDisplayed()) page->Unload();
    }
}

Engine::Vector2 UIController::FixUIElementToWorld(const Engine::Component& target, Engine::Vector3 offset) {
    Engine::Camera* camera = State().mainCamera.Get();
    Engine::Vector3 point = target.GetTransform().Position() + offset;
    if (camera == nullptr) return point.XY();
    const Engine::Vector3 forward = camera->Forward();
    const Engine::Vector3 nearPlane = camera->GetTransform().Position() + forward;
    const float depth = Engine::Vector3::Dot(point - nearPlane, forward);
    if (depth < 0.0f) point = point - forward * depth;
    return camera->WorldToScreenPoint(point).XY();
}

bool UIController::IsTablet() { return State().isTablet; }

Engine::Canvas* UIController::MainCanvas() { return State().mainCanvas.Get(); }

Engine::CanvasScaler* UIController::CanvasScaler() { return State().canvasScaler.Get(); }

void UIController::SetCanvasScaler(Engine::CanvasScaler* scaler) { State().canvasScaler = scaler; }

Engine::Camera* UIController::MainCamera() { return State().mainCamera.Get(); }

std::vector<UIPage*> UIController::Pages() {
    std::vector<UIPage*> pages;
    for (const Engine::Ref<UIPage>& page : State().pages) {
        if (page) pages.push_back(page.Get());
    }
    return pages;
}

UIController::PageEvent& UIController::PageOpened() { return State().pageOpened; }

UIController::PageEvent& UIController::PageClosed() { return State().pageClosed; }

UIController::PopupWindowEvent& UIController::PopupOpened() { return State().popupOpened; }

UIController::PopupWindowEvent& UIController::PopupClosed() { return State().popupClosed; }

}  // namespace Velmora::BlockGame
