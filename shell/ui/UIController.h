#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/util/TypeName.h"
#include "shell/effects/FloatingCloud.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/ui/IPopupWindow.h"
#include "shell/ui/SimpleCallback.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// The page controller of a content scene: a component on the scene's canvas object (with its
// Canvas and CanvasScaler) whose direct children carry the pages. Init registers the pages and
// the overlay; from then on the static operations below are the only way the program shows,
// hides and finds pages and learns whether a popup is open. The state belongs to the controller
// that ran Init last and is not cleared when its scene goes away. Pages are found by their exact
// run-time type. Main thread; the state belongs to the running engine.
class UIController final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIController";

    using PageEvent = Engine::Event<UIPage*, std::type_index>;
    using PageCallback = PageEvent::Callback;
    using PopupWindowEvent = Engine::Event<IPopupWindow*, bool>;
    using PopupWindowCallback = PopupWindowEvent::Callback;

    // The safe-area fitter set up by InitPages; the scene fills in its rectangles.
    NotchSaveArea& GetNotchSaveArea() { return notchSaveArea; }
    // The coin clouds, set up by InitPages and cleared with this controller; the scene fills in
    // its clouds.
    FloatingCloud& CurrencyCloud() { return currencyCloud; }

    // Registers this controller, its pages (direct children only) and the overlay. Needs a main
    // camera and a canvas scaler on this object; without them it logs and registers no page.
    void Init();
    // Sets up the safe area and every page, which all start hidden.
    void InitPages();

    template <std::derived_from<UIPage> T>
    static void ShowPage() {
        ShowPage(RequirePage(typeid(T), NameOf<T>()));
    }
    // Shows the page unless it is displayed already: its show animation, then its canvas and hit tester.
    static void ShowPage(UIPage& page);
    // Hides a displayed page through its hide animation and runs onClosed once it has closed;
    // for a page that is not displayed onClosed runs at once. Only one callback waits at a time:
    // a newer HidePage replaces a pending one, which then never runs.
    template <std::derived_from<UIPage> T>
    static void HidePage(SimpleCallback onClosed = {}) {
        HidePage(RequirePage(typeid(T), NameOf<T>()), std::move(onClosed));
    }
    // Hides a displayed page at once, without its animation, and reports it closed.
    template <std::derived_from<UIPage> T>
    static void DisablePage() {
        DisablePage(RequirePage(typeid(T), NameOf<T>()));
    }
    // The registered page of type T, or null.
    template <std::derived_from<UIPage> T>
    static T* GetPage() {
        return static_cast<T*>(FindPage(typeid(T)));
    }
    template <std::derived_from<UIPage> T>
    static bool IsDisplayed() {
        const UIPage* page = FindPage(typeid(T));
        return page != nullptr && page->IsPageDisplayed();
    }

    // At least one popup that reported opening has not reported closing (and still exists).
    static bool IsPopupOpened();
    // The main camera was wider than 9 : 16 at Init (the canvas then matches the screen's height).
    static bool IsTablet();
    static Engine::Canvas* MainCanvas();
    static Engine::CanvasScaler* CanvasScaler();
    static void SetCanvasScaler(Engine::CanvasScaler* scaler);
    static Engine::Camera* MainCamera();
    // Registered pages in the order of the canvas object's children.
    static std::vector<UIPage*> Pages();

    // Called by the pages' animations.
    static void OnPageOpened(UIPage& page);
    static void OnPageClosed(UIPage& page);
    // Called by the popups; a popup is listed once, and closing an unlisted one does nothing.
    static void OnPopupWindowOpened(IPopupWindow& popupWindow);
    static void OnPopupWindowClosed(IPopupWindow& popupWindow);
    // Unloads every displayed page.
    static void ResetPages();
    // The screen point over a world point (target's position + offset), for placing a screen
    // element above it; points behind the camera are moved onto the plane one unit in front.
    static Engine::Vector2 FixUIElementToWorld(const Engine::Component& target, Engine::Vector3 offset);

    static PageEvent& PageOpened();
    static PageEvent& PageClosed();
    static PopupWindowEvent& PopupOpened();
    static PopupWindowEvent& PopupClosed();

protected:
    void OnDestroy() override;

private:
    template <class T>
    static std::string_view NameOf() {
        if constexpr (Engine::NamedType<T>) {
            return T::TypeFullName;
        } else {
            return "page";
        }
    }

    static UIPage* FindPage(std::type_index type);
    // Throws std::out_of_range when no page of the type is registered.
    static UIPage& RequirePage(std::type_index type, std::string_view typeName);
    static void HidePage(UIPage& page, SimpleCallback onClosed);
    static void DisablePage(UIPage& page);

    NotchSaveArea notchSaveArea;
    FloatingCloud currencyCloud;
};

}  // namespace Velmora::BlockGame
