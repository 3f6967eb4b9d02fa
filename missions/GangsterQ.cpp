/*
 * Drives the rifle, sniper and knife gangsters. An AI step steers, tests for the player and may
 * change roleState, moving a gangster between hiding, searching, fighting and reloading. Fighting
 * leads to ShootGun, which rolls for a hit and starts a reload when the clip is empty;
 * ReloadComplete returns him to the fight. Clearing curAnim asks for a new clip, and steps that
 * test it wait until one is named. Fighting clips and search periods share one timer, starTime and
 * TIMELONG. Hits go through KilledIn, which reports a death to the mode's manager.
 */
#include "missions/GangsterQ.h"

#include <string>

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "screens/QDT.h"

ENG_DESCRIBE(GangsterQ) {
    d.Base<RoleImp>();
    d.Field("fireEffectParticleSystem", &GangsterQ::fireEffectParticleSystem);
    d.Field("bulletsPerClip", &GangsterQ::bulletsPerClip);
    d.Field("gtType", &GangsterQ::gtType);
    d.Message("ReloadComplete", &GangsterQ::ReloadComplete);
}
ENG_DESCRIBE(GangsterSniperQ) { d.Base<GangsterQ>(); }
ENG_DESCRIBE(GangsterKnifeQ) { d.Base<GangsterQ>(); }

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
// A prefix test, so run_shoot, walk_shoot and their "_m" forms count as moving too, while
// crouch_shoot does not.
bool IsMovingClip(const std::string& name) { return StartsWith(name, "run") || StartsWith(name, "walk"); }

struct NamedClips {
    RoleAnim kind;
    std::initializer_list<const char*> names;
};
// In the order they are added; the M4 gangster takes the names with "_m" except the deaths.
const NamedClips kClips[] = {
    {RoleAnim::DieAnim, {"death1", "death2", "death3", "death_crouch"}},
    {RoleAnim::IdleAnim, {"idle", "crouch_idle"}},
    {RoleAnim::RunAnim, {"run"}},
    {RoleAnim::WalkAnim, {"walk"}},
    {RoleAnim::ReloadAnim, {"run_reload", "crouch_reload", "stand_reload"}},
    {RoleAnim::ShootAnim, {"shoot", "walk_shoot", "run_shoot", "crouch_shoot"}},
};

constexpr float kFightClipMin = 5.5f, kFightClipMax = 10.5f;  // s a standing fighting clip lasts
constexpr float kSearchMin = 3.0f, kSearchMax = 5.0f;         // s of one search period
constexpr float kSearchPeriods = 3.0f;                        // then straight for the player
constexpr float kFightingAngularSpeed = 0.0f;                 // the fight turns by hand
constexpr float kAngularSpeed = 360.0f;

}  // namespace

// ---- Set-up and the frame step ------------------------------------------------------------------

void GangsterQ::Start() {
    StartRole();
    // The names are chosen once, so gtType must be set before Start runs. An M4 gangster gets
    // "idle_m" and "run_m" but keeps plain "death1".
    const bool m4 = gtType == GType::GTM4;
    for (const NamedClips& c : kClips)
        for (const char* name : c.names)
            AddAnimName(c.kind,
                        m4 && c.kind != RoleAnim::DieAnim ? std::string(name) + "_m" : std::string(name));
    AnimAddOk();
}

void GangsterQ::LateUpdate() {
    if (GameR::gameState() == GameState::GAMEPLAY) {
        UpdateRole();
        // Read after UpdateRole, so a state change made in this frame already decides the turning
        // speed.
        if (roleState != RoleState::Die)
            if (eng::NavMeshAgent* agent = man.Get())
                agent->angularSpeed =
                    roleState == RoleState::Fighting ? kFightingAngularSpeed : kAngularSpeed;
        return;
    }
    if (GameR::gameManager && GameR::gameManager->bGameOver) {
        UpdateRole();
        // A walking gangster turns to Fighting when he sees the player, so once the game is over
        // the state is put back in each frame. The dead stay dead.
        if (roleState != RoleState::RandomWalk && roleState != RoleState::Die)
            ChangeRoleState(RoleState::RandomWalk);
        return;
    }
    // In any other game state, such as a pause, the gangster is held where he stands.
    Stop();
}

