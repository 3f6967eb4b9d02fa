/*
 * Shows the result of a finished mission and settles what it earned. ShowGameOver leads to Show,
 * which acts once per mission: it sets the title, moves the reached level on and wears the
 * equipment, then ShowQOver records kills, coins and stars and fades the panel in. Timed calls
 * reveal the stars one by one. The selected level is shared with the mode manager and raised by
 * one after a levelled win, so its readers depend on order: "NextLevelBtn" uses the raised value
 * and "RestartBtn" takes it back in most modes. Update makes the screen ready again once a new
 * mission runs.
 */
#include "screens/OverUI.h"

#include <string>

#include "audio_effects/GameSoundResPlayR.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "player/PlayerRManager.h"
#include "screens/AlphaTween.h"
#include "screens/BtnClick.h"
#include "screens/HubSupport.h"
#include "screens/ModeCounters.h"
#include "screens/PauseUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "screens/ScreenOps.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(OverUI) {
    d.Field("kills", &OverUI::kills);
    d.Field("headShots", &OverUI::headShots);
    d.Field("time", &OverUI::time);
    d.Field("reward", &OverUI::reward);
    d.Field("levelObj", &OverUI::levelObj);
    d.Field("level", &OverUI::level);
    d.Field("nextLevelBtn", &OverUI::nextLevelBtn);
    d.Field("result", &OverUI::result);
    d.Field("at", &OverUI::at);
    d.Field("stars", &OverUI::stars);
    d.Field("starBg", &OverUI::starBg);
    d.Field("slider", &OverUI::slider);
    // Several of these methods are scheduled by name through Invoke, so a renamed method needs the
    // same string here and in that call.
    d.Method("ClearAllStars", &OverUI::ClearAllStars);
    d.Method("star1", &OverUI::star1);
    d.Method("star2", &OverUI::star2);
    d.Method("star3", &OverUI::star3);
    d.Method("ShowAdsDeleay", &OverUI::ShowAdsDeleay);
    d.Method("ShowCBtn", &OverUI::ShowCBtn);
    d.Method("EnableBtn", &OverUI::EnableBtn);
    d.Method("CompleteSlider", &OverUI::CompleteSlider);
}

namespace {

const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
    if (eng::UILabel* l = label.Get()) l->text = text;
}

// Both counts are cast before the division, because as integers 3 hits from 5 shots would give 0
// instead of 0.6.
float Ratio(int hits, int shots) {
    // No shots: no ratio to speak of; 0 keeps both rules defined (hits without shots count as none).
    return shots > 0 ? static_cast<float>(hits) / static_cast<float>(shots) : 0.0f;
}

// The limits are exclusive: 8 of 10 gives 3 stars, 6 of 10 gives 2, and exactly half gives 1. The
// result is never 0.
int ByRatio(float ratio) { return ratio > 0.7f ? 3 : ratio > 0.5f ? 2 : 1; }

/// A win in a levelled mode: the reached level moves on when the level played was the highest reached.
void AdvanceReachedLevel(int mode, int map, int played) {
    // Dereferenced without a test, so the caller must have checked that the mode manager exists,
    // as Show does.
    ModeManagerR& m = *GameR::modeManager;
    // The switch picks the getter and setter of one mode as a pair, so the rule at the end is
    // written once. Modes without levels return before these null pointers could be used.
    int (ModeManagerR::*get)(int) const = nullptr;
    void (ModeManagerR::*set)(int, int) const = nullptr;
    switch (mode) {
        case GameMode::ZombieMode:
            get = &ModeManagerR::getZombieModeLevel;
            set = &ModeManagerR::setZombieModeLevel;
            break;
        case GameMode::HostageRescue:
            get = &ModeManagerR::getHostageRescueModeLevel;
            set = &ModeManagerR::setHostageRescueModeLevel;
            break;
        case GameMode::BreakBomb:
            get = &ModeManagerR::getBombBreakModeLevel;
            set = &ModeManagerR::setBombBreakModeLevel;
            break;
        case GameMode::LevelMode:
            get = &ModeManagerR::getLevelModeLevel;
            set = &ModeManagerR::setLevelModeLevel;
            break;
        default:
            return;
    }
    const int reached = (m.*get)(map);
    // With 5 reached, winning level 5 stores 6, while replaying level 3 changes nothing.
    if (played >= reached) (m.*set)(map, reached + 1);
}

