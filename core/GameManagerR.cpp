/*
 * Carries a mission from its start to its single ending and keeps its flags and counters.
 * StartGame clears the old objects, builds the map and roles, equips the player and reopens the
 * mission by clearing bGameOver; EndMission closes it and opens the result screen. The registries
 * in GameR may be absent, in which case the steps that need them are skipped. SetPlayerPosition is
 * a separate step that StartGame does not call directly.
 */
#include "core/GameManagerR.h"

#include <string>

#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/ModeTable.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Scene.h"
#include "missions/LevelModeManager.h"
#include "player/ArmR.h"
#include "player/PlayerRManager.h"
#include "screens/AdjustGui.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"

namespace {

void DestroyTagged(const char* tag) {
    for (eng::GameObject* object : eng::GameObject::FindGameObjectsWithTag(tag)) eng::Destroy(object);
}

std::string ReplaceDollar(std::string text, int value) {
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number: with 15, "Kill $" is matched at 5, becomes
    // "Kill 15" and is searched again from 7.
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + number.size()))
        text.replace(at, 1, number);
    return text;
}

/// Health at the start: 100 plus the selected armour's power when one is owned.
float StartHealth() {
    int health = 100;
    if (GameR::propManager) {
        const PropR* armour = GameR::propManager->getCurSelectedArmor();
        // Selection alone is not enough, the count must be above 0: owned armour of power 50 gives
        // 150, the same armour with count 0 gives 100.
        if (armour && armour->getCount() > 0) health += armour->getPower();
    }
    return static_cast<float>(health);
}

/// Crosshair spread: the selected gloves' power when owned, else 20, in design pixels scaled.
float StartSpread() {
    int spread = 20;
    if (GameR::propManager) {
        const PropR* gloves = GameR::propManager->getCurSelectedGloves();
        // The power replaces the default and is not added to it: at an xScale of 1.5, gloves of
        // power 12 give 18 and no gloves give 30.
        if (gloves && gloves->getCount() > 0) spread = gloves->getPower();
    }
    return AdjustGui::xScale * static_cast<float>(spread);
}

}  // namespace

GameManagerR::GameManagerR() { ydcount = ProfilePrefs::GetInt(YDSTR, 0); }

void GameManagerR::ClearAll() {
    for (const char* tag : {"GangstersDeath", "Gangsters", "Medical", "Zombie", "ZombieDeath"})
        DestroyTagged(tag);
}

void GameManagerR::ClearEffect() {
    DestroyTagged("EF");
    DestroyTagged("Egg");
}

void GameManagerR::ClearMap() { DestroyTagged("MAP"); }

void GameManagerR::StartGame() {
    rewardCoins = 0;
    // Clearing comes before the map and roles are created, because it works by tag and would also
    // take new objects carrying those tags.
    ClearAll();
    ClearEffect();
    if (GameR::mapManager) GameR::mapManager->CreateMap();
    if (GameR::modeManager) GameR::modeManager->CreateModeRoles();

    // May be null; the player's current gun is then chosen and no goal message appears.
    const ModeRow* mode = ModeTable::Current();
    PlayerR& player = *PlayerRManager::GetPlayer();
    if (GameR::weaponManager) {
        GameR::weaponManager->EquipeCurSelectedGun();
        const bool secondary = mode && mode->secondaryGunInHand;
        GameR::weaponManager->SwitchWeapon(secondary ? player.getCurSelectedSubGun()
                                                     : player.getCurSelectedGun());
    }
    player.blood = StartHealth();
    ArmR::lSize = StartSpread();
    // killGoal is tested before it is called, so a mode without one shows no message.
    if (mode && mode->killGoal) ShowMessage::showMsg(ReplaceDollar(GameStringR::needKill, mode->killGoal()));
    bGameOver = false;

    eng::Log("StartGame curSelectedGun:" + std::to_string(player.getCurSelectedGun()));
    eng::Log("StartGame blood:" + std::to_string(static_cast<int>(player.blood)));
    eng::Log("StartGame main:" + std::to_string(player.getCurSelectedMainGun()) +
             " sub:" + std::to_string(player.getCurSelectedSubGun()));

    if (PlayUI* hud = PlayUI::playUIScript.Get())
        hud->ShowPlay(true);
    else
        eng::LogWarning("StartGame: no mission HUD in the scene; nothing shown");
}

bool GameManagerR::EndMission(bool win, int reason) {
    if (bGameOver) {
        eng::Log(std::string("GameManagerR: the mission is already over; a later ") + (win ? "win" : "loss") +
                 " changes nothing");
        return false;
    }
    // Both flags are set before the result screen opens, so code run from there sees the finished
    // mission, and a nested EndMission returns at once.
    bGameOver = true;
    bWin = win;
    OverUI::ShowGameOver(reason);
    return true;
}

void GameManagerR::AddYDCount() {
    ++ydcount;
    // The count in memory goes on rising but the stored one stops at 7, so a later start loads 7
    // again.
    if (ydcount > kMaxStoredYDCount) return;
    ProfilePrefs::SetInt(YDSTR, ydcount);
    ProfilePrefs::Flush();
}

void GameManagerR::SetPlayerPosition() {
    if (!GameR::mapManager) {
        eng::LogWarning("SetPlayerPosition: no maps registry; the player stays where the scene put it");
        return;
    }
    const int mapNumber = GameR::mapManager->curMapIndex1;
    // curMapIndex1 counts from 1 and the lookup from 0: map 2 is fetched with index 1, while the
    // path below still says "Map2".
    const MapR* map = GameR::mapManager->GetMapByIndex(mapNumber - 1);
    const int count = map ? map->playerPosCount : 0;
    // Also keeps a zero count away from the remainder below, where it would divide by zero.
    if (count < 1) {
        eng::Log("SetPlayerPosition: map " + std::to_string(mapNumber) +
                 " has no spawn points; the player stays where the scene put it");
        return;
    }
    // Levels below 1 would give a negative remainder; C++'s % keeps the dividend's sign.
    const int level = LevelModeManager::curSelectLevel;
    // With 3 spawn points, level 5 gives 4 % 3 = 1, and level 0 gives (-1 + 3) % 3 = 2.
    const int k = ((level - 1) % count + count) % count;
    const std::string path = "Map" + std::to_string(mapNumber) + "/PlayerPos" + std::to_string(k);

    eng::GameObject* positions = eng::GameObject::FindWithTag("PlayerPosition");
    eng::Transform* spawn = positions ? positions->transform()->Find(path) : nullptr;
    eng::GameObject* playerObject = eng::GameObject::FindWithTag("Player");
    eng::GameObject* camera = eng::GameObject::FindWithTag("FPSCamera");
    // All parts are checked before anything moves, so the player is not placed without the camera
    // being turned.
    if (!spawn || !playerObject || !camera) {
        eng::LogWarning(std::string("SetPlayerPosition: missing ") +
                        (!positions      ? "\"PlayerPosition\""
                         : !spawn        ? "\"" + path + "\""
                         : !playerObject ? "\"Player\""
                                         : "\"FPSCamera\"") +
                        "; the player stays where the scene put it");
        return;
    }
    playerObject->transform()->SetPosition(spawn->position());
    camera->transform()->SetRotation(spawn->rotation());
}

void GameManagerR::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("rewardCoins", &rewardCoins, 0); }
