// The menu and mission sound banks: which clip each operation plays on which source, the busy rules,
// the sound switch, the registrations that go with the bank, and the two music players' timing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "audio_effects/EffectSound.h"
#include "audio_effects/GameSoundManager.h"
#include "audio_effects/GameSoundManagerPlay.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

// Drives the menu bank, the mission bank, the two music players and a looping effect with clips
// made from a name and a length, so the name of the playing clip tells which sound won. A builder
// returns a filled bank, an operation or a change of GameR state follows, and Playing reads the
// source. The busy rules depend on time: until Run or Frames lets a clip end, it keeps its source
// busy. The sound switch, the game state and the registrations are static, so the objects under
// test share them.
eng::AudioClipPtr Clip(const std::string& name, double seconds = 0.5) {
    return eng::AudioClip::Create(name, seconds);
}

// Gives the same answer for a null source, a stopped one and one without a clip, so a check for
// silence needs no separate null test.
std::string Playing(const eng::Ref<eng::AudioSource>& source) {
    return source && source->isPlaying() && source->clip ? source->clip->name() : "";
}

// The two builders differ in time: MenuBank runs a frame, so its bank has started when it is
// returned, while MissionBank returns before a frame has passed and its sources can be used at
// once. Both hand out a reference to a component in the scene, which must not be used once its
// object is destroyed.
class SoundBanksTest : public audiotest::AudioEffectsTest {
protected:
    /// A menu bank with every clip named after its field; it starts in the first frame.
    static GameSoundResR& MenuBank() {
        eng::GameObject* games = eng::GameObject::Create("Games");
        auto* bank = games->AddComponent<GameSoundResR>();
        bank->button = Clip("button");
        bank->kehuanBtn = Clip("kehuanBtn");
        bank->menuSound = Clip("menuSound", 2.0);
        bank->upgrade = Clip("upgrade");
        bank->buyBullet = Clip("buyBullet");
        bank->back = Clip("back");
        bank->equip = Clip("equip");
        bank->unlock = Clip("unlock");
        bank->upgrading = Clip("upgrading");
        Frames(1);
        return *bank;
    }
    /// A mission bank with every clip named after its field (lists hold one clip, "<field>0").
    static GameSoundResPlayR& MissionBank() {
        eng::GameObject* games = eng::GameObject::Create("Games");
        auto* bank = games->AddComponent<GameSoundResPlayR>();
        // Each row pairs a member pointer with the field's name, and the loop fills the field
        // through it. A new clip field needs a row here, or it stays unset and its operation has
        // nothing to play.
        for (auto [field, name] :
             std::initializer_list<std::pair<eng::AudioClipPtr GameSoundResPlayR::*, const char*>>{
                 {&GameSoundResPlayR::button, "button"},
                 {&GameSoundResPlayR::dryFire, "dryFire"},
                 {&GameSoundResPlayR::drinkMedical, "drinkMedical"},
                 {&GameSoundResPlayR::switchSlight, "switchSlight"},
                 {&GameSoundResPlayR::win, "win"},
                 {&GameSoundResPlayR::lost, "lost"},
                 {&GameSoundResPlayR::warning, "warning"},
                 {&GameSoundResPlayR::outStar, "outStar"},
                 {&GameSoundResPlayR::win1, "win1"},
                 {&GameSoundResPlayR::lost1, "lost1"},
                 {&GameSoundResPlayR::cBtn, "cBtn"},
                 {&GameSoundResPlayR::zExplosion, "zExplosion"},
                 {&GameSoundResPlayR::back, "back"},
                 {&GameSoundResPlayR::go, "go"},
                 {&GameSoundResPlayR::defuse, "defuse"},
                 {&GameSoundResPlayR::goodone, "goodone"}})
            bank->*field = Clip(name);
        bank->menuSound = Clip("menuSound", 1.0);
        for (auto [list, name] : std::initializer_list<
                 std::pair<std::vector<eng::AudioClipPtr> GameSoundResPlayR::*, const char*>>{
                 {&GameSoundResPlayR::die, "die"},
                 {&GameSoundResPlayR::hit, "hit"},
                 {&GameSoundResPlayR::nices, "nices"},
                 {&GameSoundResPlayR::surroundings2, "surroundings2"},
                 {&GameSoundResPlayR::helpmes, "helpmes"},
                 {&GameSoundResPlayR::thanks, "thanks"}})
            (bank->*list)
                .push_back(
                    Clip(std::string(name) + "0", list == &GameSoundResPlayR::surroundings2 ? 1.0 : 0.5));
        // footStep needs four clips: with three it plays nothing and leaves index_ alone, as the
        // test of empty lists shows.
        for (int i = 0; i < 4; ++i) bank->footStepClips.push_back(Clip("step" + std::to_string(i), 0.05));
        // This registration is made here by hand; the bank clears it when it goes, provided it
        // still points to that bank.
        GamePlayR::gameSoundResPlay = bank;
        return *bank;
    }
};

