/*
 * Drives a zombie as a state machine: each AI step steers, tests distance or sight, and moves on
 * through ChangeRoleState. LateUpdate runs first in each frame of play and lets a living decoy
 * override the other states, except death. Hits arrive through Killed, which picks the mode and
 * ends in the shared KilledIn, where health, flinching, kill counts and the report to the
 * mission's manager are handled in that order. The decoy, the crystal and the kill counters are
 * static members of other classes, so all zombies share them.
 */
#include "missions/ZombieQ.h"

#include <string>

#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/ZBSound.h"
#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "missions/Egg.h"
#include "missions/EliteQModeManager.h"
#include "missions/ZombieQModeManager.h"
#include "screens/QDT.h"

ENG_DESCRIBE(ZombieQ) {
    d.Base<RoleImp>();
    d.Field("zmb", &ZombieQ::zmb);
    d.Field("zType", &ZombieQ::zType);
    d.Field("hitTimeInterval", &ZombieQ::hitTimeInterval);
    d.Field("roarTime", &ZombieQ::roarTime);
    d.Message("HitedComplete", &ZombieQ::HitedComplete);
}

namespace {

// Covers approach and attack alike, so that LateUpdate does not send a zombie already attacking
// the decoy back to approaching it.
bool InDecoyState(RoleState s) { return s == RoleState::FightingEggObj || s == RoleState::FindingEggObj; }

// The clip names of each look, in the order they are added.
struct NamedClip {
    RoleAnim kind;
    const char* name;
};
// A kind listed several times has several clips to choose from: three walks and three attacks
// here, against one clip of each kind for the boss.
constexpr NamedClip kZombieClips[] = {
    {RoleAnim::IdleAnim, "idle"},     {RoleAnim::WalkAnim, "walk"},    {RoleAnim::WalkAnim, "walk2"},
    {RoleAnim::WalkAnim, "walk3"},    {RoleAnim::ShootAnim, "attack"}, {RoleAnim::ShootAnim, "attack2"},
    {RoleAnim::ShootAnim, "attack3"}, {RoleAnim::HitedAnim, "hited"},  {RoleAnim::DieAnim, "death"},
};
constexpr NamedClip kBossClips[] = {
    {RoleAnim::IdleAnim, "idle"},    {RoleAnim::DieAnim, "death"},   {RoleAnim::WalkAnim, "walk"},
    {RoleAnim::ShootAnim, "attack"}, {RoleAnim::HitedAnim, "hited"},
};
constexpr float kBossSpeed = 2.0f;  // m/s, walking and running alike

}  // namespace

// ---- Set-up and the frame step ------------------------------------------------------------------

void ZombieQ::Start() {
    StartRole();
    if (zType == ZType::Boss) {
        for (const NamedClip& c : kBossClips) AddAnimName(c.kind, c.name);
        walkSpeed = kBossSpeed;
        runSpeed = kBossSpeed;
    } else {
        for (const NamedClip& c : kZombieClips) AddAnimName(c.kind, c.name);
        walkSpeed = 1.7f;
        runSpeed = 4.0f;
    }
    AnimAddOk();
    zbSound = GetComponent<ZBSound>();
    // Both ends are needed, so a list with a single entry is replaced as a whole: {2} becomes {1,
    // 4}.
    if (roarTime.size() < 2) roarTime = {kDefaultRoarMin, kDefaultRoarMax};
}

void ZombieQ::LateUpdate() {
    if (GameR::gameState() == GameState::GAMEPLAY) {
        // Without this test a decoy would pull a dead zombie out of Die. The two changes below
        // depend on opposite values of bHasEgg, so at most one happens per frame. A flinching
        // zombie is redirected too.
        if (roleState != RoleState::Die) {
            const bool chasingDecoy = InDecoyState(roleState);
            if (Egg::bHasEgg && !chasingDecoy) ChangeRoleState(RoleState::FindingEggObj);
            if (!Egg::bHasEgg && chasingDecoy) ChangeRoleState(RoleState::FindingPlayer);
        }
        UpdateRole();
        return;
    }
    // A missing game manager counts as not over, so the zombie stops.
    const bool over = GameR::gameManager && GameR::gameManager->bGameOver;
    if (over)
        UpdateRole();  // the zombies carry on over the result screen
    else
        Stop();  // paused
}

// ---- AI steps -----------------------------------------------------------------------------------

void ZombieQ::PlayIdleAi() {
    if (curAnim.empty()) return;
    if (CanSeeTarget(towardPlayer.Get())) {
        ChangeRoleState(RoleState::FindingPlayer);
        RandomDestination();
        return;
    }
    ChangeRoleState(RoleState::Hide);
    // With no hide points, or when the drawn one is gone, destination keeps its earlier value and
    // PlayHideAi steers there.
    if (!hidePoints.empty())
        if (const eng::Transform* p =
                hidePoints[eng::Random::Range(0, static_cast<int>(hidePoints.size()))].Get())
            destination = p->position();
}

