#pragma once
// The keys of a desktop keyboard and the mouse buttons, as code names them (KeyCode) and as content
// names them ("space", "left shift", "c"): the player's desktop keys are content fields of strings.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Mouse buttons are keys too (Mouse0 left, Mouse1 right, Mouse2 middle), so a desktop key field may
/// name "mouse 0" for the fire button.
enum class KeyCode : unsigned char {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    Count  // not a key: the number of codes
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

/// The content name of a key ("a", "0", "space", "left shift", "up", "f1", "mouse 0"); "none" for None.
const char* KeyCodeName(KeyCode code);

/// The key a content name stands for, ignoring case ("Space" is "space"); "none" gives None, a key
/// that is never pressed. Absent for an unknown or empty name; then `error`, when given, says what
/// was found and what is expected.
std::optional<KeyCode> KeyCodeFromName(std::string_view name, std::string* error = nullptr);

}  // namespace eng