TEST_F(SoundBanksTest, EachMenuOperationPlaysItsClipOnItsSourceOnlyWhileSoundIsOn) {
    GameSoundResR& bank = MenuBank();
    ASSERT_EQ(GameSoundResR::gameSoundRes.Get(), &bank) << "registered when it starts";
    const struct {
        void (GameSoundResR::*op)();
        const char* clip;
        eng::Ref<eng::AudioSource> GameSoundResR::*source;
    } cases[] = {
        {&GameSoundResR::ButtonClick, "button", &GameSoundResR::commonAudio},
        {&GameSoundResR::PlayButtonClick, "kehuanBtn", &GameSoundResR::commonAudio},
        {&GameSoundResR::PlayBack, "back", &GameSoundResR::commonAudio2},
        {&GameSoundResR::PlayEquip, "equip", &GameSoundResR::commonAudio2},
        {&GameSoundResR::PlayUnlock, "unlock", &GameSoundResR::commonAudio2},
        {&GameSoundResR::PlayUpgrading, "upgrading", &GameSoundResR::commonAudio},
        {&GameSoundResR::PlayUpgrade, "upgrade", &GameSoundResR::commonAudio2},
        {&GameSoundResR::PlayBuyBullet, "buyBullet", &GameSoundResR::commonAudio2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        GameR::bSound = false;
        (bank.*c.op)();
        EXPECT_FALSE(bank.commonAudio->isPlaying() || bank.commonAudio2->isPlaying());
        GameR::bSound = true;
        (bank.*c.op)();
        EXPECT_EQ(Playing(bank.*c.source), c.clip);
        // PlayUpgrading starts only on a free source, so a clip left over from the row before
        // would make its row fail.
        bank.commonAudio->Stop();
        bank.commonAudio2->Stop();
    }
}

TEST_F(SoundBanksTest, MenuBusyRulesAndTheUpgradeLog) {
    GameSoundResR& bank = MenuBank();
    bank.ButtonClick();
    // The button clip lasts 0.5 s and still holds the source here; the 0.6 s run below outlasts
    // it, and the same call then gets through.
    bank.PlayUpgrading();
    EXPECT_EQ(Playing(bank.commonAudio), "button") << "the upgrading sound waits for a free source";
    Run(0.6);
    bank.PlayUpgrading();
    EXPECT_EQ(Playing(bank.commonAudio), "upgrading");
    bank.ButtonClick();
    EXPECT_EQ(Playing(bank.commonAudio), "button") << "a click always cuts in";
    testsupport::LogCapture log;
    bank.PlayUpgrade();
    EXPECT_TRUE(log.Contains("PlayUpgrade"));
}

TEST_F(SoundBanksTest, EachMissionOperationPlaysItsClipOnItsSource) {
    GameSoundResPlayR& bank = MissionBank();
    using B = GameSoundResPlayR;
    // PlayZDie takes the clip as an argument, so its row wraps the call in a lambda; std::function
    // lets that stand beside the plain member functions.
    const struct {
        std::function<void(B&)> op;
        const char* clip;
        eng::Ref<eng::AudioSource> B::*source;
    } cases[] = {
        {&B::ButtonClick, "button", &B::commonAudio},
        {&B::SwitchShotSound, "switchSlight", &B::commonAudio},
        {&B::DrinkMedkitSound, "drinkMedical", &B::commonAudio},
        {&B::DryFire, "dryFire", &B::commonAudio},
        {&B::PlayBack, "back", &B::commonAudio},
        {&B::footStep, "step0", &B::footStepAudio},
        {&B::PlayNiceSound, "nices0", &B::niceAudio},
        {&B::PlayWin, "win", &B::niceAudio},
        {&B::PlayLost, "lost", &B::niceAudio},
        {&B::PlayWin1, "win1", &B::niceAudio},
        {&B::PlayLost1, "lost1", &B::niceAudio},
        {&B::PlayHit, "hit0", &B::hitAudio},
        {&B::PlayWarning, "warning", &B::hitAudio},
        {&B::PlayContinue, "cBtn", &B::hitAudio},
        {&B::PlayGDie, "die0", &B::dieAudio},
        {[](B& b) { b.PlayZDie(Clip("zombieDie")); }, "zombieDie", &B::dieAudio},
        {&B::PlayOutStar, "outStar", &B::dieAudio},
        {&B::PlayZExplosion, "zExplosion", &B::commonAudio2},
        {&B::PlayGoodOne, "goodone", &B::commonAudio2},
        {&B::PlayGo, "go", &B::commonAudio2},
        {&B::PlayDefuse, "defuse", &B::commonAudio2},
    };
    const std::vector<eng::Ref<eng::AudioSource>*> sources = {&bank.commonAudio,   &bank.commonAudio2,
                                                              &bank.footStepAudio, &bank.niceAudio,
                                                              &bank.hitAudio,      &bank.dieAudio};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        GameR::bSound = false;
        c.op(bank);
        for (auto* s : sources) EXPECT_EQ(Playing(*s), "") << "the sound switch is off";
        GameR::bSound = true;
        c.op(bank);
        EXPECT_EQ(Playing(bank.*c.source), c.clip);
        // Hardly any time passes between the rows, so the sources are freed by hand. Otherwise the
        // clip of PlayContinue would still hold the hit source when PlayOutStar is called, and the
        // star would wait.
        for (auto* s : sources) (*s)->Stop();
    }
    // These two hand a clip back instead of playing it, so they are asked with the switch off.
    GameR::bSound = false;
    EXPECT_EQ(bank.GetThanks()->name(), "thanks0") << "the hostage plays its voices whatever the switch";
    EXPECT_EQ(bank.GetHelpMe()->name(), "helpmes0");
}

