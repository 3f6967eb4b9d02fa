#pragma once
// Scenes: the build list (data/build.json; the menu scene at position 0), loading a scene by name or
// build position, at once or asynchronously with activation held back, and the active scene's identity.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"

namespace eng {

class GameObject;

/// A scene named "map1" is the file data/scenes/map1.json (format: SceneLoader.h). Activating a scene
/// destroys at once every object not kept with DontDestroyOnLoad (OnDisable, OnDestroy, their routines
/// and delayed calls end), builds the new scene whole, then wakes it; Start runs in the next frame.
/// Main thread only.
class SceneManager {
public:
    /// Reads the build list: a JSON array of scene names. Read on first use when not called; false
    /// (logged) when missing or malformed, leaving the list empty.
    static bool LoadBuildList(const std::string& resource = "build.json");
    static const std::vector<std::string>& BuildList();
    /// Position of a scene in the build list, or -1.
    static int BuildIndexOf(std::string_view name);

    /// Loads a scene of the build list. Outside a frame the swap happens now and the result tells
    /// whether it worked; inside a frame it happens at the end of the frame (false only for a name
    /// not in the build list; a file that fails to parse then keeps the current scene, logged).
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    /// Starts a load that the end of each frame advances: the first frame reads and parses the file
    /// (progress 0.9), a later frame activates it once allowSceneActivation is set (progress 1, done).
    /// An unknown name gives a failed handle (logged); loads run one after another.
    static AsyncOperation LoadSceneAsync(std::string_view name);
    static AsyncOperation LoadSceneAsync(int buildIndex);

    /// The active scene's name ("" before the first load).
    static const std::string& ActiveSceneName();
    /// The active scene's build position, -1 when none or not in the list.
    static int ActiveSceneBuildIndex();
    /// Live root objects (kept ones included), in creation order.
    static std::vector<GameObject*> RootObjects();

    /// Called after each activation, once the new scene has woken (before its Start).
    using SceneLoadedListener = std::function<void(const std::string& name, int buildIndex)>;
    static int AddSceneLoadedListener(SceneLoadedListener listener);
    static void RemoveSceneLoadedListener(int id);

    /// Engine internals: advance pending loads (end of frame); forget scenes and loads (reset).
    static void EndOfFrame();
    static void Reset();
};

}  // namespace eng