void ZombieQ::PlayHideAi() {
    if (curAnim.empty()) return;
    SteerTo(destination);
    if (ArrivedAtAgentDestination()) {
        ChangeRoleState(RoleState::ReadyFight);
        eng::Log("PlayHideAi ChangeRoleState");
    }
    // Tested after arrival on purpose of order: if both hold in one step, the later change wins
    // and the zombie goes for the player instead of waiting in ReadyFight.
    if (CanSeeTarget(towardPlayer.Get())) {
        ChangeRoleState(RoleState::FindingPlayer);
        RandomDestination();
    }
}

// Stands still until the player comes into sight; there is no timeout here.
void ZombieQ::PlayReadyFightAi() {
    if (curAnim.empty()) return;
    Stop();
    if (CanSeeTarget(towardPlayer.Get())) ChangeRoleState(RoleState::FindingPlayer);
}

void ZombieQ::PlayRandomWalkAi() {
    SteerTo(destination);
    if (ArrivedAtAgentDestination()) RandomDestination();
    if (CanSeeTarget(towardPlayer.Get())) ChangeRoleState(RoleState::FindingPlayer);
}

void ZombieQ::PlayFindingPlayerAi() {
    const float now = eng::Time::time();
    // Zero marks that no search period is running. A period begun at 12 s with TIMELONG 5 ends at
    // 17 s, which resets starTime, and the next step draws a new length.
    if (starTime == 0.0f) {
        starTime = now;
        TIMELONG = eng::Random::Range(3.0f, 10.0f);
    }
    if (now - starTime >= TIMELONG) {
        starTime = 0.0f;
        curAnim.clear();  // another walk clip for the next period
        // Counts the search periods completed since the player was last reached; contact below
        // sets it back to zero.
        findingPlayerCount += 1.0f;
        RandomDestination();
    }
    // The chase follows the player's current position, not destination. Without a player object
    // the zombie gets no new steering, but the timer above keeps running.
    if (const eng::Transform* player = playerObj.Get()) SteerTo(player->position());
    if (NearTarget(towardPlayer.Get())) {
        findingPlayerCount = 0.0f;
        ChangeRoleState(RoleState::Fighting);
        RandomDestination();
    }
}

void ZombieQ::PlayFightingAi() {
    if (curAnim.empty()) return;
    if (NearTarget(towardPlayer.Get())) return;  // the attack clips do the fighting
    ChangeRoleState(RoleState::FindingPlayer);
    // roleAi works as a chance out of 99: at 30, draws 1 to 30 head for the player and 31 to 99 go
    // to a random place. From 99 up it always picks the player if there is one, and below 1 never.
    const int draw = eng::Random::Range(1, 99 + 1);
    const eng::Transform* player = playerObj.Get();
    if (roleAi >= static_cast<float>(draw) && player)
        destination = player->position();
    else
        RandomDestination();
}

void ZombieQ::PlayFindingEggAi() {
    const eng::Transform* egg = Egg::eggTran.Get();
    // With the decoy gone this step does nothing; LateUpdate switches the state once bHasEgg is
    // false.
    if (!egg) return;
    SteerTo(egg->position());
    if (NearTarget(egg)) ChangeRoleState(RoleState::FightingEggObj);
}

void ZombieQ::PlayFightingEggAi() {
    if (curAnim.empty()) return;
    const eng::Transform* egg = Egg::eggTran.Get();
    const bool facing = TowardTarget(egg);
    if (!NearTarget(egg)) {
        ChangeRoleState(RoleState::FindingEggObj);
        return;
    }
    // The decoy takes no damage: the attack timer only keeps running.
    const float now = eng::Time::time();
    if (facing && now - beginAttackTime >= attackTimeInterval) beginAttackTime = now;
}

void ZombieQ::PlayFindingDestroyAi() {
    const eng::Transform* crystal = ZombieQModeManager::destroyObjPos.Get();
    if (!crystal) {  // nothing (left) to attack: after the player
        ChangeRoleState(RoleState::FindingPlayer);
        return;
    }
    SteerTo(crystal->position());
    // The player test comes second so that it wins: with the crystal in reach and the player
    // within 4 m, the zombie ends the step in FindingPlayer.
    if (NearTarget(crystal)) ChangeRoleState(RoleState::FightingDestroyObj);
    if (NearTarget(towardPlayer.Get(), kDestroyObjPlayerNear)) ChangeRoleState(RoleState::FindingPlayer);
}

