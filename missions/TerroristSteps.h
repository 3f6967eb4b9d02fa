/*
 * Holds the behaviour of both gangster generations as function templates that work directly on the
 * fields of the class passed in. The AI steps move a gangster between states by sight, distance,
 * arrival and timers; Shoot, TakeHit and Reloaded handle the clip, damage and death; OutsidePlay
 * and SetTurning frame each update. Steps that change state and then draw a destination do it in
 * that order, because the kind of point RandomDestination draws depends on the state. The timers
 * treat a start time of 0 as not running, so resetting one to 0 makes the next call start it
 * afresh.
 */
#pragma once
// The AI and animation steps both terrorist generations share, written once over the generation's
// class. `T::kNewer` marks where the newer one differs: it resumes its agent before each destination,
// fires projectiles instead of tracers, and plays its own shot sound.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "fpkit/ObjectPool.h"
#include "missions/BreakBombModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/RoleI.h"
#include "screens/QDT.h"

namespace terrorist {

constexpr float kFightRange = 5.0f;     // m: a seen player this close starts a fight
constexpr float kRunSpeed = 3.5f;       // m/s
constexpr float kWalkSpeed = 1.7f;      // m/s
constexpr float kRunShootSpeed = 3.7f;  // m/s
constexpr float kFightingTurn = 0.0f;   // degrees/s of the agent while fighting: the terrorist turns itself
constexpr float kOtherTurn = 360.0f;
constexpr float kClip = 30.0f;
constexpr float kHostageReach = 1.0f;  // m from the hostage at which a guard stands by it

// May be null; code that reads a position from it has to check first.
inline eng::Transform* Aim() { return RoleI::towardPlayer.Get(); }

/// The rotation that looks from `from` to `to` with world up; identity for the same point.
inline glm::quat Look(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 way = to - from;
    // Normalising a zero vector would divide by zero and fill the rotation with NaN.
    if (glm::length(way) <= 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = glm::normalize(way);
    glm::vec3 x = glm::cross(glm::vec3{0.0f, 1.0f, 0.0f}, z);
    // Looking straight up or down makes the cross product with world up vanish, so a fixed side
    // axis stands in for it.
    if (glm::length(x) <= 1e-6f) x = {1.0f, 0.0f, 0.0f};
    x = glm::normalize(x);
    // The columns are side, up and forward. For a way of (5, 0, 0), z is (1, 0, 0), x is (0, 0,
    // -1) and their cross product gives up as (0, 1, 0).
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

/// A real offset of 1.6 to 2.0 m to one side, the side drawn first.
inline float MissOffset() {
    // Drawing the sign apart from the size leaves a gap around zero: a result lies in -2.0 to -1.6
    // or 1.6 to 2.0, so a miss is never drawn on the aim point.
    const float side = eng::Random::Range(0, 10) < 5 ? 1.0f : -1.0f;
    return side * eng::Random::Range(1.6f, 2.0f);
}

template <class T>
void Resume(T& t) {
    if constexpr (T::kNewer) t.ResumeAgent();
}

// ---- AI steps -------------------------------------------------------------------------------------

template <class T>
void Idle(T& t) {
    // Sight alone does not start the fight: beyond kFightRange the state stays Idle and each call
    // draws another destination.
    if (t.CanSeeTarget(Aim())) {
        if (t.PlayerWithin(kFightRange)) t.ChangeRoleState(RoleState::Fighting);
        t.RandomDestination();
        return;
    }
    t.ChangeRoleState(RoleState::Hide);
    t.RandomDestination();  // in Hide: a hide point
}

template <class T>
void Hide(T& t) {
    Resume(t);
    t.SteerTo(t.destination);
    // Arrival is handled before sight, so a player seen within range in the same call overrides
    // ReadyFight with Fighting.
    if (t.Arrived()) t.ChangeRoleState(RoleState::ReadyFight);
    if (t.CanSeeTarget(Aim())) {
        if (t.PlayerWithin(kFightRange)) t.ChangeRoleState(RoleState::Fighting);
        t.RandomDestination();
    }
}

template <class T>
void ReadyFight(T& t) {
    // The gangster holds its place here; a player both in sight and within range is this step's
    // one way out.
    t.StopAgent();
    if (t.CanSeeTarget(Aim()) && t.PlayerWithin(kFightRange)) t.ChangeRoleState(RoleState::Fighting);
}

template <class T>
void RandomWalk(T& t) {
    Resume(t);
    t.SteerTo(t.destination);
    if (t.Arrived()) {
        // The new gait is read by UpdateAnim later in the frame, which then sets the matching
        // speed and steers to the new destination.
        t.tAnimIndex.RandowmWalk();
        t.RandomDestination();
    }
    if (t.CanSeeTarget(Aim()) && t.PlayerWithin(kFightRange)) t.ChangeRoleState(RoleState::Fighting);
}

/// The fight. `guard`: the hostage guards' variant (styles 1 and 2 move, no resume, and out of sight
/// back to the hostage once one was guarded).
template <class T>
void Fighting(T& t, bool guard = false, bool nursedHostage = false) {
    const int style = static_cast<int>(t.tAnimIndex.fStandRunWalkOrCrouchShoot);
    // A moving style lasts until arrival, a standing one until its timer runs out; either end
    // draws the next style.
    const bool moving = guard ? (style == 1 || style == 2) : (style == 2 || style == 3);
    if (moving) {
        if (!guard) Resume(t);
        t.SteerTo(t.destination);
        if (t.Arrived()) {
            t.StopAgent();
            t.starTime = 0.0f;
            t.tAnimIndex.RandowmStandRunOrWalkShoot();
            t.RandomDestination();
        }
    } else {
        t.StopAgent();
        const float now = eng::Time::time();
        // First call of a standing phase. Started at 100.0 with a drawn 7.0, the phase ends on the
        // first call at or after 107.0, and the reset to 0 lets the next one draw its own length.
        if (t.starTime == 0.0f) {
            t.starTime = now;
            t.TIMELONG = eng::Random::Range(5.5f, 10.5f);
        }
        if (now - t.starTime >= t.TIMELONG) {
            t.starTime = 0.0f;
            t.tAnimIndex.RandowmStandRunOrWalkShoot();
        }
    }
    // Sight is tested after the movement, and a shot needs the target both in sight and faced. On
    // losing sight only the state changes; the destination is kept.
    if (!t.CanSeeTarget(Aim())) {
        t.ChangeRoleState(guard && nursedHostage ? RoleState::SeekHostage : RoleState::FindingPlayer);
    } else if (t.TowardTarget(Aim())) {
        t.ShootGun();
    }
}

template <class T>
void FindingPlayer(T& t) {
    const float now = eng::Time::time();
    // Every 3 to 5 s the search counts one more try and draws a new gait and destination.
    if (t.starTime == 0.0f) {
        t.starTime = now;
        t.TIMELONG = eng::Random::Range(3.0f, 5.0f);
    }
    if (now - t.starTime >= t.TIMELONG) {
        t.starTime = 0.0f;
        t.findingPlayerCount += 1.0f;
        t.tAnimIndex.RandomFindingPlayer();
        t.RandomDestination();
    }
    eng::Transform* player = RoleI::playerObj.Get();
    if (BreakBombModeManager::breakingBomb || HostageRescueModeManager::rescueingHostag) {
        // The player is busy at a bomb or a hostage: everyone searching closes in on him.
        t.findingPlayerCount = 0.0f;
        Resume(t);
        if (player) t.SteerTo(player->position());
    } else if constexpr (!T::kNewer) {
        // The older generation heads for the player's current position, seen or not; the
        // destination drawn above is not steered to in this step.
        if (player) t.SteerTo(player->position());
    } else {
        t.ResumeAgent();
        t.SteerTo(t.destination);
        if (t.Arrived()) {
            t.StopAgent();
            t.tAnimIndex.RandomFindingPlayer();
            t.RandomDestination();
        }
    }
    // Unlike the idle and walking steps, a search turns into a fight at any distance once the
    // player is seen.
    if (t.CanSeeTarget(Aim())) {
        eng::Log("CanSeePlayer");
        t.findingPlayerCount = 0.0f;
        t.ChangeRoleState(RoleState::Fighting);
        t.RandomDestination();
    }
}

// ---- Hostage guards -------------------------------------------------------------------------------

/// Distance from the guard to where its agent is heading (or its destination without an agent).
template <class T>
float ToAgentGoal(const T& t) {
    const eng::NavMeshAgent* agent = t.man.Get();
    return RoleI::Distance2Pos(agent ? agent->destination() : t.destination, t.transform()->position());
}

/// A living hostage of the cache, looked up again when it holds none.
inline eng::Transform* PickHostage(std::vector<eng::Ref<eng::GameObject>>& cache) {
    std::vector<eng::GameObject*> alive;
    for (const auto& h : cache)
        if (eng::GameObject* o = h.Get()) alive.push_back(o);
    // The tag search runs only when no cached object is left, so hostages that appear while one
    // still exists are not picked up. Entries whose object is gone are skipped above and dropped
    // here.
    if (alive.empty()) {
        cache.clear();
        for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("Hostage")) {
            cache.emplace_back(o);
            alive.push_back(o);
        }
    }
    if (alive.empty()) return nullptr;
    return alive[eng::Random::Range(0, static_cast<int>(alive.size()))]->transform();
}

template <class T>
void SeekHostage(T& t, std::vector<eng::Ref<eng::GameObject>>& cache) {
    // Set from the first step towards a hostage, not on arrival, so a guard drawn into a fight on
    // the way also returns to seeking.
    t.bNursedHostage = true;
    // The pick is kept between calls; a new one is drawn only when the reference is empty.
    if (!t.hostageTran) {
        eng::Transform* picked = PickHostage(cache);
        if (!picked) return;
        t.hostageTran = picked;
    }
    t.destination = t.hostageTran->position();
    t.SteerTo(t.destination);
    if (ToAgentGoal(t) <= kHostageReach) {
        t.StopAgent();
        t.ChangeRoleState(RoleState::NurseHostage);
    }
    // Tested last so that a close, visible player wins over the NurseHostage state just set.
    if (t.CanSeeTarget(Aim()) && t.PlayerWithin(kFightRange)) t.ChangeRoleState(RoleState::Fighting);
}

template <class T>
void Nurse(T& t) {
    t.bNursedHostage = true;
    if (t.CanSeeTarget(Aim())) {
        t.ChangeRoleState(RoleState::Fighting);
        t.RandomDestination();
    } else if (ToAgentGoal(t) > kHostageReach) {
        t.ChangeRoleState(RoleState::SeekHostage);
    }
}

// ---- Shot -----------------------------------------------------------------------------------------

template <class T>
void ClipSoundMessage(T& t) {
    if (t.gtType == GType::GTM4) t.SendMessage("M4a1ClipSound");
    if (t.gtType == GType::GTAK47) t.SendMessage("AK47ClipSound");
}

template <class T>
glm::vec3 ShotOrigin(const T& t) {
    // Falls back from the muzzle to the head and then to the object's own position, so a shot has
    // an origin even when the content leaves those references empty.
    if (const eng::ParticleSystem* fire = t.fireEffectParticleSystem.Get())
        return fire->transform()->position();
    if (const eng::Transform* eye = t.headObj.Get()) return eye->position();
    return t.transform()->position();
}

template <class T>
void ShotVisual(T& t, const glm::vec3& from, const glm::vec3& to) {
    const GameResR* res = GamePlayR::gameRes.Get();
    // Only the visual is skipped; Shoot still spends the round and plays the sound.
    if (!res) return;
    const glm::quat look = Look(from, to);
    if constexpr (!T::kNewer) {
        if (const eng::Transform* line = res->lineEf.Get())
            ObjectPool::Instantiate(line->gameObject(), from, look);
    } else {
        eng::GameObject* shot = ObjectPool::Instantiate(res->ProjectileTemplate, from, look);
        if (!shot) return;
        shot->SendMessage("SetSender", t.transform());
        // If Rotate works on the object's own axes, rolling first turns the y axis to a random
        // side, so the few degrees that follow spread the shots all round the line of fire instead
        // of only left and right.
        shot->transform()->Rotate(glm::vec3{0.0f, 0.0f, 1.0f},
                                  static_cast<float>(eng::Random::Range(0, 360)));
        shot->transform()->Rotate(glm::vec3{0.0f, 1.0f, 0.0f}, static_cast<float>(eng::Random::Range(-4, 4)));
    }
}

template <class T>
bool Shoot(T& t) {
    const float now = eng::Time::time();
    // The first call only starts the interval. With an interval of 0.5 and a first call at 20.0,
    // the first shot comes at 20.5 and the next at 21.0 at the earliest.
    if (t.beginAttackTime == 0.0f) t.beginAttackTime = now;
    if (now - t.beginAttackTime < t.attackTimeInterval) {
        // An empty clip is noticed between shots, never on the shot itself.
        if (t.bulletsPerClip <= 0.0f) {
            // The clip test uses <= because a call that comes after the interval fires without
            // looking at the clip and can take it below 0. Clearing the timer makes the fight
            // after the reload wait a full interval again.
            t.ChangeRoleState(RoleState::Reload);
            t.beginAttackTime = 0.0f;
            ClipSoundMessage(t);
        }
        return false;
    }
    if constexpr (!T::kNewer) {
        if (eng::ParticleSystem* fire = t.fireEffectParticleSystem.Get()) fire->Play();
    } else {
        if (eng::GameObject* flash = t.MuzzleFlash.Get()) flash->SendMessage("Shoot");
    }
    const eng::Transform* aim = Aim();
    const bool hit = eng::Random::value() <= t.hitPlayRandom;
    bool draw = aim != nullptr;
    // The fallback position is never drawn to, since draw is false whenever aim is null.
    glm::vec3 target = aim ? aim->position() : t.transform()->position();
    if (hit) {
        if (RoleI::playerObj) {
            t.HitPlayer();
        } else {
            draw = false;
        }
    } else {
        // Both axes are shifted by at least 1.6 m, which puts the drawn end about 2.3 to 2.8 m
        // from the aim point.
        target.x += MissOffset();
        target.y += MissOffset();
    }
    if (draw) ShotVisual(t, ShotOrigin(t), target);
    // The round and the timer are spent on hits and misses alike, drawn or not.
    t.bulletsPerClip -= 1.0f;
    t.beginAttackTime = now;
    if constexpr (!T::kNewer) {
        if (t.gtType == GType::GTM4) t.SendMessage("M4a1ShootSound");
        if (t.gtType == GType::GTAK47) t.SendMessage("AK47ShootSound");
    } else {
        t.PlayShotSound();
    }
    return true;
}

// ---- Damage and death ------------------------------------------------------------------------------

template <class T>
void TakeHit(T& t, bool bHitHead) {
    const WeaponR* weapon = GameR::weaponManager ? GameR::weaponManager->GetCurSelectWeapon() : nullptr;
    const float damage = (weapon ? weapon->attackPower() : 0.0f) * (bHitHead ? 2.0f : 1.0f);
    // defense multiplies the damage, so a smaller value protects more. With attack power 30, a
    // head shot and defense 0.5, the loss is 30 * 2 * 0.5 = 30; from 100 that leaves 70 and the
    // bar shows 0.7. Without a weapon the loss is 0.
    t.blood -= damage * t.defense;
    GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get();
    QDT* notices = QDT::qdt.Get();
    if (t.blood > 0.0f) {
        // The bar is relative to 100: a terrorist's full health.
        if (notices) notices->showEnemyBlood(t.blood * 0.01f);
        if (bank) bank->PlayHit();
        if (eng::Animator* a = t.animator.Get()) a->SetTrigger("tHit");
        return;
    }
    t.RoleDIe();
    t.blood = 0.0f;
    const TerroristKillCounters counters = t.KillCounters();
    if (bHitHead) {
        if (notices) notices->ShowHeadShot();
        *counters.headshots += 1;
        if (bank) bank->PlayNiceSound();
    }
    *counters.killedCount += 1;
    if (notices) notices->showEnemyBlood(0.0f);
    t.gameObject()->tag = "GangstersDeath";
    t.AgentAtDeath();
    if (bank) bank->PlayGDie();
    t.ChangeRoleState(RoleState::Die);
    // Runs last so that the mode's check finds this kill counted, the body retagged and the state
    // already Die.
    t.RunModeCheck();
}

template <class T>
void Reloaded(T& t) {
    // Without this test a reload reported after death would put the body back into the fight.
    if (t.roleState == RoleState::Die) return;
    t.bulletsPerClip = kClip;
    t.ChangeRoleState(RoleState::Fighting);
}

inline void RemoveAgent(eng::Ref<eng::NavMeshAgent>& man) {
    if (eng::NavMeshAgent* agent = man.Get()) {
        agent->Stop();
        eng::Destroy(agent);
    }
    // man is taken by reference so that the owner's field is emptied too; later steps then find no
    // agent instead of a destroyed one.
    man = nullptr;
}

// ---- Frame step --------------------------------------------------------------------------------------

/// Outside play: stand while the mission runs; once it is over roam with animations only. True when
/// the frame step is done.
template <class T>
bool OutsidePlay(T& t) {
    if (GameR::gameState() == GameState::GAMEPLAY) return false;
    const bool over = GameR::gameManager && GameR::gameManager->bGameOver;
    // While the mission still runs the animation step is skipped as well, so no new animator
    // parameters are written.
    if (!over) {
        t.StopAgent();
        return true;
    }
    // Bodies keep the Die state, and a gangster already roaming is not switched again on every
    // frame.
    if (t.roleState != RoleState::RandomWalk && t.roleState != RoleState::Die)
        t.ChangeRoleState(RoleState::RandomWalk);
    t.UpdateAnim();
    return true;
}

template <class T>
void SetTurning(T& t) {
    // Called after the AI step, so a state entered in this frame gets its turning rate at once.
    if (eng::NavMeshAgent* agent = t.man.Get())
        agent->angularSpeed = t.roleState == RoleState::Fighting ? kFightingTurn : kOtherTurn;
}

}  // namespace terrorist