// ---- AI steps -----------------------------------------------------------------------------------

void GangsterQ::PlayIdleAi() {
    if (curAnim.empty()) return;
    if (CanSeeTarget(towardPlayer.Get())) {
        ChangeRoleState(RoleState::Fighting);
        RandomDestination();
        return;
    }
    ChangeRoleState(RoleState::Hide);
    // With no hide points, or when the drawn one is gone, the previous destination stays in force.
    if (!hidePoints.empty())
        if (const eng::Transform* p =
                hidePoints[eng::Random::Range(0, static_cast<int>(hidePoints.size()))].Get())
            destination = p->position();
}

void GangsterQ::PlayHideAi() {
    if (curAnim.empty()) return;
    SteerTo(destination);
    if (ArrivedAtAgentDestination()) ChangeRoleState(RoleState::ReadyFight);
    // Arrival and sight can both come true in one step; sight is tested last so that Fighting wins
    // over ReadyFight.
    if (CanSeeTarget(towardPlayer.Get())) {
        ChangeRoleState(RoleState::Fighting);
        RandomDestination();
    }
}

void GangsterQ::PlayReadyFightAi() {
    if (curAnim.empty()) return;
    Stop();
    if (CanSeeTarget(towardPlayer.Get())) ChangeRoleState(RoleState::Fighting);
}

void GangsterQ::PlayRandomWalkAi() {
    SteerTo(destination);
    if (ArrivedAtAgentDestination()) RandomDestination();
    if (CanSeeTarget(towardPlayer.Get())) ChangeRoleState(RoleState::Fighting);
}

// Ends the current fighting clip: a moving clip ends on arrival, a standing one after a randomly
// drawn time.
void GangsterQ::FightingClipTiming() {
    if (IsMovingClip(curAnim)) {
        SteerTo(destination);
        if (ArrivedAtAgentDestination()) {
            Stop();
            // Zero means that no timer runs, so a standing clip chosen next draws its own length.
            starTime = 0.0f;
            const std::vector<std::string>& list = walkRunStopShootAnimArrayList;
            curAnim = list[eng::Random::Range(0, static_cast<int>(list.size()))];  // the next clip at once
            RandomDestination();
        }
        return;
    }
    Stop();
    const float now = eng::Time::time();
    // A clip first seen at 100 s with a drawn length of 7 s is ended by the first step at or after
    // 107 s.
    if (starTime == 0.0f) {
        starTime = now;
        TIMELONG = eng::Random::Range(kFightClipMin, kFightClipMax);
    }
    if (now - starTime >= TIMELONG) {
        starTime = 0.0f;
        curAnim.clear();  // a new fighting clip on the next step
    }
}

void GangsterQ::PlayFightingAi() {
    if (curAnim.empty()) return;
    FightingClipTiming();
    // Leaving before the shot means that a gangster who has lost sight of the player does not fire
    // in the same step.
    if (!CanSeeTarget(towardPlayer.Get())) {
        ChangeRoleState(RoleState::FindingPlayer);
        return;
    }
    if (TowardTarget(towardPlayer.Get())) ShootGun();
}

// Counts finished search periods in findingPlayerCount. Three periods of 3 to 5 s make roughly 9
// to 15 s of wandering before the callers head straight for the player.
void GangsterQ::SearchPeriod() {
    const float now = eng::Time::time();
    if (starTime == 0.0f) {
        starTime = now;
        TIMELONG = eng::Random::Range(kSearchMin, kSearchMax);
    }
    if (now - starTime >= TIMELONG) {
        starTime = 0.0f;
        curAnim.clear();
        findingPlayerCount += 1.0f;
        RandomDestination();
    }
}

void GangsterQ::PlayFindingPlayerAi() {
    if (curAnim.empty()) return;
    SearchPeriod();
    if (findingPlayerCount < kSearchPeriods) {
        SteerTo(destination);
        // Arriving early changes the clip and the goal but leaves starTime alone, so the current
        // search period goes on.
        if (ArrivedAtAgentDestination()) {
            Stop();
            curAnim.clear();
            RandomDestination();
        }
    } else if (const eng::Transform* player = playerObj.Get()) {
        SteerTo(player->position());
    }
    if (CanSeeTarget(towardPlayer.Get())) {
        eng::Log("CanSeePlayer");
        // Cleared so that the next search begins with wandering again instead of a direct run at
        // the player.
        findingPlayerCount = 0.0f;
        ChangeRoleState(RoleState::Fighting);
        RandomDestination();
    }
}

