/*
 * Offers the player weapons not yet owned, in three ways: on an equipment screen before a mission,
 * in a popup during one, and as a loan in return for a rewarded video. The first two sell for
 * coins: the press handler reads BtnClick::btnname, pays through Shop::Buy and only then activates
 * the weapon and puts it to use. Each screen keeps the index it was opened with, so the weapon
 * sold or lent is the one displayed. The loan overwrites the player's weapon slots in memory and
 * OnDestroy puts them back, so that component must live as long as the loan.
 */
#include "screens/WeaponOffers.h"

#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/PlayerR.h"
#include "core/ProfilePrefs.h"
#include "core/Shop.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"
#include "engine/ui/UISprite.h"
#include "screens/Armory.h"
#include "screens/BtnClick.h"
#include "screens/HubSupport.h"
#include "screens/PlayUI.h"
#include "sdk/Ads.h"
#include "sdk/SDKMgr.h"

ENG_DESCRIBE(RecommandEquiped) {}
// TJWpUI::Start looks up no widgets, unlike RecommandEquiped::Awake: these fields, the two scales
// included, are filled through their described names.
ENG_DESCRIBE(TJWpUI) {
    d.Field("tJWpUI", &TJWpUI::tJWpUI);
    d.Field("gunName", &TJWpUI::gunName);
    d.Field("gunSprite", &TJWpUI::gunSprite);
    d.Field("price", &TJWpUI::price);
    d.Field("wpScaleX", &TJWpUI::wpScaleX);
    d.Field("wpScaleY", &TJWpUI::wpScaleY);
}
ENG_DESCRIBE(ImgWpRecommend) {
    d.Method("Show", &ImgWpRecommend::Show);
    d.Method("Hide", &ImgWpRecommend::Hide);
    d.Method("TryGun", &ImgWpRecommend::TryGun);
    d.Method("Stop", &ImgWpRecommend::Stop);
    // Start launches the routine by this string, so the two spellings must stay equal.
    d.Routine("ShowExitLater", &ImgWpRecommend::ShowExitLater);
}

namespace {

using hub::SetText;
using hub::Show;
using hub::Weapon;

// Gives the factor between the reference sprite's own size and the size the widget was laid out
// in: 300 x 120 over 200 x 80 gives 1.5 both ways. Without a widget, atlas or usable reference it
// is 1, which keeps sprites at their own size.
glm::vec2 ReferenceScale(const eng::UISprite* widget) {
    if (!widget) return glm::vec2(1.0f);
    const eng::UIAtlas* atlas = eng::UIAtlas::Load(widget->atlas.path);
    const auto reference = atlas ? atlas->Find("ak47_gold") : std::nullopt;
    if (!reference || reference->size.x <= 0.0f) return glm::vec2(1.0f);
    return glm::vec2(widget->size.x, widget->size.y) / reference->size;
}
// Set the sprite name before calling this, because the size comes from the current sprite. A
// sprite without width leaves the widget's size alone.
void SizeSprite(eng::UISprite* s, float sx, float sy) {
    if (!s) return;
    const glm::vec2 size = s->spriteSize();
    if (size.x > 0.0f)
        s->size = {static_cast<float>(static_cast<int>(sx * size.x)),
                   static_cast<float>(static_cast<int>(sy * size.y)), 0.0f};
}
/// The GUNS value names, which also name the offer's weapon objects.
const char* GunName(int index) {
    // The position is the weapon index, so 5 gives "AK47". The order must follow the weapon
    // numbering, and the bound of 10 below must follow the table's length.
    static const char* kNames[] = {"Trg42", "AWPGOLD", "AWPRetro", "M200", "M4",
                                   "AK47",  "MP5",     "Barrett",  "BOMB", "NULL"};
    return index >= 0 && index < 10 ? kNames[index] : "";
}

}  // namespace

// ---- The rule ----------------------------------------------------------------------------------

