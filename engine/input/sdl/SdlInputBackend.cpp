/*
 * Turns SDL events into engine input events, with positions in drawable pixels and y up.
 * HandleEvent passes each event to a handler, which appends to `pending`; Poll later hands that
 * queue, in order, to InputState. The left mouse button acts as a finger, or as a key while the
 * look button is held. keysDown, fingers and mouseFingerDown record what was reported as down, so
 * that handlers can drop repeats and stray releases, and ReleaseEverything can end what is still
 * held when the window loses focus.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>

#include "engine/input/InputState.h"

namespace eng {
namespace {

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Both Enter keys give Return, so a press of one while the other is held adds no second KeyDown.
constexpr KeyPair kKeys[] = {
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
};

struct ButtonKey {
    Uint8 button;
    KeyCode key;
};

constexpr ButtonKey kButtons[] = {
    {SDL_BUTTON_LEFT, KeyCode::Mouse0},
    {SDL_BUTTON_RIGHT, KeyCode::Mouse1},
    {SDL_BUTTON_MIDDLE, KeyCode::Mouse2},
};

InputEvent Event(InputEventKind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

}  // namespace

// The offset from the first letter or digit carries over: SDLK_c is 2 past SDLK_a, which gives
// KeyCode::C. A key in neither range nor the table has no code, and HandleKey reports it as not
// handled.
std::optional<KeyCode> SdlInputBackend::KeyFromSdl(SDL_Keycode key) {
    // Letters and digits follow each other in both tables.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    for (const KeyPair& pair : kKeys)
        if (pair.sdl == key) return pair.key;
    return std::nullopt;
}

// A size below 1 is ignored and the previous pair stays, which keeps a zero window size out of the
// divisions that compute the scale.
void SdlInputBackend::SetViewSize(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    if (windowSize.x < 1 || windowSize.y < 1 || drawableSize.x < 1 || drawableSize.y < 1) return;
    window = windowSize;
    drawable = drawableSize;
}

// Window units can be coarser than drawable pixels, and their y runs down. With an 800x600 window
// and a 1600x1200 drawable, (100, 50) scales to (200, 100) and flips to (200, 1100).
glm::vec2 SdlInputBackend::FromWindow(int x, int y) const {
    const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(window);
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(drawable.y) - static_cast<float>(y) * scale.y};
}

// Finger positions come as fractions of the window with y down: (0.25, 0.25) on a 1600x1200
// drawable gives (400, 900). Values outside 0..1 are held to the edge.
glm::vec2 SdlInputBackend::FromFraction(float x, float y) const {
    const float fx = std::clamp(x, 0.0f, 1.0f);
    const float fy = std::clamp(y, 0.0f, 1.0f);
    return {fx * static_cast<float>(drawable.x), (1.0f - fy) * static_cast<float>(drawable.y)};
}

// True means the event was taken as input, even if it queued nothing, as with a key repeat.
bool SdlInputBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return HandleMouseButton(event.button, true);
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button, false);
        case SDL_MOUSEMOTION:
            return HandleMouseMotion(event.motion);
        case SDL_MOUSEWHEEL:
            return HandleWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event.tfinger);
        case SDL_KEYDOWN:
            return HandleKey(event.key, true);
        case SDL_KEYUP:
            return HandleKey(event.key, false);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            ReleaseEverything();
            return true;
        default:
            return false;
    }
}

// Queues the edge and updates keysDown together; the handlers test keysDown first, so the two must
// stay in step.
void SdlInputBackend::Key(KeyCode key, bool down) {
    InputEvent e = Event(down ? InputEventKind::KeyDown : InputEventKind::KeyUp);
    e.key = key;
    pending.push_back(e);
    if (down)
        keysDown.insert(key);
    else
        keysDown.erase(key);
}

bool SdlInputBackend::HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
    if (e.which == SDL_TOUCH_MOUSEID) return false;  // made up from a touch, which counts already
    const auto* mapped = std::find_if(std::begin(kButtons), std::end(kButtons),
                                      [&](const ButtonKey& b) { return b.button == e.button; });
    if (mapped == std::end(kButtons)) return false;
    const glm::vec2 at = FromWindow(e.x, e.y);
    if (mapped->key == KeyCode::Mouse0) {
        // Pressed while the look button is held, the left button is the fire key; otherwise it is
        // finger 0 only, so that touching the HUD or dragging the view does not also fire.
        if (down && !mouseFingerDown && !keysDown.contains(KeyCode::Mouse0)) {
            if (keysDown.contains(kLookKey))
                Key(KeyCode::Mouse0, true);
            else
                MouseFinger(true, at);
        } else if (!down) {
            // A release ends whatever the press began, whether or not the look button is still
            // held: letting go of the look button first still releases the fire key here.
            if (mouseFingerDown) MouseFinger(false, at);
            if (keysDown.contains(KeyCode::Mouse0)) Key(KeyCode::Mouse0, false);
        }
        return true;
    }
    // Queues real changes only; a down of a button already held or an up of one not held adds
    // nothing.
    if (down != keysDown.contains(mapped->key)) Key(mapped->key, down);
    // While looking the cursor is hidden and held in the window, so the view turns without limit.
    if (mapped->key == kLookKey) SDL_SetRelativeMouseMode(down ? SDL_TRUE : SDL_FALSE);
    return true;
}

void SdlInputBackend::MouseFinger(bool down, glm::vec2 at) {
    InputEvent touch = Event(down ? InputEventKind::TouchDown : InputEventKind::TouchUp);
    touch.fingerId = kMouseFinger;
    touch.position = at;
    pending.push_back(touch);
    mouseFingerDown = down;
}

bool SdlInputBackend::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return false;
    const glm::vec2 at = FromWindow(e.x, e.y);
    InputEvent move = Event(InputEventKind::MouseMove);
    if (SDL_GetRelativeMouseMode()) {
        // The cursor stays put while looking: the motion is the event's own.
        const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(window);
        // yrel grows downwards, so it is negated: at a scale of 2, xrel 3 and yrel -4 give (6, 8).
        move.delta = {static_cast<float>(e.xrel) * scale.x, -static_cast<float>(e.yrel) * scale.y};
    } else {
        move.absolute = true;
        move.position = at;
    }
    pending.push_back(move);
    // While the left button acts as a finger, one SDL motion queues two events, so the cursor and
    // the touch move together.
    if (mouseFingerDown) {
        InputEvent touch = Event(InputEventKind::TouchMove);
        touch.fingerId = kMouseFinger;
        touch.position = at;
        pending.push_back(touch);
    }
    return true;
}

bool SdlInputBackend::HandleWheel(const SDL_MouseWheelEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID || e.y == 0) return false;
    InputEvent wheel = Event(InputEventKind::MouseWheel);
    // Positive away from the user, whichever way the system scrolls.
    wheel.wheel = static_cast<float>(e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y);
    pending.push_back(wheel);
    return true;
}

// Finds the lowest id above the mouse's that no finger holds. The loop's ++id also runs after the
// free id is found, hence the - 1: with kMouseFinger + 1 taken, id ends at kMouseFinger + 3 and
// the result is kMouseFinger + 2.
int SdlInputBackend::TakeFingerId() {
    int id = kMouseFinger + 1;
    for (bool taken = true; taken; ++id)
        taken = std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; });
    return id - 1;
}

bool SdlInputBackend::HandleTouch(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return false;  // made up from the mouse, which counts already
    const auto known = fingers.find(e.fingerId);
    InputEvent touch = Event(InputEventKind::TouchMove);
    touch.position = FromFraction(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        if (known != fingers.end()) return true;  // a second down of a finger already down
        touch.kind = InputEventKind::TouchDown;
        // In an assignment the right side is evaluated first (since C++17), so TakeFingerId
        // searches the map before the new entry is in it.
        touch.fingerId = fingers[e.fingerId] = TakeFingerId();
    } else {
        if (known == fingers.end()) return true;  // went down before the window had it
        touch.fingerId = known->second;
        if (e.type == SDL_FINGERUP) {
            touch.kind = InputEventKind::TouchUp;
            // The id is free at once, so a new finger may take it before the next frame;
            // InputState then holds that down back until the old touch has shown as Ended.
            fingers.erase(known);
        }
    }
    pending.push_back(touch);
    return true;
}

bool SdlInputBackend::HandleKey(const SDL_KeyboardEvent& e, bool down) {
    const auto key = KeyFromSdl(e.keysym.sym);
    if (!key) return false;
    if (down && e.repeat) return true;
    if (down != keysDown.contains(*key)) Key(*key, down);
    return true;
}

void SdlInputBackend::ReleaseEverything() {
    // Iterates over a copy, because Key erases from keysDown and would invalidate the iterator of
    // a loop over the set itself.
    for (const KeyCode key : std::set<KeyCode>(keysDown)) Key(key, false);
    // The loop above releases the look key through Key, which does not touch the mouse mode, so
    // the cursor has to be given back here.
    if (SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(SDL_FALSE);
    auto cancel = [this](int fingerId) {
        InputEvent e = Event(InputEventKind::TouchCancel);
        e.fingerId = fingerId;
        pending.push_back(e);
    };
    if (mouseFingerDown) cancel(kMouseFinger);
    for (const auto& [sdlFinger, id] : fingers) cancel(id);
    // With the records emptied, a late up or move for one of these touches finds nothing down and
    // queues no touch event.
    mouseFingerDown = false;
    fingers.clear();
}

// Order of arrival is kept, since InputState applies events in sequence; clearing afterwards keeps
// them from being delivered again at the next Poll.
void SdlInputBackend::Poll(InputState& state, float /*realDeltaSeconds*/) {
    for (const InputEvent& e : pending) state.Push(e);
    pending.clear();
}

}  // namespace eng
