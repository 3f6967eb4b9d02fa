/*
 * Gathers lookups and small actions that menu screens would otherwise repeat, with absent objects
 * mostly answered by null, an empty optional or no action. Sound, weapon and progress lookups go
 * through GameR's shared managers, while level choices live in static fields of the mode managers.
 * The functions keep no state of their own, so each call sees the current managers and scene
 * objects.
 */
#include "screens/HubSupport.h"

#include <charconv>

#include "audio_effects/GameSoundResR.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "player/PlayerRManager.h"
#include "sdk/SelfAdsMgr.h"

namespace hub {

// The bank registered in GameSoundResR wins; the one held by GameR is only the fallback.
GameSoundResR* MenuSounds() {
    if (GameSoundResR* bank = GameSoundResR::gameSoundRes.Get()) return bank;
    return GameR::gameSoundRes.Get();
}

void MenuClick() {
    if (GameSoundResR* bank = MenuSounds()) bank->ButtonClick();
}

PlayerR& Player() { return *PlayerRManager::GetPlayer(); }

eng::GameObject* PressedObject(eng::GameObject* passed) {
    if (passed) return passed;
    if (eng::UIButton* b = eng::UIEventSystem::currentButton()) return b->gameObject();
    return nullptr;
}

// The end check rejects trailing text, so "12a" is absent although from_chars reads 12. A number
// too large for int sets ec and is absent too, as is "+5", since from_chars takes no plus sign.
std::optional<int> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A name equal to the prefix leaves an empty rest, which ParseWhole turns into absent rather than
// 0.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    return ParseWhole(name.substr(prefix.size()));
}

WeaponR* Weapon(int index) {
    // The index is checked before GetWeapon, so callers may pass a number parsed from a button
    // name and need only test for null.
    return GameR::weaponManager && GameR::weaponManager->IsValidIndex(index)
               ? GameR::weaponManager->GetWeapon(index)
               : nullptr;
}

namespace {
eng::GameObject* PromotionLayer(eng::GameObject* owner) {
    eng::Transform* child = owner ? owner->transform()->Find("Canvas") : nullptr;
    return child ? child->gameObject() : nullptr;
}
}  // namespace

void PlacePromotionIcon(eng::GameObject* owner, float x, float y, float scale) {
    eng::GameObject* layer = PromotionLayer(owner);
    if (!layer) return;
    SelfAdsMgr::Instance()->ShowSelfAdIcon(x, y, layer->transform(), scale, scale, scale, 5.0f);
}

void ShowCanvasWithPanel(eng::GameObject* owner, float panelAlpha) {
    eng::GameObject* layer = PromotionLayer(owner);
    eng::Canvas* canvas = layer ? layer->GetComponent<eng::Canvas>() : nullptr;
    if (!canvas) return;
    const bool full = panelAlpha >= 1.0f;
    // Writes only on a change, so repeated calls during a fade leave the canvas untouched: alpha
    // 0.5 then 0.9 keeps it disabled, and 1.0 enables it once.
    if (static_cast<bool>(canvas->enabled) != full) canvas->enabled = full;
}

bool RunsInDevelopmentEditor() {
    eng::IAndroidHost* host = eng::Services::Host();
    return host && host->Platform() == eng::PlatformKind::Editor;
}

}  // namespace hub

#include "core/ModeManagerR.h"
#include "missions/BreakBombModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/ZombieQModeManager.h"

namespace hub {

// The pointer leads to the manager's own static field, so writing through it changes the selection
// for all its users. Callers must test for null before dereferencing.
int* SelectedLevelOf(int mode) {
    switch (mode) {
        case GameMode::ZombieMode:
            return &ZombieQModeManager::curSelectLevel;
        case GameMode::HostageRescue:
            return &HostageRescueModeManager::curSelectLevel;
        case GameMode::BreakBomb:
            return &BreakBombModeManager::curSelectLevel;
        case GameMode::LevelMode:
            return &LevelModeManager::curSelectLevel;
        default:
            return nullptr;
    }
}

int ReachedLevel(int mode, int mapIndex) {
    const ModeManagerR* modes = GameR::modeManager.get();
    // With no mode manager, progress reads as level 1, the same answer as for modes without stored
    // progress.
    if (!modes) return 1;
    switch (mode) {
        case GameMode::ZombieMode:
            return modes->getZombieModeLevel(mapIndex);
        case GameMode::HostageRescue:
            return modes->getHostageRescueModeLevel(mapIndex);
        case GameMode::BreakBomb:
            return modes->getBombBreakModeLevel(mapIndex);
        case GameMode::LevelMode:
            return modes->getLevelModeLevel(mapIndex);
        default:
            return 1;
    }
}

}  // namespace hub