TEST_F(SoundBanksTest, MissionBusyRules) {
    GameSoundResPlayR& bank = MissionBank();
    bank.hit.push_back(Clip("hit1"));
    bank.nices.push_back(Clip("nices1"));
    eng::Random::SetSource([] { return 0u; });  // every pick takes the first clip
    bank.PlayHit();
    // The pick is changed so that the clip tells the outcome: had the second cry been let through,
    // hit1 would be playing.
    eng::Random::SetSource([] { return 0xFFFFFFFFu; });  // and now the last
    bank.PlayHit();
    EXPECT_EQ(Playing(bank.hitAudio), "hit0") << "a second cry waits for the first";
    // The last clip is still the pick, so nices1 starts here; nices0 below can only come from the
    // second call cutting it.
    bank.PlayNiceSound();
    eng::Random::SetSource([] { return 0u; });
    bank.PlayNiceSound();
    EXPECT_EQ(Playing(bank.niceAudio), "nices0") << "praise cuts praise";

    bank.PlayGDie();
    bank.PlayOutStar();
    EXPECT_EQ(Playing(bank.dieAudio), "die0") << "the hit source is busy, so the star waits";
    // Outlasts the 0.5 s clips, hit0 among them. The hit source is then free, and the same two
    // calls as above end with the star.
    Run(0.6);
    bank.PlayGDie();
    bank.PlayOutStar();
    EXPECT_EQ(Playing(bank.dieAudio), "outStar") << "a death cry is cut once the hit source is free";
    // Unlike the star, a zombie's cry does not cut in while the die source is busy.
    bank.PlayZDie(Clip("zombieDie"));
    EXPECT_EQ(Playing(bank.dieAudio), "outStar");

    // PlayDefuse gives way to the clip already on the second common source, while PlayGoodOne cuts
    // it.
    bank.PlayGo();
    bank.PlayDefuse();
    EXPECT_EQ(Playing(bank.commonAudio2), "go");
    bank.PlayGoodOne();
    EXPECT_EQ(Playing(bank.commonAudio2), "goodone");
    // The random source is static, so the fixed pick would otherwise reach beyond this test.
    eng::Random::SetSource({});
}