void ZombieQ::PlayFightingDestroyAi() {
    if (curAnim.empty()) return;
    // A player who comes up to the crystal draws its attackers off it, as on the way there.
    if (NearTarget(towardPlayer.Get(), kDestroyObjPlayerNear)) {
        ChangeRoleState(RoleState::FindingPlayer);
        return;
    }
    if (!NearTarget(ZombieQModeManager::destroyObjPos.Get())) ChangeRoleState(RoleState::FindingDestroyObj);
}

// ---- Attacks ------------------------------------------------------------------------------------

void ZombieQ::ApplyDamagePlayer() const { HitPlayer(); }

// The attackers subtract from one shared value, which is not clamped here and can drop below zero.
void ZombieQ::ApplyDamageCrystal() const { ZombieQModeManager::crystalBlood -= attackforce; }

void ZombieQ::HitedComplete() {
    // A hit clip may finish after the zombie has died, and the message must not bring it back to
    // life. A survivor goes after the player even if it was attacking the crystal before.
    if (roleState == RoleState::Die) return;
    ChangeRoleState(RoleState::FindingPlayer);
}

// ---- Damage and death ---------------------------------------------------------------------------

void ZombieQ::CheckPlayHitAnim() {
    const float now = eng::Time::time();
    // Limits flinching under rapid fire. With the last reaction at 10.0 s and an interval of 1.5
    // s, a hit at 11.2 s is passed over and one at 11.6 s plays; the hits still cost health.
    if (now - preHitTime <= hitTimeInterval) return;
    ChangeRoleState(RoleState::Hited);
    preHitTime = now;
    hitTimeInterval = eng::Random::Range(0.0f, kMaxHitInterval);
}

void ZombieQ::Killed(bool bHitHead) {
    // Without a mode manager the kill is handled as a zombie mission kill.
    const bool elite = GameR::modeManager && GameR::modeManager->curMode == GameMode::EliteMode;
    if (elite)
        KilledEliteMode(bHitHead);
    else
        KilledZombieMode(bHitHead);
}

void ZombieQ::KilledEliteMode(bool bHitHead) { KilledIn(true, bHitHead); }
void ZombieQ::KilledZombieMode(bool bHitHead) { KilledIn(false, bHitHead); }

void ZombieQ::KilledIn(bool elite, bool bHitHead) {
    const WeaponR* weapon = GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr;
    const float damage = (weapon ? weapon->attackPower() : 0.0f) * (bHitHead ? 2.0f : 1.0f);
    // defense multiplies the damage, so a smaller value makes a tougher zombie. An attack power of
    // 20 doubles to 40 on a head shot, and with defense 0.5 costs 20 health. With no weapon
    // selected the loss is zero, but the sound and the flinch still follow.
    blood -= damage * defense;
    if (ZBSound* voice = zbSound.Get()) voice->ZombieHitedSound();
    // Must stay ahead of the death branch: a killing hit may set Hited here, and the change to Die
    // below then replaces it.
    CheckPlayHitAnim();
    QDT* notices = QDT::qdt.Get();
    if (blood > 0.0f) {
        // The bar takes a fraction of full health; the test avoids dividing by zero when fullBlood
        // is not set.
        if (notices) notices->showEnemyBlood(fullBlood > 0.0f ? blood / fullBlood : 0.0f);
        return;
    }
    RoleDIe();
    ChangeRoleState(RoleState::Die);
    blood = 0.0f;
    // Reached just by killing hits, so a head shot the zombie survives is neither announced nor
    // counted.
    if (bHitHead) {
        if (notices) notices->ShowHeadShot();
        (elite ? EliteQModeManager::headshots : ZombieQModeManager::headshots) += 1;
        if (GameSoundResPlayR* bank = GamePlayR::gameSoundResPlay.Get()) bank->PlayNiceSound();
    }
    if (!elite) ZombieQModeManager::killedCount += 1;
    if (notices) notices->showEnemyBlood(0.0f);
    gameObject()->tag = "GangstersDeath";
    // The body must no longer be steered, so the agent is stopped and then removed.
    if (eng::NavMeshAgent* agent = man.Get()) {
        agent->Stop();
        eng::Destroy(agent);
    }
    // The kill count is raised before the manager's check in both modes, so the check runs with
    // this death included and the state already Die. The count goes up even when no manager
    // exists.
    if (elite) {
        EliteQModeManager::killedCount += 1;
        if (EliteQModeManager* manager = EliteQModeManager::eliteQModeManager.Get()) manager->CheckQAndC();
    } else if (ZombieQModeManager* manager = ZombieQModeManager::zombieQModeManager.Get()) {
        manager->CheckQZombies();
    }
    // A zombie without a head object plays the effect at its own position.
    const eng::Transform* head = headObj ? headObj.Get() : transform();
    if (EffectsManagerR* effects = GamePlayR::effectsManager.Get())
        effects->PlayZombieDieExplosion(head->position());
}