// Names the same modes as the switch in AdvanceReachedLevel; a mode added only here would show a
// level but never move it on.
bool Levelled(int mode) {
    return mode == GameMode::ZombieMode || mode == GameMode::HostageRescue || mode == GameMode::BreakBomb ||
           mode == GameMode::LevelMode;
}

// Takes one mission's wear from an equipped item. Damage counts down, and reaching 0 uses up one
// piece: count 2 with damage 1 becomes count 1. A missing item or one with no pieces left is
// skipped.
void Wear(PropR* prop) {
    if (!prop || prop->getCount() <= 0) return;
    prop->setDamage(prop->getDamage() - 1, false);
    if (prop->getDamage() <= 0) prop->setCount(prop->getCount() - 1, false);
}

}  // namespace

int OverUI::StarsA(int hits, int shots) { return ByRatio(Ratio(hits, shots)); }

// Differs from StarsA only at 0 hits, where it gives 3 stars instead of 1; 6 hits from 10 shots
// give 2 under both.
int OverUI::StarsB(int hits, int shots) { return hits == 0 ? 3 : ByRatio(Ratio(hits, shots)); }

// Without a result screen nothing is paid, recorded or worn, since all of that happens in Show and
// ShowQOver.
void OverUI::ShowGameOver(int reason) {
    if (OverUI* screen = overUIScript.Get()) {
        screen->Show(reason);
        return;
    }
    // A scene without the result screen still leaves play, so nothing keeps hurting the player.
    lastReason = reason;
    eng::LogWarning("OverUI: no result screen in the scene; the mission ends without one");
    GameR::SetGameState(GameState::QGAMEOVER);
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->ShowPlay(false);
}

// Returns true only for the call that really showed the result. The game manager's bGameOver must
// be set before the call, and bWin must already hold the outcome.
bool OverUI::Show(int reason) {
    GameManagerR* gm = GameR::gameManager.get();
    // Guards everything below against a second run, which would pay the coins, count the kills and
    // wear the equipment again for the same mission.
    if (acted || !gm || !gm->bGameOver) {
        eng::Log(
            "OverUI: the result of this mission is already shown (or the mission is not over); nothing "
            "changes");
        return false;
    }
    acted = true;
    lastReason = reason;
    // Closed before the state is set, so QGAMEOVER stands whatever state closing the pause leaves.
    if (PauseUI* pause = PauseUI::pauseUIScript.Get()) pause->Close();
    GameR::SetGameState(GameState::QGAMEOVER);

    const int mode = GameR::modeManager ? GameR::modeManager->curMode : -1;
    if (gm->bWin) {
        if (eng::UILabel* title = result.Get()) {
            title->text = "YOU WIN!";
            title->color = kGreen;
        }
        const ModeCounters c = CountersOf(mode);
        // curMapIndex1 counts from 1 while levels and stars are stored by a map number from 0, so
        // the first map becomes 0.
        const int map = GameR::mapManager ? GameR::mapManager->curMapIndex1 - 1 : 0;
        const int played = c.level ? *c.level : 0;
        if (Levelled(mode) && GameR::modeManager) {
            // Has to run before ShowQOver raises the selected level. After a win on level 4 this
            // must still see 4, not 5.
            AdvanceReachedLevel(mode, map, played);
            SetActive(levelObj, true);
            SetText(level, "L" + std::to_string(played));
            SetActive(nextLevelBtn, true);
        } else {
            SetActive(levelObj, false);
            SetActive(nextLevelBtn, false);
        }
    } else {
        if (eng::UILabel* title = result.Get()) {
            title->text = reason == 1 ? "TIME UP" : "YOU FAIL";
            title->color = reason == 1 ? kRed : kGrey;
        }
        SetActive(nextLevelBtn, false);
    }
    // Equipment wears after a win and a loss alike.
    if (GameR::propManager) {
        Wear(GameR::propManager->getCurSelectedArmor());
        Wear(GameR::propManager->getCurSelectedGloves());
    }
    Invoke("ShowAdsDeleay", 1.0f);
    ShowQOver();
    return true;
}