int WeaponRecommend::getRecommendWeaponIndex() {
    // The list is static and still holds the previous call's candidates, so it is emptied first.
    // WR2 is consulted only when WR1 yields no unowned weapon; if both are exhausted the result is
    // -1, which callers must handle.
    wrAl.clear();
    auto collect = [](const auto& candidates) {
        for (int index : candidates)
            if (const WeaponR* w = Weapon(index); w && !w->isActive()) wrAl.push_back(index);
    };
    collect(WR1);
    if (wrAl.empty()) collect(WR2);
    if (wrAl.empty()) return -1;
    // The draw is random, so two calls can differ; callers store the result instead of asking
    // again. The upper bound has to be exclusive: three candidates allow positions 0 to 2.
    return wrAl[eng::Random::Range(0, static_cast<int>(wrAl.size()))];
}

void WeaponRecommend::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("wrAl", &wrAl, std::vector<int>());
}

// ---- Pre-mission recommendation ----------------------------------------------------------------

void RecommandEquiped::Awake() {
    recommandEquipedScript = this;
    eng::GameObject* root = gameObject();
    recommandEquipedObj = eng::Ref<eng::GameObject>(eng::FindNode(root, "Panel"));
    recommandGun =
        eng::Ref<eng::UISprite>(eng::FindNodeComponent<eng::UISprite>(root, "Panel/Recommend/Gun"));
    recommandGunName =
        eng::Ref<eng::UILabel>(eng::FindNodeComponent<eng::UILabel>(root, "Panel/Recommend/Name"));
    recommandGunPrice =
        eng::Ref<eng::UILabel>(eng::FindNodeComponent<eng::UILabel>(root, "Panel/Recommend/Price"));
    mainGun = eng::Ref<eng::UISprite>(eng::FindNodeComponent<eng::UISprite>(root, "Panel/MainGun"));
    subGun = eng::Ref<eng::UISprite>(eng::FindNodeComponent<eng::UISprite>(root, "Panel/SubGun"));
    for (int k = 0; k < 5; ++k)
        props[k] = eng::Ref<eng::GameObject>(eng::FindNode(root, "Panel/Props/Item" + std::to_string(k + 1)));
    // Measured here, while the main gun's widget still has its laid-out size; SizeGun overwrites
    // that size later. This one scale serves all three gun pictures.
    const glm::vec2 scale = ReferenceScale(mainGun.Get());
    wpScaleX = scale.x;
    wpScaleY = scale.y;
    Show(recommandEquipedObj, false);
}

void RecommandEquiped::SizeGun(eng::UISprite* sprite) const { SizeSprite(sprite, wpScaleX, wpScaleY); }

// The order of the last two calls matters: ShowRecommandGun sets the recommended gun's sprite, and
// ShowEquiped ends by sizing all three guns from their current sprites. Hiding leaves the game
// state to the caller.
void RecommandEquiped::ShowRecommandEquiped(bool bShow) {
    if (!bShow) {
        Show(recommandEquipedObj, false);
        return;
    }
    GameR::SetGameState(GameState::RECOMMANDEQUIPED);
    Show(recommandEquipedObj, true);
    ShowRecommandGun();
    ShowEquiped();
}

