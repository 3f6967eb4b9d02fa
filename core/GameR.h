#pragma once
// The process-wide registry: the current screen state, the sound switch, the view settings and
// the single catalogue and registry managers that every subsystem reads directly.

#include <memory>
#include <string>

#include "core/GameManagerInterface.h"
#include "core/GameManagerR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "core/PropManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/scene/Scene.h"

class GameSoundResR;

/// The screen or phase being shown. Plain integers; 15, 19, 21 and 22 belong to no screen.
struct GameState {
    enum Value : int {
        GAMEPLAY = 0,
        MAP = 1,
        WEAPON = 2,
        EQUIP = 3,
        SHOP2 = 4,
        Attribute = 5,
        QGAMEOVER = 6,
        RECOMMANDEQUIPED = 7,
        SETTING = 8,
        LEVEL = 9,
        MODE = 10,
        QAICOUNTSETTING = 11,
        PAUSE = 12,
        PROGRESS = 13,
        UPGRADEDEFENSE = 14,
        LEVELSELECT = 16,
        UPGRADETJ = 17,
        WPTJ = 18,
        KEFU = 20,
        MENU = 23,
        LEVELINFO = 24,
        EXIT = 25,
        RATE = 26,
        LOADING = 27,
        RANK = 28,
        NONE = 29,
    };
};

/// The registry's component sits in the menu scene: its wake runs the start-up.
class GameR : public eng::Component {
    ENG_COMPONENT(GameR);

    /// The start-up: the SDK once per process, each manager once, the view settings, and the menu
    /// sound bank of this scene's object tagged "Games".
    static void Bootstrap();

    // Game state
    /// The current state (the `gameState` property's read).
    static int gameState() { return tmpgameState; }
    /// Stores the new state; flags the change only when it differs from the current one.
    static void SetGameState(int gs);

    // View settings (stored at once)
    static void SetSensitivityValue(float sv);
    static void SetSmoothSpeed(float ss);

    /// Returns every class-level field to its process-start value (managers dropped).
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static int tmpgameState = GameState::NONE;
    inline static bool gameStateChanged = false;  // cleared only by the store hub's show operations
    inline static bool bSound = true;             // memory only, never stored
    inline static float sensitivityValue = 0.65f;
    inline static float smoothSpeed = 0.5f;
    inline static float fov = 30.0f;  // scope field of view, degrees
    inline static float fovmin = 5.0f;
    inline static float fovmax = 50.0f;
    inline static const std::string sensitivityStr = "sensitivity";
    inline static const std::string smoothSpeedStr = "smoothSpeed";

    // Created once by the start-up and kept until the process ends.
    inline static std::unique_ptr<MapManagerR> mapManager;
    inline static std::unique_ptr<WeaponManagerR> weaponManager;
    inline static std::unique_ptr<PropManagerR> propManager;
    inline static std::unique_ptr<ModeManagerR> modeManager;
    inline static std::unique_ptr<GameManagerR> gameManager;
    inline static eng::Ref<GameSoundResR> gameSoundRes;  // the menu sound bank of the current scene
    inline static eng::AsyncOperation async;             // the pending scene load
    inline static std::unique_ptr<GameManagerInterface> gameManagerInterface =
        std::make_unique<GameManagerInterface>();

protected:
    void Awake() override { Bootstrap(); }

private:
    /// Step 8 of the start-up, in every scene whose registry wakes: the "Games" object's sound bank.
    static void FetchSoundBank();
};