void OverUI::ShowQOver() {
    if (QDT* q = QDT::qdt.Get()) q->ShowResult(true, GameR::gameManager && GameR::gameManager->bWin);
    btnEnable = false;
    // ShowStar only switches stars on, so those of an earlier result have to be cleared first.
    ClearAllStars();
    if (AlphaTween* fade = at.Get()) fade->PlayForwardNow();
    if (eng::UISlider* bar = slider.Get()) bar->gameObject()->SetActive(false);

    const bool win = GameR::gameManager && GameR::gameManager->bWin;
    GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get();
    if (bank) win ? bank->PlayWin() : bank->PlayLost();
    SetActive(starBg, win);

    PlayerR& player = *PlayerRManager::GetPlayer();
    const int mode = GameR::modeManager ? GameR::modeManager->curMode : -1;
    const ModeCounters c = CountersOf(mode);
    // A mode without a start time uses the present moment, which makes the duration 0.
    const float start = c.playTime ? *c.playTime : eng::Time::time();
    // The cast drops the fraction: a start at 40.0 and an end at 130.7 show 90 seconds.
    const int seconds = static_cast<int>(eng::Time::time() - start);
    const int rewardCoins = GameManagerR::rewardCoins;
    starCount = 0;
    // A missing mode manager gives -1 and lands here too. The upper test relies on LevelMode being
    // the highest GameMode value that has a mission.
    if (mode == GameMode::MixedMode || mode < 0 || mode > GameMode::LevelMode) {
        // Nothing is paid or recorded for a mode without a mission.
    } else {
        // Elite kills are left out of this count and reach the player only through setETJ below.
        if (mode != GameMode::EliteMode) player.AddKillCount(c.killed);
        SetText(kills, std::to_string(c.killed));
        SetText(headShots, std::to_string(c.headshots));
        SetText(time, std::to_string(seconds));
        SetText(reward, std::to_string(rewardCoins));
        if (mode == GameMode::CompetitiveMode) player.setCTJ(win, c.killed, c.headshots);
        if (mode == GameMode::SniperMode) player.setSTJ(win, c.killed, c.headshots);
        if (mode == GameMode::KnifeMode) player.setKTJ(win, c.killed, c.headshots);
        if (mode == GameMode::EliteMode) player.setETJ(win, c.killed, c.headshots);
        const bool levelled = Levelled(mode);
        SetActive(levelObj, levelled);
        if (levelled) SetText(level, "L" + std::to_string(c.level ? *c.level : 0));
        // The reward is added after a loss as well; only the stars and the level step below need a
        // win.
        player.setCoins(player.getCoins() + rewardCoins);

        if (win && mode != GameMode::EliteMode) {
            if (levelled) {
                starCount = StarsB(player.shoothited, player.shootCount);
                const int map = GameR::mapManager ? GameR::mapManager->curMapIndex1 - 1 : 0;
                const int played = c.level ? *c.level : 0;
                // Keeps the best result: a stored 3 survives a replay that earns 2.
                if (GameR::modeManager && GameR::modeManager->getStars(mode, map, played) < starCount)
                    GameR::modeManager->setStars(mode, map, played, starCount);
                // The pointer leads to the manager's own static, so later readers see the new
                // value. It must stay after the level label and the star record, which belong to
                // the level just played.
                if (c.level) *c.level += 1;  // the level "NextLevelBtn" loads
            } else {
                starCount = StarsA(player.shoothited, player.shootCount);
            }
            SetStarsAfter(starCount);
        }
    }
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->ShowPlay(false);
    if (player.rateCount <= 2) {
        // Opened after the result state is set, because the prompt saves the state it finds and
        // returns to it on "Close".
        ScreenOps::Call("PlayRateVesk.ShowPlayRate");
        player.AddRateCount();
    }
}

// Spaces the calls one second apart. A count of 2 gives star1 after 1 s, star2 after 2 s and
// ShowCBtn after 3 s, so that call always follows the last star.
void OverUI::SetStarsAfter(int count) {
    static const char* const kStarMethods[] = {"star1", "star2", "star3"};
    for (int i = 0; i < count && i < 3; ++i) Invoke(kStarMethods[i], static_cast<float>(i + 1));
    Invoke("ShowCBtn", static_cast<float>(count + 1));
}