// ---- Shooting -----------------------------------------------------------------------------------

const char* GangsterQ::ShotSound() const {
    if (gtType == GType::GTM4) return "M4a1ShootSound";
    if (gtType == GType::GTAK47) return "AK47ShootSound";
    return "";
}

const char* GangsterQ::ClipSound() const {
    if (gtType == GType::GTM4) return "M4a1ClipSound";
    if (gtType == GType::GTAK47) return "AK47ClipSound";
    return "";
}

void GangsterQ::TryHitPlayer() {
    // hitPlayRandom is the chance of a hit: at 0.3, about three shots in ten get through. Distance
    // plays no part in this roll.
    if (eng::Random::Range(0.0f, 1.0f) > hitPlayRandom) return;
    const eng::Transform* player = playerObj.Get();
    if (!player) return;
    HitPlayer();
    eng::Log("attackforce:" + std::to_string(attackforce));
}

void GangsterQ::ShootGun() {
    const float now = eng::Time::time();
    // The first call only starts the clock. With an interval of 0.5 s and a first call at 20.0 s,
    // the first shot falls at or after 20.5 s.
    if (beginAttackTime == 0.0f) beginAttackTime = now;
    if (now - beginAttackTime >= attackTimeInterval) {
        if (eng::ParticleSystem* fire = fireEffectParticleSystem.Get()) fire->Play();
        TryHitPlayer();
        bulletsPerClip -= 1.0f;
        beginAttackTime = now;
        if (*ShotSound()) gameObject()->SendMessage(ShotSound());
    }
    // Tested outside the interval, so an empty clip leads to a reload even on a step that fires no
    // shot.
    if (bulletsPerClip <= 0.0f) {
        ChangeRoleState(RoleState::Reload);
        // Back to zero, so the first shot after the reload waits a full interval again.
        beginAttackTime = 0.0f;
        if (*ClipSound()) gameObject()->SendMessage(ClipSound());
    }
}

void GangsterSniperQ::ShootGun() {
    const float now = eng::Time::time();
    // Unlike the rifle version this does not start the clock first. With beginAttackTime at 0, a
    // step at 40 s and an interval of 3 s passes the test, so the first shot comes at once.
    if (now - beginAttackTime >= attackTimeInterval) {
        if (eng::ParticleSystem* fire = fireEffectParticleSystem.Get()) fire->Play();
        TryHitPlayer();
        bulletsPerClip -= 1.0f;
        beginAttackTime = now;
        gameObject()->SendMessage(ShotSound());
    }
    if (bulletsPerClip <= 0.0f) {
        ChangeRoleState(RoleState::Reload);
        beginAttackTime = 0.0f;
        gameObject()->SendMessage(ClipSound());
    }
}

void GangsterQ::ReloadComplete() {
    // A message that arrives after death must not put the body back into the fight.
    if (roleState == RoleState::Die) return;
    // The clip is filled before fighting resumes; with none left, ShootGun would go straight back
    // to Reload.
    bulletsPerClip = kFullClip;
    ChangeRoleState(RoleState::Fighting);
}

// ---- The knife gangster -------------------------------------------------------------------------

void GangsterKnifeQ::PlayFightingAi() {
    if (curAnim.empty()) return;
    FightingClipTiming();
    const eng::Transform* aim = towardPlayer.Get();
    // Reach alone keeps the knife fight going; sight is not tested here, unlike in the rifle
    // version.
    if (!NearTarget(aim, kShortReach)) {
        if (aim) eng::Log(std::to_string(Distance2Pos(aim->position(), transform()->position())));
        eng::Log("NotNearPlayer");
        ChangeRoleState(RoleState::FindingPlayer);
        return;
    }
    if (TowardTarget(aim)) ShootGun();
}

