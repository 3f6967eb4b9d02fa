/*
 * Switches the running game from one scene to another and keeps the list of scenes it may load. A
 * load by name or position is checked against the build list, then runs at once, waits in a single
 * pending slot until the end of the frame, or joins the asynchronous queue. EndOfFrame serves the
 * pending slot first and then the front of the queue. Each path ends in Activate, which clears the
 * world, builds the new objects and calls the listeners. One process-wide state holds all this;
 * Reset returns it to its start, except for the listeners and their ids.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
struct SceneState {
    std::vector<std::string> buildList;
    // Set by an attempt to read, even a failed one, so a missing file is not tried again at each
    // lookup.
    bool buildListRead = false;
    std::string buildListFile = "build.json";
    std::string active;
    std::optional<std::string> pendingLoad;  // LoadScene asked inside a frame
    // Only the front entry is advanced, so a load whose activation is held back also holds up
    // those behind it.
    std::deque<std::shared_ptr<AsyncOperation::State>> asyncLoads;
    std::vector<std::pair<int, SceneManager::SceneLoadedListener>> listeners;
    int nextListener = 1;
};

SceneState& State() {
    static SceneState state;
    return state;
}

std::string SceneFile(const std::string& name) { return "scenes/" + name + ".json"; }

std::shared_ptr<const SceneDocument> ReadScene(const std::string& name) {
    const std::string file = SceneFile(name);
    const std::optional<std::string> text = LoadTextResource(file);
    if (!text) return nullptr;  // logged by LoadTextResource
    return SceneLoader::Parse(*text, file);
}

bool Activate(const SceneDocument& document, const std::string& name) {
    World& world = World::Get();
    world.DestroyAllObjects(false);
    Engine::SceneUnloaded();  // before the new scene's build, so caches let go of what it does not need
    SceneState& s = State();
    // Name and load time are set before the build, so code that wakes with the new objects already
    // reads the new values.
    s.active = name;
    detail::GameClock().levelLoadTime = detail::GameClock().time;
    const LoadResult result = SceneLoader::Build(document);
    const int index = SceneManager::BuildIndexOf(name);
    const auto listeners = s.listeners;  // a listener may add or remove listeners
    // Working on the copy also means that a listener removed by an earlier one in this round is
    // still called, and one added now first hears of the next activation.
    for (const auto& [id, listener] : listeners) {
        try {
            listener(name, index);
        } catch (const std::exception& e) {
            LogError("scene-loaded listener threw: " + std::string(e.what()));
        }
    }
    return result.ok;
}

bool LoadNow(const std::string& name) {
    // Parsing comes before any teardown, so a file that cannot be read or parsed leaves the
    // current objects untouched.
    const auto doc = ReadScene(name);
    if (!doc) {
        LogError("SceneManager: scene \"" + name + "\" not loaded; \"" + State().active + "\" stays");
        return false;
    }
    return Activate(*doc, name);
}

bool Known(std::string_view name, const char* how) {
    if (SceneManager::BuildIndexOf(name) >= 0) return true;
    LogError(std::string("SceneManager::") + how + ": unknown scene \"" + std::string(name) +
             "\" (not in the build list " + State().buildListFile + ")");
    return false;
}

// With three scenes listed, position 2 is the last valid one; 3 or -1 logs and gives an empty
// name. Empty can stand for failure because LoadBuildList drops empty names.
std::string NameAt(int buildIndex, const char* how) {
    const auto& list = SceneManager::BuildList();
    if (buildIndex >= 0 && buildIndex < static_cast<int>(list.size())) return list[buildIndex];
    LogError(std::string("SceneManager::") + how + ": no scene at build position " +
             std::to_string(buildIndex) + " (the build list has " + std::to_string(list.size()) + ")");
    return {};
}
}  // namespace

bool SceneManager::LoadBuildList(const std::string& resource) {
    SceneState& s = State();
    s.buildListRead = true;
    s.buildListFile = resource;
    s.buildList.clear();
    const std::optional<std::string> text = LoadTextResource(resource);
    if (!text) return false;
    const auto doc = SceneLoader::Parse(*text, resource);
    if (!doc) return false;
    if (!doc->json.is_array()) {
        LogError(resource + ": expected an array of scene names");
        return false;
    }
    for (size_t i = 0; i < doc->json.size(); ++i) {
        const auto& entry = doc->json[i];
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            LogError(resource + ": [" + std::to_string(i) + "]: expected scene name, found " + entry.dump());
            // A skipped entry takes up no position: ["menu", 5, "map1"] puts map1 at position 1,
            // while the error names the bad entry as [1].
            continue;
        }
        s.buildList.push_back(entry.get<std::string>());
    }
    return true;
}

const std::vector<std::string>& SceneManager::BuildList() {
    if (!State().buildListRead) LoadBuildList();
    return State().buildList;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = BuildList();
    // A name listed twice gives its first position.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Known(name, "LoadScene")) return false;
    if (Engine::InFrame()) {
        // There is one slot, so a second request in the same frame replaces the first and only the
        // last one loads.
        State().pendingLoad = std::string(name);  // swapped at the end of this frame, when no game code runs
        return true;
    }
    return LoadNow(std::string(name));
}

bool SceneManager::LoadScene(int buildIndex) {
    const std::string name = NameAt(buildIndex, "LoadScene");
    return !name.empty() && LoadScene(name);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Known(name, "LoadSceneAsync")) return {};
    auto op = std::make_shared<AsyncOperation::State>();
    op->sceneName = std::string(name);
    op->fileName = SceneFile(op->sceneName);
    // Nothing is read yet. The queue and the returned handle share this state, through which
    // EndOfFrame reports progress, failure and completion.
    State().asyncLoads.push_back(op);
    return AsyncOperation(op);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string name = NameAt(buildIndex, "LoadSceneAsync");
    return name.empty() ? AsyncOperation() : LoadSceneAsync(name);
}

const std::string& SceneManager::ActiveSceneName() { return State().active; }

int SceneManager::ActiveSceneBuildIndex() {
    return State().active.empty() ? -1 : BuildIndexOf(State().active);
}

std::vector<GameObject*> SceneManager::RootObjects() { return World::Get().RootObjects(); }

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    SceneState& s = State();
    // Ids start at 1 and keep rising across Reset, so an old id does not come to name a newer
    // listener.
    s.listeners.emplace_back(s.nextListener, std::move(listener));
    return s.nextListener++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::EndOfFrame() {
    SceneState& s = State();
    if (s.pendingLoad) {
        const std::string name = *s.pendingLoad;
        // Cleared before the load, so a request stored while the load runs is kept for the next
        // call.
        s.pendingLoad.reset();
        LoadNow(name);
    }
    if (s.asyncLoads.empty()) return;
    // A copy of the pointer, which keeps the state alive after pop_front.
    const auto op = s.asyncLoads.front();
    if (!op->document) {
        op->document = ReadScene(op->sceneName);
        if (!op->document) {
            op->failed = true;
            op->progress = 0.0f;
            s.asyncLoads.pop_front();
            return;
        }
        op->progress = 0.9f;
        op->parsedFrame = Time::frameCount();
        return;
    }
    // A file parsed in frame 10 is activated in frame 11 at the earliest, even when activation was
    // allowed from the start.
    if (!op->allowActivation || Time::frameCount() <= op->parsedFrame) return;
    // Taken off the queue before Activate runs game code, so loads requested there simply line up
    // behind the remaining ones.
    s.asyncLoads.pop_front();
    Activate(*op->document, op->sceneName);
    // A handle kept by game code then no longer holds on to the parsed JSON.
    op->document.reset();
    op->progress = 1.0f;
    op->done = true;
}

void SceneManager::Reset() {
    SceneState& s = State();
    s.buildList.clear();
    // The next lookup reads the default file again, whichever list was loaded before.
    s.buildListRead = false;
    s.buildListFile = "build.json";
    s.active.clear();
    s.pendingLoad.reset();
    for (const auto& op : s.asyncLoads) op->failed = true;  // handles kept by game code read as over
    s.asyncLoads.clear();
}

}  // namespace eng