void RecommandEquiped::ShowRecommandGun() {
    rWpIndex = WeaponRecommend::getRecommendWeaponIndex();
    // The picture's parent also holds the name and price labels, so switching it off hides the
    // whole recommendation at once.
    eng::GameObject* group = recommandGun ? recommandGun->transform()->parent()->gameObject() : nullptr;
    const WeaponR* w = Weapon(rWpIndex);
    if (!w) {
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    if (eng::UISprite* s = recommandGun.Get()) s->spriteName = w->getSpriteName();
    SetText(recommandGunName, w->getName());
    SetText(recommandGunPrice, std::to_string(w->price()));
    if (recommandGunPrice)
        eng::SetNodeActive(eng::FindNode(recommandGunPrice->gameObject(), "coin", false), true);
}

void RecommandEquiped::ShowEquiped() {
    const PlayerR& player = hub::Player();
    if (const WeaponR* w = Weapon(player.getCurSelectedMainGun()); w && mainGun)
        mainGun->spriteName = w->getSpriteName();
    if (const WeaponR* w = Weapon(player.getCurSelectedSubGun()); w && subGun)
        subGun->spriteName = w->getSpriteName();
    const PropManagerR* pm = GameR::propManager.get();
    if (pm) {
        // The order is that of the widgets Item1 to Item5 and of kClasses in
        // RecommandEquipedResponse; change all three together, or an Add button opens the wrong
        // class.
        const PropR* slots[5] = {pm->getMedical(), pm->getDecoy(), pm->getCurSelectedGrenades(),
                                 pm->getCurSelectedGloves(), pm->getCurSelectedArmor()};
        for (int k = 0; k < 5; ++k) {
            eng::GameObject* slot = props[k].Get();
            if (!slot) continue;
            // A prop that is absent or used up shows the "no" mark in place of its picture and
            // count.
            const bool none = !slots[k] || slots[k]->getCount() < 1;
            eng::SetNodeActive(eng::FindNode(slot, "no"), none);
            eng::SetNodeActive(eng::FindNode(slot, "Num"), !none);
            eng::GameObject* sprite = eng::FindNode(slot, "prop");
            eng::SetNodeActive(sprite, !none);
            if (none) continue;
            eng::SetNodeText(slot, "Num", std::to_string(slots[k]->getCount()));
            if (auto* s = sprite ? sprite->GetComponent<eng::UISprite>() : nullptr)
                s->spriteName = slots[k]->getSpriteName();
        }
    }
    SizeGun(mainGun.Get());
    SizeGun(subGun.Get());
    SizeGun(recommandGun.Get());
}

void RecommandEquiped::RecommandEquipedResponse() {
    const std::string& name = BtnClick::btnname;
    AESWComm* armory = AESWComm::aeswComm.Get();
    if (name == "BackBottom") {
        ShowRecommandEquiped(false);
        if (armory) armory->ShowAESWComm(true);
    } else if (name.starts_with("Add")) {
        // The button's name tells only that something is added; the slot comes from its parent.
        // "Item3" gives 3, and kClasses[2] opens the grenades. The range check below keeps the
        // index within the table.
        const eng::UIButton* current = eng::UIEventSystem::currentButton();
        const eng::Transform* parent = current ? current->transform()->parent() : nullptr;
        const auto n = parent ? hub::NumberAfter(parent->gameObject()->name, "Item") : std::nullopt;
        static constexpr int kClasses[5] = {PropsClassify::Medical, PropsClassify::Decoy,
                                            PropsClassify::Grenade, PropsClassify::Gloves,
                                            PropsClassify::Armor};
        if (!n || *n < 1 || *n > 5) return;
        ShowRecommandEquiped(false);
        if (armory) armory->ShowEquip(kClasses[*n - 1]);
    } else if (name == "Replace1" || name == "Replace2") {
        ShowRecommandEquiped(false);
        if (armory) armory->ShowWeapon(name == "Replace1" ? QWPType::MAINGUN : QWPType::SUBGUN);
    } else if (name == "UnlockGold") {
        WeaponR* w = Weapon(rWpIndex);
        // Nothing to buy: the recommendation is empty or the weapon is owned already.
        if (!w || w->isActive()) return;
        // A result below 1 means nothing was bought: the weapon stays locked and the screen
        // unchanged. Activation comes after payment, and equipping after activation.
        if (Shop::Buy(1, w->price()) < 1) return;
        w->setActive(true, false);
        GameR::weaponManager->EquipeGun(rWpIndex);
        RERet();
    }
}

void RecommandEquiped::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("recommandEquipedScript", &recommandEquipedScript);
}

// ---- In-mission recommendation popup -----------------------------------------------------------

void TJWpUI::Start() {
    tJWpUIScript = this;
    Show(tJWpUI, false);
}

