/*
 * Serves the game's input queries from a single shared context that holds the state, the backend
 * and the button handler. Once per frame BeginFrame lets the backend push its events into the
 * state and then applies them, and the getters read the result. Install hooks that step into the
 * engine. Exceptions from a backend's poll or the button handler are logged here and go no
 * further, so they do not break the frame.
 */
#include "engine/input/Input.h"

#include <array>
#include <exception>
#include <set>

#include "engine/input/IInputBackend.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace eng {
namespace {

// Owns the backend. Reset clears the state, the backend and the reported names but leaves the
// other two members alone.
struct InputContext {
    InputState state;
    std::unique_ptr<IInputBackend> backend;
    std::function<bool(std::string)> buttonHandler;
    std::set<std::string, std::less<>> reportedNames;  // unknown key and axis names already logged
    bool resetRegistered = false;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// units are initialised.
InputContext& Context() {
    static InputContext context;
    return context;
}

/// Logs an unknown name once: game code asks every frame, and one line says it all.
void ReportOnce(const std::string& line) {
    // `insert` reports true only for a line not yet in the set. Input::Reset empties the set,
    // after which the same name is logged once more.
    if (Context().reportedNames.insert(line).second) LogError(line);
}

// Empty and unknown names both give no key, but only an unknown one is logged.
std::optional<KeyCode> NamedKey(std::string_view name) {
    if (name.empty()) return std::nullopt;  // an unbound key
    std::string problem;
    const auto key = KeyCodeFromName(name, &problem);
    if (!key) ReportOnce("Input: " + problem);
    return key;
}

// Opposite directions cancel out: with A and D both held the result is 1 - 1 = 0. A key and its
// arrow held together still count once, so A with the left arrow gives -1.
float KeyAxis(KeyCode negative, KeyCode positive, KeyCode negativeArrow, KeyCode positiveArrow) {
    const InputState& s = Context().state;
    const bool minus = s.GetKey(negative) || s.GetKey(negativeArrow);
    const bool plus = s.GetKey(positive) || s.GetKey(positiveArrow);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

// A plain function pointer is enough because the readers capture nothing, which also lets the
// table be constexpr.
struct Axis {
    std::string_view name;
    float (*read)();
};

// The mouse entries scale pixels by kMouseAxisScale, so a motion of 30 pixels reads about 3.0; the
// wheel is passed on unscaled. GetAxis compares names exactly, including case and spaces.
constexpr std::array<Axis, 5> kAxes{{
    {"Mouse X", [] { return Context().state.mouseDelta().x * Input::kMouseAxisScale; }},
    {"Mouse Y", [] { return Context().state.mouseDelta().y * Input::kMouseAxisScale; }},
    {"Mouse ScrollWheel", [] { return Context().state.mouseWheel(); }},
    {"Horizontal", [] { return KeyAxis(KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow); }},
    {"Vertical", [] { return KeyAxis(KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow); }},
}};

// Relies on Mouse0, Mouse1 and Mouse2 having consecutive values: button 2 becomes Mouse0 + 2.
// Other numbers map to KeyCode::None.
KeyCode MouseButtonKey(int button) {
    if (button < 0 || button > 2) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

// --- Frame and setup ---------------------------------------------------------------------------------

namespace {
/// Engine::Reset clears the input too, whichever way the frame's input step is wired.
void ResetWithEngine() {
    // BeginFrame comes through here every frame; without the flag each frame would register
    // another callback.
    if (Context().resetRegistered) return;
    Context().resetRegistered = true;
    Engine::OnReset([] { Input::Reset(); });
}
}  // namespace

void Input::Install() {
    Engine::SetInputHook([] { BeginFrame(); });
    ResetWithEngine();
}

void Input::BeginFrame() {
    // Repeated here for runners that call BeginFrame from their own hook and never call Install.
    ResetWithEngine();
    InputContext& c = Context();
    // Poll comes first so that its events count in this frame.
    if (c.backend) {
        try {
            c.backend->Poll(c.state, Time::unscaledDeltaTime());
        } catch (const std::exception& e) {
            LogError(std::string("Input: the backend failed: ") + e.what());
        } catch (...) {
            LogError("Input: the backend failed");
        }
    }
    // Runs even without a backend or after a failed poll, so events pushed straight into the
    // state, or before the exception, are still applied.
    c.state.ApplyFrame();
}

void Input::Reset() {
    InputContext& c = Context();
    c.state.Clear();
    c.backend.reset();
    c.reportedNames.clear();
}

// Assigning destroys the previous backend, so pointers obtained from backend() go stale.
void Input::SetBackend(std::unique_ptr<IInputBackend> backend) { Context().backend = std::move(backend); }
IInputBackend* Input::backend() { return Context().backend.get(); }
// Moving out leaves the slot null, and BeginFrame then polls nothing until a backend is set again.
std::unique_ptr<IInputBackend> Input::TakeBackend() { return std::move(Context().backend); }
InputState& Input::state() { return Context().state; }

bool Input::RunScriptFile(const std::string& path) {
    std::string error;
    auto script = InputScript::Load(path, error);
    // Returning before SetBackend leaves the current backend in place when the script does not
    // load.
    if (!script) {
        LogError(error);
        return false;
    }
    SetBackend(std::make_unique<ScriptedInputBackend>(std::move(*script)));
    return true;
}

// --- Touches -----------------------------------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(Context().state.touches().size()); }

// Returns a copy, which stays usable after the next input step, unlike the list from touches().
Touch Input::GetTouch(int index) {
    const auto& list = Context().state.touches();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        LogError("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                 std::to_string(list.size()) + " touches)");
        return Touch{};
    }
    return list[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Context().state.touches(); }

// --- Keys --------------------------------------------------------------------------------------------

bool Input::GetKey(KeyCode key) { return Context().state.GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Context().state.GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Context().state.GetKeyUp(key); }

// The test of `key` comes first, so an empty or unknown name reads false without asking the state.
// The down and up variants work the same way.
bool Input::GetKey(std::string_view keyName) {
    const auto key = NamedKey(keyName);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view keyName) {
    const auto key = NamedKey(keyName);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view keyName) {
    const auto key = NamedKey(keyName);
    return key && GetKeyUp(*key);
}

// --- Mouse -------------------------------------------------------------------------------------------

glm::vec2 Input::mousePosition() { return Context().state.mousePosition(); }
// Mouse buttons go through the key queries, so held, down and up follow the same rules as for
// keys.
bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
float Input::mouseScrollDelta() { return Context().state.mouseWheel(); }

float Input::GetAxis(std::string_view axisName) {
    for (const Axis& axis : kAxes)
        if (axis.name == axisName) return axis.read();
    // The whole message is the entry in the reported set, so each wrong axis name gets its own
    // line.
    ReportOnce(
        "Input::GetAxis: unknown axis \"" + std::string(axisName) +
        "\" (expected \"Mouse X\", \"Mouse Y\", \"Mouse ScrollWheel\", \"Horizontal\" or \"Vertical\")");
    return 0.0f;
}

// --- Named UI buttons --------------------------------------------------------------------------------

void Input::SetButtonPressHandler(std::function<bool(std::string)> handler) {
    // Replaces the former handler; an empty function removes it, and PressButton then returns
    // false.
    Context().buttonHandler = std::move(handler);
}

// A handler that throws counts as a press nobody took: the error is logged with the button's name
// and the result is false.
bool Input::PressButton(const std::string& objectName) {
    const auto& handler = Context().buttonHandler;
    if (!handler) return false;
    try {
        return handler(objectName);
    } catch (const std::exception& e) {
        LogError("Input: pressing button \"" + objectName + "\" failed: " + e.what());
    } catch (...) {
        LogError("Input: pressing button \"" + objectName + "\" failed");
    }
    return false;
}

}  // namespace eng
