#include "screens/PlayUI.h"

#include "core/GameR.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ClassFields.h"
#include "player/CameraKick.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "screens/BtnClick.h"
#include "screens/ScreenOps.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(PlayUI) {
    d.Field("playUI", &PlayUI::playUI);
    d.Field("cameraFovS", &PlayUI::cameraFovS);
    d.Field("cameraFovSValue", &PlayUI::cameraFovSValue);
    d.Field("slight", &PlayUI::slight);
    d.Field("weaponObj", &PlayUI::weaponObj);
    d.Method("updatePlayData", &PlayUI::updatePlayData);
    d.Method("HideWp", &PlayUI::HideWp);
    d.Method("ShowWp", &PlayUI::ShowWp);
    d.Method("ShowWpDeleay", &PlayUI::ShowWpDeleay);
    d.Method("ShowWpFromSniper", &PlayUI::ShowWpFromSniper);
    d.Routine("LeaveScopeAfterShot", &PlayUI::LeaveScopeAfterShot);
    d.Routine("ReturnToScopeAfterShot", &PlayUI::ReturnToScopeAfterShot);
}

void PlayUI::Awake() {
    playUIScript = this;
    // Values changed in memory only (coins written through the property) give way to the store here.
    PlayerRManager::GetPlayer()->initPlayer();
    Ads::hideBanner();
    SetActive(cameraFovS, false);
    SetActive(slight, false);
    GameR::SetGameState(GameState::GAMEPLAY);
    if (!weaponObj)
        if (eng::Camera* cam = PlayerWeapons::FindMainCamera())
            if (const CameraKick* kick = cam->gameObject()->GetComponent<CameraKick>())
                weaponObj = kick->weaponObj;
}

void PlayUI::Update() {
    if (GameR::gameState() == GameState::GAMEPLAY && eng::Input::GetKeyUp(eng::KeyCode::Escape))
        ScreenOps::Call("PauseUI.ShowQPause");  // stand-in: no pause screen until it is built
}

void PlayUI::ShowPlay(bool bShow) {
    shown = bShow;
    if (bShow) GameR::SetGameState(GameState::GAMEPLAY);
    if (eng::GameObject* panel = playUI.Get()) panel->SetActive(bShow);
    if (bShow) updatePlayData();
}

void PlayUI::PlayBtnResponse() {
    const std::string& name = BtnClick::btnname;
    if (name == "ReloadBtn")
        bReload = true;
    else if (name == "Jump")
        bJump = true;
    else if (name == "Crouch")
        bCrouch = true;
}

void PlayUI::updatePlayData() {}

void PlayUI::StartShowTime() { eng::Log("PlayUI: countdown started"); }

void PlayUI::SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

WeaponBehavior* PlayUI::CurrentWeaponBehavior() const {
    const eng::GameObject* root = weaponObj.Get();
    const PlayerWeapons* weapons = root ? root->GetComponent<PlayerWeapons>() : nullptr;
    if (!weapons) return nullptr;
    return weapons->WeaponAt(PlayerRManager::GetPlayer()->curSelectedGun + 1);
}

void PlayUI::ShowWeaponModel(bool show, float fov) const {
    WeaponBehavior* w = CurrentWeaponBehavior();
    if (!w) return;
    if (eng::GameObject* mesh = w->weaponMesh.Get()) mesh->SetActive(show);
    w->zoomFOV = fov;
}

void PlayUI::EnterScope() {
    SetActive(cameraFovS, true);
    bSight = true;
    SetActive(slight, true);
    ShowWeaponModel(false, GameR::fovmin + cameraFovSValue * kScopeFovRange);
}

void PlayUI::HideWp() {
    if (bSight || !WeaponManagerR::isSniper(PlayerRManager::GetPlayer()->curSelectedGun)) return;
    EnterScope();
}

void PlayUI::ShowWp() {
    if (!bSight) return;
    ShowWpDeleay();
}

void PlayUI::ShowWpDeleay() {
    SetActive(cameraFovS, false);
    bSight = false;
    SetActive(slight, false);
    ShowWeaponModel(true, 60.0f);
}

void PlayUI::ShowWpFromSniper() {
    if (!bSight) return;
    bShooting = true;
    StartCoroutine("LeaveScopeAfterShot");
    StartCoroutine("ReturnToScopeAfterShot");
}

eng::Routine PlayUI::LeaveScopeAfterShot() {
    co_await eng::WaitForSeconds(kScopeLeaveSeconds);
    ShowWpDeleay();
}

eng::Routine PlayUI::ReturnToScopeAfterShot() {
    const WeaponR* record = GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr;
    const float fireRate = record ? record->FRATES : 0.0f;
    co_await eng::WaitForSeconds(fireRate + kScopeReturnExtraSeconds);
    EnterScope();
    bShooting = false;
}

void PlayUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("playUIScript", &playUIScript);
    f.Field("bReload", &bReload, false);
    f.Field("bJump", &bJump, false);
    f.Field("bCrouch", &bCrouch, false);
    f.Field("bZoom", &bZoom, false);
    f.Field("gStartCoolTime", &gStartCoolTime, -100.0f);
    f.Field("gCoolTime", &gCoolTime, 10.0f);
}