void TJWpUI::ShowRecommandWp(int twp) {
    // No recommendation (-1) opens nothing: there is no weapon to show or sell.
    if (twp < 0) return;
    Show(tJWpUI, true);
    // Must be read before the next line replaces the state with WPTJ.
    preState = GameR::gameState();
    GameR::SetGameState(GameState::WPTJ);
    curTjWeapon = twp;
    const WeaponR* w = Weapon(twp);
    if (!w) return;
    SetText(gunName, w->getName());
    if (eng::UISprite* s = gunSprite.Get()) {
        s->spriteName = w->getSpriteName();
        SizeSprite(s, wpScaleX, wpScaleY);
    }
    SetText(price, std::to_string(w->price()) + GameStringR::coins);
    if (gunName) gunName->transform()->parent()->gameObject()->SetActive(true);
}

void TJWpUI::TJWpBtnResponse() {
    const std::string& name = BtnClick::btnname;
    if (name == "OK") {
        CloseRecommandUI();
    } else if (name == "Unlock") {
        WeaponR* w = Weapon(curTjWeapon);
        if (!w) return;
        if (w->isActive()) {
            // Owned already: nothing to pay for, the offer just closes.
            CloseRecommandUI();
            return;
        }
        // A purchase that does not go through leaves the popup open, so the player can still close
        // it with OK. After a paid one the weapon is switched to at once, as the mission is
        // running.
        if (Shop::Buy(1, w->price()) < 1) return;
        w->setActive(true, false);
        GameR::weaponManager->SwitchWeapon(curTjWeapon);
        CloseRecommandUI();
    }
}

void TJWpUI::CloseRecommandUI() {
    Show(tJWpUI, false);
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->ShowPlay(true);
}

void TJWpUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("tJWpUIScript", &tJWpUIScript); }

// ---- Try-gun offer -----------------------------------------------------------------------------

void ImgWpRecommend::Start() {
    // The exit button is hidden before Show can display the offer, so it cannot be pressed during
    // the first three seconds.
    eng::SetNodeActive(eng::FindNode(gameObject(), "ImgBg/BtnExit"), false);
    StartCoroutine("ShowExitLater");
    Show();
}

eng::Routine ImgWpRecommend::ShowExitLater() {
    // Waits in real time because Stop sets the time scale to 0; a wait in game time would not end
    // while the game is frozen.
    co_await eng::WaitForSecondsRealtime(3.0f);
    eng::SetNodeActive(eng::FindNode(gameObject(), "ImgBg/BtnExit"), true);
}

eng::GameObject* ImgWpRecommend::HudTryButton() const {
    const PlayUI* hud = PlayUI::playUIScript.Get();
    return hud ? eng::FindNode(hud->playUI.Get(), "rightbottom/WpBtn", false) : nullptr;
}

void ImgWpRecommend::Show() {
    // TryGunAd sets this flag when the video has been rewarded. The next Show then makes no new
    // offer: it clears the flag, removes the HUD button, closes and stores the "FristGame" mark
    // under exactly that spelling.
    if (isTest) {
        eng::SetNodeActive(HudTryButton(), false);
        isTest = false;
        Hide();
        eng::Store().SetInt("FristGame", 1);
        return;
    }
    std::vector<int> candidates;
    // Indices 0 to 7 are the first eight entries of GunName; the last two, "BOMB" and "NULL", are
    // not offered.
    for (int index = 0; index < 8; ++index)
        if (const WeaponR* w = Weapon(index); w && !w->isActive()) candidates.push_back(index);
    if (candidates.empty()) {
        Hide();
        return;
    }
    curGun = candidates[eng::Random::Range(0, static_cast<int>(candidates.size()))];
    ShowWeapon(curGun);
    gameObject()->SetActive(true);
}