void GangsterKnifeQ::PlayFindingPlayerAi() {
    if (curAnim.empty()) return;
    SearchPeriod();
    // Sight of the player ends the wandering early, because a knife is of use only up close. He
    // then runs at the player, as he also does after three periods.
    if (findingPlayerCount < kSearchPeriods && !CanSeeTarget(towardPlayer.Get())) {
        SteerTo(destination);
        if (ArrivedAtAgentDestination()) {
            Stop();
            curAnim.clear();
            RandomDestination();
        }
    } else if (const eng::Transform* player = playerObj.Get()) {
        SteerTo(player->position());
    }
    // Sight alone is not enough: out of kShortReach, PlayFightingAi would send him back to
    // searching on its next step.
    if (CanSeeTarget(towardPlayer.Get()) && NearTarget(towardPlayer.Get(), kShortReach)) {
        findingPlayerCount = 0.0f;
        ChangeRoleState(RoleState::Fighting);
        RandomDestination();
    }
}

void GangsterKnifeQ::ShootGun() {
    const float now = eng::Time::time();
    // Zero means no blow has been struck yet, so the first lands at once and later ones wait for
    // the interval. The knife uses up no bullets and never reloads.
    if (beginAttackTime != 0.0f && now - beginAttackTime < attackTimeInterval) return;
    TryHitPlayer();
    beginAttackTime = now;
    gameObject()->SendMessage("KnifeShoot");
}

// ---- Damage and death ---------------------------------------------------------------------------

void GangsterQ::Killed(bool bHitHead) {
    const bool elite = GameR::modeManager && GameR::modeManager->curMode == GameMode::EliteMode;
    if (elite)
        KilledEliteMode(bHitHead);
    else
        KilledNoEliteMode(bHitHead);
}

void GangsterQ::KilledEliteMode(bool bHitHead) {
    eng::Log(std::to_string(defense));
    KilledIn(true, bHitHead);
}

void GangsterQ::KilledNoEliteMode(bool bHitHead) { KilledIn(false, bHitHead); }

void GangsterQ::KilledIn(bool elite, bool bHitHead) {
    // Damage comes from the weapon selected at the moment of the hit; with none selected it is 0.
    const WeaponR* weapon = GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr;
    const float damage = (weapon ? weapon->attackPower() : 0.0f) * (bHitHead ? 2.0f : 1.0f);
    // defense multiplies the damage, so a lower value protects better. Attack power 20, a head hit
    // and a defense of 0.5 cost 20 * 2 * 0.5 = 20 blood.
    blood -= damage * defense;
    QDT* notices = QDT::qdt.Get();
    GameSoundResPlayR* bank = GamePlayR::gameSoundResPlay.Get();
    if (blood > 0.0f) {
        // The notice gets a hundredth of the blood: 40 left is passed as 0.4.
        if (notices) notices->showEnemyBlood(blood * 0.01f);
        if (bank) bank->PlayHit();
        return;
    }
    RoleDIe();
    blood = 0.0f;
    // Only the hit that kills is counted as a head shot; earlier hits to the head just do double
    // damage.
    if (bHitHead) {
        if (notices) notices->ShowHeadShot();
        (elite ? EliteQModeManager::headshots : GangsterQModeManager::headshots) += 1;
        if (bank) bank->PlayNiceSound();
    }
    (elite ? EliteQModeManager::killedCount : GangsterQModeManager::killedCount) += 1;
    if (notices) notices->showEnemyBlood(0.0f);
    gameObject()->tag = "GangstersDeath";
    if (eng::NavMeshAgent* agent = man.Get()) {
        // Destroy takes effect at the end of the frame, so Stop is what halts the body now.
        agent->Stop();
        eng::Destroy(agent);
    }
    if (bank) bank->PlayGDie();
    ChangeRoleState(RoleState::Die);
    // The report comes last because the manager's check reads the kill count and the role states.
    // Called earlier, it would still find this gangster alive and could miss that the wave is
    // cleared.
    if (elite) {
        if (EliteQModeManager* manager = EliteQModeManager::eliteQModeManager.Get()) manager->CheckQAndC();
    } else if (GangsterQModeManager* manager = GangsterQModeManager::gangsterQModeManager.Get()) {
        manager->CheckQGangsters();
    }
}