void OverUI::ClearAllStars() {
    for (const auto& star : stars) SetActive(star, false);
}

void OverUI::ShowStar(int index) {
    // A scene with fewer star objects simply shows fewer. Only the upper bound is tested, as the
    // callers pass 0 to 2.
    if (index < static_cast<int>(stars.size())) SetActive(stars[static_cast<size_t>(index)], true);
}

// Besides the first star, this places the promotion icon, so the icon is placed only by results
// that award stars.
void OverUI::star1() {
    ShowStar(0);
    if (const AlphaTween* fade = at.Get())
        if (const eng::UIPanel* panel = fade->panel.Get())
            hub::PlacePromotionIcon(panel->gameObject(), 570.0f, -200.0f, 1.3f);
}
void OverUI::star2() { ShowStar(1); }
void OverUI::star3() { ShowStar(2); }

void OverUI::ShowAdsDeleay() { Ads::showAllAds(); }

void OverUI::ResponseQOverBtn() {
    // Once the menu scene is loading, further presses are ignored, so a restart cannot cut into
    // that load.
    if (GameR::gameState() == GameState::PROGRESS) return;
    const std::string& name = BtnClick::btnname;
    PlayerR& player = *PlayerRManager::GetPlayer();
    const int mode = GameR::modeManager ? GameR::modeManager->curMode : -1;
    if (name == "RestartBtn") {
        player.blood = 100.0f;
        if (AlphaTween* fade = at.Get()) fade->PlayBack();
        // The result advanced the level for "NextLevelBtn"; a restart plays the same level again,
        // except in the zombie mode, whose restart after a win goes on to the next level.
        const bool win = GameR::gameManager && GameR::gameManager->bWin;
        if (win &&
            (mode == GameMode::HostageRescue || mode == GameMode::LevelMode || mode == GameMode::BreakBomb))
            if (int* lv = CountersOf(mode).level) *lv -= 1;
        eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneBuildIndex());
    } else if (name == "NextLevelBtn") {
        player.blood = 100.0f;
        if (AlphaTween* fade = at.Get()) fade->PlayBack();
        // Needs no level arithmetic: ShowQOver has already raised the selected level, and
        // reloading the same scene keeps the map.
        eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneBuildIndex());
    } else if (name == "MenuBtn") {
        Ads::displayBanner();
        ClearAllStars();
        if (GameR::gameManager) GameR::gameManager->AddYDCount();
        // The bar appears only if the load really started; Update then moves it while the state is
        // PROGRESS.
        if (AsyncSceneLoad::Begin(LScene))
            if (eng::UISlider* bar = slider.Get()) bar->gameObject()->SetActive(true);
    } else if (name == "ShareBtn") {
        ScreenOps::Call("SDKMgr.ShareOther");
    } else if (name == "RateBtn") {
        ScreenOps::Call("SDKMgr.Rate");
    } else if (name == "GetFreeCoinsBtn") {
        ScreenOps::Call("RewardVideoAds.ShowRewordAds");
    }
}

// The shared scene load activates the menu scene itself 0.1 s after 90 %.
void OverUI::CompleteSlider() {}

void OverUI::Update() {
    // The promotion layer shows only on the fully visible panel.
    const AlphaTween* fade = at.Get();
    const eng::UIPanel* panel = fade ? fade->panel.Get() : nullptr;
    if (panel)
        if (eng::Transform* child = panel->transform()->Find("Canvas"))
            if (eng::Canvas* layer = child->gameObject()->GetComponent<eng::Canvas>()) {
                const bool full = panel->alpha == 1.0f;
                // Written only when the value changes, so the layer is not set again on every
                // frame.
                if (static_cast<bool>(layer->enabled) != full) layer->enabled = full;
            }
    if (GameR::gameManager && !GameR::gameManager->bGameOver) acted = false;  // a new mission runs
    if (GameR::gameState() == GameState::PROGRESS)
        if (eng::UISlider* bar = slider.Get()) bar->SetValue(AsyncSceneLoad::Poll());
}

void OverUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("overUIScript", &overUIScript);
    f.Field("lastReason", &lastReason, -1);
}
