/*
 * Turns a frame's touches into press, drag and click calls on buttons. Dispatch forgets the
 * presses that ended last time, releases those whose finger vanished, then hands each touch to the
 * handler of its phase; these handlers share one press record per finger, made at touch-down.
 * Scripted presses by name go through the same delivery functions but leave no record. Listeners
 * may destroy widgets while they run, so buttons are kept as Ref and resolved again after a
 * delivery.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <exception>
#include <glm/geometric.hpp>
#include <memory>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScrollView.h"

namespace eng {

namespace {

struct Delivery {
    Ref<UIButton> button;
    // Borrowed from the touch list being dispatched, so it must not be kept beyond the delivery;
    // null for scripted presses and vanished fingers.
    const Touch* touch = nullptr;
};

Delivery current;
std::function<void(const std::string&)> clickCallback;

std::function<bool(glm::vec2)>& OverlayPress() {
    static std::function<bool(glm::vec2)> take;
    return take;
}

/// Makes `button` and `touch` current for one delivery and restores the outer ones afterwards, so a
/// listener that presses another button by name leaves the outer delivery intact.
class CurrentScope {
public:
    CurrentScope(UIButton& button, const Touch* touch) : saved(current) {
        current = {Ref<UIButton>(&button), touch};
    }
    // Runs on every way out of a delivery, an exception included, so no stale button or touch
    // stays current.
    ~CurrentScope() { current = saved; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Delivery saved;
};

void ReportThrow(const char* event, const GameObject& object, const char* what) {
    LogError(std::string("UIEventSystem: ") + event + " of \"" + object.name + "\" threw" +
             (what ? std::string(": ") + what : ""));
}

/// Delivers one event to every component of the button's object that hears it: through
/// IPressListener (`call`), or else through a described method named `method` taking `arg`. A
/// listener that throws is logged and the others still hear the event, so one faulty handler cannot
/// leave a press unreleased.
template <class F>
void DeliverToListeners(UIButton& button, const char* event, std::string_view method, const MessageArg& arg,
                        F call) {
    GameObject* object = button.gameObject();
    std::vector<Ref<Component>> listeners;  // a snapshot: listeners may add or remove components
    for (const auto& c : object->components())
        if (dynamic_cast<IPressListener*>(c.get()) || c->type().FindMethod(method))
            listeners.emplace_back(c.get());
    // Each Ref is resolved just before its call: a component that an earlier listener destroyed is
    // skipped, and one added during the delivery does not hear this event.
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.Get();
        if (!c) continue;
        try {
            // The interface goes first, so a component that has both it and a described method
            // hears the event once.
            if (auto* listener = dynamic_cast<IPressListener*>(c))
                call(*listener);
            else
                c->CallMethod(method, arg);
        } catch (const std::exception& e) {
            ReportThrow(event, *object, e.what());
        } catch (...) {
            ReportThrow(event, *object, nullptr);
        }
    }
}

/// A UIEventListener on the button's object binds its clicks to a screen.
bool HasBoundListener(const UIButton& button) {
    // Both halves of the binding are needed: a listener with a method but no target does not
    // count, and the click still goes to the click callback.
    for (const auto& c : button.gameObject()->components())
        if (const auto* l = dynamic_cast<const UIEventListener*>(c.get());
            l && l->clickTarget && !l->clickMethod.empty())
            return true;
    return false;
}

// A button that is not interactive counts as no button. Its rect then takes touches only if it
// blocks them, and `button` is set to null, so the finger is held but nothing is pressed.
bool IsTouchable(const UIRect& r, UIButton** button) {
    UIButton* b = r.GetComponent<UIButton>();
    if (b && !b->isInteractive()) b = nullptr;
    if (!b && !r.blocksTouches) return false;
    if (button) *button = b;
    return true;
}

}  // namespace

// Keyed by finger id. Ended keeps an iterator into this map while release handlers run; adding or
// erasing other fingers leaves it valid, erasing its own entry would not.
std::map<int, UIEventSystem::Press>& UIEventSystem::presses() {
    static std::map<int, Press> byFinger;
    return byFinger;
}

void UIEventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::SetUiDispatchHook([] { Dispatch(Input::touches()); });
    Input::SetButtonPressHandler([](const std::string& name) { return PressButtonByName(name); });
    Engine::OnReset([] {
        Reset();
        UIAtlas::ClearCache();
    });
}

// The overlay hook is left in place, like the click callback.
void UIEventSystem::Reset() {
    presses().clear();
    current = {};
}

void UIEventSystem::SetClickCallback(std::function<void(const std::string&)> callback) {
    clickCallback = std::move(callback);
}

void UIEventSystem::SetOverlayPress(std::function<bool(glm::vec2)> take) { OverlayPress() = std::move(take); }

UIButton* UIEventSystem::currentButton() { return current.button.Get(); }

const Touch* UIEventSystem::currentTouch() { return current.touch; }

// A press that has ended still counts, because its entry is erased only at the start of the next
// Dispatch. The frame in which a finger lifts therefore still reads as over the UI.
bool UIEventSystem::IsTouchOverUI(int fingerId) { return presses().contains(fingerId); }

UIRect* UIEventSystem::HitTest(glm::vec2 pixel, UIButton** button) {
    UIRect* top = nullptr;
    UIButton* topButton = nullptr;
    for (UIRect* r : UIRect::AllRects()) {
        UIButton* b = nullptr;
        if (!r->isVisible() || !IsTouchable(*r, &b) || !r->screenRect().Contains(pixel)) continue;
        // The part of a scroll list's rows outside its panel is neither drawn nor touchable.
        if (const auto clip = r->clipRect(); clip && !clip->Contains(pixel)) continue;
        // Keeps the topmost candidate in one pass. When neither rect draws below the other, the
        // later one in AllRects wins.
        if (top && UIRect::DrawsBelow(*r, *top)) continue;
        top = r;
        topButton = b;
    }
    if (button) *button = topButton;
    return top;
}

// --- Dispatch -----------------------------------------------------------------------------------

void UIEventSystem::Dispatch(const std::vector<Touch>& touches) {
    // Must come before DropVanished: a finger that lifted last time is normally absent from the
    // new list and would otherwise be taken for a vanished one.
    std::erase_if(presses(), [](const auto& entry) { return entry.second.ended; });
    DropVanished(touches);
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Began(touch);
                break;
            case TouchPhase::Moved:
                Moved(touch);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Ended(touch, false);
                break;
            case TouchPhase::Canceled:
                Ended(touch, true);
                break;
        }
    }
}

void UIEventSystem::DropVanished(const std::vector<Touch>& touches) {
    // Collected first and released afterwards, since erasing entries or running listeners inside
    // the loop would disturb the map being iterated.
    std::vector<int> gone;
    for (const auto& [finger, press] : presses()) {
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [f = finger](const Touch& t) { return t.fingerId == f; });
        if (!present) gone.push_back(finger);
    }
    for (int finger : gone) {
        // The Ref is copied out because the entry is erased before the release is delivered, so
        // listeners already see the finger as gone. There is no touch left to pass on.
        const Ref<UIButton> button = presses()[finger].button;
        presses().erase(finger);
        if (UIButton* b = button.Get()) DeliverPress(*b, false, nullptr);
    }
}

void UIEventSystem::Began(const Touch& touch) {
    // A finger id that comes down again without having lifted: the old press ends first.
    if (const auto old = presses().find(touch.fingerId); old != presses().end()) {
        // A press that already ended in this dispatch has had its release; the empty Ref keeps it
        // from getting a second one.
        const Ref<UIButton> stale = old->second.ended ? Ref<UIButton>() : old->second.button;
        presses().erase(old);
        if (UIButton* b = stale.Get()) DeliverPress(*b, false, &touch);
    }
    if (const auto& take = OverlayPress(); take && take(touch.position)) {
        // Recorded without a button, so the finger's later moves and its lift reach no widget
        // either.
        presses()[touch.fingerId] = Press{Ref<UIButton>(), false};
        return;
    }
    UIButton* button = nullptr;
    if (!HitTest(touch.position, &button)) return;
    // Recorded before the delivery, so IsTouchOverUI is already true for this finger inside the
    // press handlers.
    presses()[touch.fingerId] = Press{Ref<UIButton>(button), false};
    if (button) DeliverPress(*button, true, &touch);
}

void UIEventSystem::Moved(const Touch& touch) {
    const auto it = presses().find(touch.fingerId);
    if (it == presses().end() || it->second.ended) return;
    // Adds up the path, not the distance from the start: 8 pixels right and 8 back make 16, which
    // is over the slop of 12 although the finger is back where it began.
    it->second.travelled += glm::length(touch.deltaPosition);
    if (UIButton* b = it->second.button.Get()) DeliverDrag(*b, touch);
}

void UIEventSystem::Ended(const Touch& touch, bool canceled) {
    const auto it = presses().find(touch.fingerId);
    if (it == presses().end() || it->second.ended) return;
    // Set before any handler runs, so a further move or end of this finger in the same dispatch is
    // ignored. The entry itself stays for IsTouchOverUI.
    it->second.ended = true;
    UIButton* b = it->second.button.Get();
    if (!b) return;
    DeliverPress(*b, false, &touch);
    // The release handlers may have deactivated or destroyed the button: test again.
    if (canceled || !it->second.button || !b->isInteractive()) return;
    // Travel matters only for buttons that scroll a list, and exactly 12 pixels still clicks. Any
    // other button clicks however far the finger wandered, as long as it lifts inside.
    if (it->second.travelled > kScrollClickSlop && b->GetComponent<UIDragScrollView>()) return;
    // Only the button's own rect is tested, without a new HitTest, so a widget lying above it at
    // the lift does not take the click away.
    const UIRect* area = b->rect();
    if (area && area->screenRect().Contains(touch.position)) DeliverClick(*b, &touch);
}

bool UIEventSystem::PressButtonByName(const std::string& objectName) {
    UIButton* chosen = nullptr;
    for (UIButton* b : UIButton::AllButtons()) {
        if (b->gameObject()->name != objectName || !b->isInteractive()) continue;
        const UIRect* r = b->rect();
        const UIRect* best = chosen ? chosen->rect() : nullptr;
        // The first match is kept until one draws strictly above it, so ties go to the earlier
        // button. A button without a rect loses to any match that has one.
        const bool onTop = !chosen || (r && (!best || UIRect::DrawsBelow(*best, *r)));
        if (onTop) chosen = b;
    }
    if (!chosen) return false;
    // Taken before the first delivery, because each step may destroy the button or make it
    // non-interactive; the later steps are then skipped, yet the result is still true.
    const Ref<UIButton> button(chosen);
    DeliverPress(*chosen, true, nullptr);
    if (UIButton* b = button.Get()) DeliverPress(*b, false, nullptr);
    if (UIButton* b = button.Get(); b && b->isInteractive()) DeliverClick(*b, nullptr);
    return true;
}

// --- Delivery -----------------------------------------------------------------------------------

void UIEventSystem::DeliverPress(UIButton& button, bool pressed, const Touch* touch) {
    // Counts holders rather than storing a flag: with two fingers on one button, lifting the first
    // takes it from 2 to 1 and the button is still held. It never drops below 0.
    button.pressCount = std::max(0, button.pressCount + (pressed ? 1 : -1));
    CurrentScope scope(button, touch);
    DeliverToListeners(button, pressed ? "OnPress(true)" : "OnPress(false)", "OnPress", MessageArg(pressed),
                       [pressed](IPressListener& l) { l.OnPress(pressed); });
}

void UIEventSystem::DeliverDrag(UIButton& button, const Touch& touch) {
    CurrentScope scope(button, &touch);
    // Described methods receive the delta as a vec3 with z 0, while IPressListener gets the plain
    // vec2.
    const glm::vec3 delta(touch.deltaPosition, 0.0f);
    DeliverToListeners(button, "OnDrag", "OnDrag", MessageArg(delta),
                       [&touch](IPressListener& l) { l.OnDrag(touch.deltaPosition); });
}

void UIEventSystem::DeliverClick(UIButton& button, const Touch* touch) {
    const Ref<UIButton> alive(&button);
    // Decided before any handler runs: a handler may rebind or destroy the button.
    const bool bound = button.takesOwnClicks() || HasBoundListener(button);
    // Copied now, since the click callback needs the name after handlers that may have destroyed
    // the button.
    const std::string name = button.gameObject()->name;
    CurrentScope scope(button, touch);
    DeliverToListeners(button, "OnClick", "OnClick", MessageArg(), [](IPressListener& l) { l.OnClick(); });
    UIButton* b = alive.Get();
    if (b) b->OnClicked();
    // One handler takes the click: the screen the button is bound to, or else the router. A bound
    // button reaching the router too would run two screens' responses for one press.
    if (b && !b->clickMethod.empty())
        if (GameObject* target = b->clickTarget.Get())
            target->SendMessage(b->clickMethod, MessageArg(b->gameObject()),
                                SendMessageOptions::RequireReceiver);
    if (bound) return;
    if (clickCallback) {
        try {
            clickCallback(name);
        } catch (const std::exception& e) {
            ReportThrow("the click callback", *button.gameObject(), e.what());
        } catch (...) {
            ReportThrow("the click callback", *button.gameObject(), nullptr);
        }
    }
}

}  // namespace eng