TEST_F(SoundBanksTest, EmptyListsAndMissingClipsPlayNothing) {
    GameSoundResPlayR& bank = MissionBank();
    bank.nices.clear();
    bank.hit.clear();
    bank.die.clear();
    bank.thanks.clear();
    bank.helpmes.clear();
    // One clip short of the four that footStep needs: the list is not empty and still gives no
    // step.
    bank.footStepClips.resize(3);
    bank.dryFire = nullptr;
    bank.PlayNiceSound();
    bank.PlayHit();
    bank.PlayGDie();
    bank.footStep();
    bank.DryFire();
    bank.PlayZDie(nullptr);
    for (auto* s : {&bank.niceAudio, &bank.hitAudio, &bank.dieAudio, &bank.footStepAudio, &bank.commonAudio})
        EXPECT_EQ(Playing(*s), "");
    EXPECT_EQ(bank.GetThanks(), nullptr);
    EXPECT_EQ(bank.GetHelpMe(), nullptr);
    EXPECT_EQ(bank.index_, 0) << "a short footstep list leaves the rhythm where it was";
}

TEST_F(SoundBanksTest, BankSourcesAreHeardEverywhereAndSendASaneRange) {
    GameSoundResPlayR& mission = MissionBank();
    GameSoundResR& menu = MenuBank();
    eng::GameObject* music = eng::GameObject::Create("Music");
    auto* player = music->AddComponent<GameSoundManagerPlay>();
    Frames(1);
    // With a spatial blend of 0 the distance does not matter: a source 500 m away is heard as if
    // it were at the listener.
    mission.transform()->SetPosition({500.0f, 0.0f, 0.0f});  // far from the listener at the origin
    for (eng::AudioSource* s : {mission.commonAudio.Get(), mission.dieAudio.Get(), menu.commonAudio2.Get(),
                                player->gameAudio.Get()}) {
        ASSERT_NE(s, nullptr);
        // The range is made good only in the parameters meant for the device; the source's own
        // fields stay 0, which the last two checks pin.
        const eng::VoiceParams p = s->CurrentParams();
        EXPECT_EQ(p.spatialBlend, 0.0f);
        EXPECT_FALSE(p.loop);
        EXPECT_GT(p.maxDistance, p.minDistance) << "both distances are 0 in content; the device gets a range";
    }
    EXPECT_EQ(mission.commonAudio->minDistance, 0.0f);
    EXPECT_EQ(mission.commonAudio->maxDistance, 0.0f);
}

TEST_F(SoundBanksTest, RegistrationsGoWithTheirBank) {
    testsupport::LogCapture log;
    GameSoundResR& menu = MenuBank();
    // A second reference to the menu bank, set by hand here. Destroying the bank must clear it as
    // well as the bank's own registration.
    GameR::gameSoundRes = &menu;
    GameSoundResPlayR& mission = MissionBank();
    eng::GameObject* music = eng::GameObject::Create("Music");
    music->AddComponent<GameSoundManager>();
    Frames(1);
    ASSERT_EQ(GameSoundResPlayR::gameSoundResPlayR.Get(), &mission);
    eng::Destroy(menu.gameObject());
    eng::Destroy(mission.gameObject());
    Frames(1);
    EXPECT_FALSE(GameSoundResR::gameSoundRes);
    EXPECT_FALSE(GameR::gameSoundRes);
    EXPECT_FALSE(GameSoundResPlayR::gameSoundResPlayR);
    EXPECT_FALSE(GamePlayR::gameSoundResPlay);
    EXPECT_TRUE(log.Contains("GameSoundResR Destroy"));
    EXPECT_TRUE(log.Contains("Sound Clip Destroy"));
    Frames(2);  // the menu music's step finds no bank and keeps quiet

    // A bank that goes after the next one registered leaves the newer registration alone.
    GameSoundResPlayR& first = MissionBank();
    GameSoundResPlayR& second = MissionBank();
    // The newer bank holds the registration by now, so the parting one may clear it only if it
    // still points to itself. Clearing it blindly would leave the live bank unregistered.
    eng::Destroy(first.gameObject());
    Frames(1);
    EXPECT_EQ(GameSoundResPlayR::gameSoundResPlayR.Get(), &second);
    EXPECT_EQ(GamePlayR::gameSoundResPlay.Get(), &second);
}