void ImgWpRecommend::ShowWeapon(int num) {
    eng::GameObject* weapons = eng::FindNode(gameObject(), "ImgBg/Weapons");
    eng::GameObject* hudButton = HudTryButton();
    // Both the offer and the HUD button hold one child per weapon, named as in GunName. All
    // children are switched off first, so the picture of an earlier draw does not stay beside the
    // new one.
    for (eng::GameObject* parent : {weapons, hudButton}) {
        if (!parent) continue;
        for (size_t k = 0; k < parent->transform()->childCount(); ++k)
            parent->transform()->GetChild(k)->gameObject()->SetActive(false);
    }
    eng::SetNodeActive(eng::FindNode(hudButton, GunName(num), false), true);
    if (auto* text = eng::FindNodeComponent<eng::Text>(gameObject(), "ImgBg/TxtName"))
        if (const WeaponR* w = Weapon(num)) text->text = w->getName();
    eng::SetNodeActive(eng::FindNode(weapons, GunName(num), false), true);
}

void ImgWpRecommend::TryGun() {
    // The reward can arrive after the offer's object is gone, so the callback holds a reference
    // and tests it instead of using a plain this.
    const eng::Ref<ImgWpRecommend> self(this);
    SDKMgr::Instance()->ShowReward(
        [self] {
            if (ImgWpRecommend* offer = self.Get()) offer->TryGunAd();
        },
        "", std::string("Network Error"));
}

void ImgWpRecommend::TryGunAd() {
    isTest = true;
    eng::SetNodeActive(HudTryButton(), false);
    PlayerR& player = hub::Player();
    // A loan for this mission: the slots change in memory only, and the scene's end gives back the
    // guns they held, so the stored choices stay the player's own.
    if (!lent) {
        // Saved only at the first loan. On a second one the slots already hold a lent gun, and
        // saving again would make it the player's own choice.
        savedMain = player.curSelectedMainGun;
        savedSub = player.curSelectedSubGun;
        savedInHand = player.curSelectedGun;
        savedStore.clear();
        for (const char* key : {"P.curSelectedMainGun", "P.curSelectedSubGun", "P.curSelectedGun"}) {
            // Absence is recorded apart from the value, since a key that was never stored must be
            // deleted afterwards, not written as 0.
            const bool stored = ProfilePrefs::HasKey(key);
            savedStore.push_back({key, stored, stored ? ProfilePrefs::GetInt(key) : 0});
        }
        lent = true;
    }
    player.curSelectedSubGun = curGun;
    player.curSelectedMainGun = curGun;
    // Both slots hold the lent gun, so it is in hand whichever slot was current; taken in hand
    // without the equip rule, which would store it.
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->TakeInHand(curGun);
    Hide();
}

void ImgWpRecommend::OnDestroy() {
    if (!lent) return;
    PlayerR& player = hub::Player();
    player.curSelectedMainGun = savedMain;
    player.curSelectedSubGun = savedSub;
    player.curSelectedGun = savedInHand;
    // A weapon switch during the mission stores the slots it equips: the stored choices go back to
    // what they were before the loan, absent ones included.
    bool changed = false;
    // Compares each key with its record and writes just the differences. If 3 was stored and a
    // switch wrote 5, 3 is written back; if the key was absent, it is deleted. The flush follows
    // once, and only after a change.
    for (const StoredSlot& slot : savedStore) {
        const bool has = ProfilePrefs::HasKey(slot.key);
        if (has == slot.stored && (!has || ProfilePrefs::GetInt(slot.key) == slot.value)) continue;
        if (slot.stored)
            ProfilePrefs::SetInt(slot.key, slot.value);
        else
            ProfilePrefs::DeleteKey(slot.key);
        changed = true;
    }
    if (changed) ProfilePrefs::Flush();
}

// Also undoes Stop by setting time running again, so an offer should be closed through this method
// and not by deactivating its object alone.
void ImgWpRecommend::Hide() {
    eng::Time::SetTimeScale(1.0f);
    Ads::hideBanner();
    gameObject()->SetActive(false);
}

void ImgWpRecommend::Stop() { eng::Time::SetTimeScale(0.0f); }