TEST_F(SoundBanksTest, MenuMusicLoopsOutsidePlayAndStopsInPlayOrWithSoundOff) {
    GameSoundResR& bank = MenuBank();
    GameR::gameSoundRes = &bank;
    GameR::tmpgameState = GameState::MENU;
    auto* music = eng::GameObject::Create("Music")->AddComponent<GameSoundManager>();
    Frames(2);
    ASSERT_EQ(Playing(music->gameAudio), "menuSound");
    EXPECT_TRUE(music->gameAudio->loop);
    Run(2.5);  // past the clip's length
    EXPECT_EQ(Playing(music->gameAudio), "menuSound");
    // The 2 s clip has wrapped round once and stands about 0.5 s into its second pass, so one more
    // frame cannot reach the end and the time must grow. A restart in every frame would keep it
    // near 0.
    const float at = music->gameAudio->time();
    Frames(1);
    EXPECT_GT(music->gameAudio->time(), at) << "it keeps playing, not restarted every frame";
    // The menu music follows the state from frame to frame: GAMEPLAY stops it, MENU starts it
    // again, and the sound switch silences it even in MENU.
    GameR::tmpgameState = GameState::GAMEPLAY;
    Frames(1);
    EXPECT_EQ(Playing(music->gameAudio), "");
    GameR::tmpgameState = GameState::MENU;
    Frames(1);
    EXPECT_EQ(Playing(music->gameAudio), "menuSound");
    GameR::bSound = false;
    Frames(1);
    EXPECT_EQ(Playing(music->gameAudio), "");
}

TEST_F(SoundBanksTest, MissionMusicSwitchesBetweenMenuSoundAndAmbience) {
    GameSoundResPlayR& bank = MissionBank();  // menuSound and the ambience last 1 s each
    GameR::tmpgameState = GameState::PAUSE;
    auto* music = eng::GameObject::Create("Music")->AddComponent<GameSoundManagerPlay>();
    Frames(2);
    ASSERT_EQ(Playing(music->gameAudio), "menuSound");
    EXPECT_FALSE(music->gameAudio->loop);
    // This 0.5 s and the 0.4 s below come to about 0.9 s, just short of the clip's 1 s. The 0.15 s
    // after that passes the end, at about 1.05 s, and only then does the ambience start.
    Run(0.5);
    GameR::tmpgameState = GameState::GAMEPLAY;
    Run(0.4);
    EXPECT_EQ(Playing(music->gameAudio), "menuSound") << "play lets the music end";
    Run(0.15);
    EXPECT_EQ(Playing(music->gameAudio), "surroundings20")
        << "the ambience follows in the frame after it ends";
    const float at = music->gameAudio->time();
    Frames(1);
    EXPECT_GT(music->gameAudio->time(), at);
    // The two directions differ: entering play lets the clip run out, while leaving it cuts the
    // ambience, which has only just begun.
    GameR::tmpgameState = GameState::QGAMEOVER;
    Frames(1);
    EXPECT_EQ(Playing(music->gameAudio), "menuSound") << "leaving play switches at once";
    // The source does not loop, so the clip heard after 1.05 s was started anew by the music
    // player.
    Run(1.05);
    EXPECT_EQ(Playing(music->gameAudio), "menuSound") << "and it starts again after it ends";
    GameR::bSound = false;
    Frames(1);
    EXPECT_EQ(Playing(music->gameAudio), "");
    GameR::bSound = true;
    // The switch is on again and the state is GAMEPLAY, so the silence below comes from the empty
    // list.
    bank.surroundings2.clear();
    GameR::tmpgameState = GameState::GAMEPLAY;
    Frames(2);
    EXPECT_EQ(Playing(music->gameAudio), "") << "no ambience to pick";
    eng::Destroy(bank.gameObject());
    Frames(3);  // the bank is gone: the music holds quietly
    EXPECT_EQ(Playing(music->gameAudio), "");
}

TEST_F(SoundBanksTest, AnEffectLoopFollowsTheSoundSwitch) {
    auto* effect = eng::GameObject::Create("Crystal")->AddComponent<EffectSound>();
    effect->shuijing = Clip("shuijing", 0.3);
    Frames(2);
    ASSERT_EQ(Playing(effect->audio), "shuijing");
    EXPECT_TRUE(effect->audio->loop);
    // More than three lengths of the 0.3 s clip, so it has gone round several times.
    Run(1.0);
    EXPECT_EQ(Playing(effect->audio), "shuijing");
    GameR::bSound = false;
    Frames(1);
    EXPECT_EQ(Playing(effect->audio), "");
    // Nothing but the switch is changed here; the effect takes up its loop again by itself within
    // a frame.
    GameR::bSound = true;
    Frames(1);
    EXPECT_EQ(Playing(effect->audio), "shuijing");
}

}  // namespace
