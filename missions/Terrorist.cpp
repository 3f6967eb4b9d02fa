/*
 * Runs one older-generation gangster each frame and binds its virtual AI hooks to the step
 * templates of namespace terrorist. LateUpdate first gives OutsidePlay the chance to finish the
 * frame; otherwise the AI step may change roleState, SetTurning fits the agent to it, and
 * UpdateAnim turns the resulting state into a TLocomotion call plus the agent's speed and goal.
 * The order matters because each stage reads the state the one before it left. The mode variants
 * change which counters and check a death reports to, and the hostage guards also change how they
 * fight.
 */
#include "missions/Terrorist.h"

#include "missions/EliteQModeManager.h"
#include "missions/GangsterQModeManager.h"
#include "missions/TerroristSteps.h"

namespace ts = terrorist;

ENG_DESCRIBE(Terrorist) {
    d.Base<RoleI>();
    d.Field("fireEffectParticleSystem", &Terrorist::fireEffectParticleSystem);
    d.Field("bulletsPerClip", &Terrorist::bulletsPerClip);
    d.Field("gtType", &Terrorist::gtType);
    d.Field("gBodyH", &Terrorist::gBodyH);
}

ENG_DESCRIBE(TerroristForBreakBomb) { d.Base<Terrorist>(); }
ENG_DESCRIBE(TerroristForResuedHostage) { d.Base<Terrorist>(); }
ENG_DESCRIBE(TerroristForElite) { d.Base<Terrorist>(); }

void Terrorist::Start() {
    StartRole();
    animator = GetComponent<eng::Animator>();
    tLocomotion = std::make_unique<TLocomotion>(animator.Get(), this);
}

void Terrorist::LateUpdate() {
    if (ts::OutsidePlay(*this)) return;
    UpdateRole();
    if (roleState != RoleState::Die) ts::SetTurning(*this);
    UpdateAnim();
}

void Terrorist::PlayIdleAi() { ts::Idle(*this); }
void Terrorist::PlayHideAi() { ts::Hide(*this); }
void Terrorist::PlayFightingAi() { ts::Fighting(*this); }
void Terrorist::PlayReadyFightAi() { ts::ReadyFight(*this); }
void Terrorist::PlayRandomWalkAi() { ts::RandomWalk(*this); }
void Terrorist::PlayFindingPlayerAi() { ts::FindingPlayer(*this); }
void Terrorist::Killed(bool bHitHead) { ts::TakeHit(*this, bHitHead); }
void Terrorist::ReloadComplete() { ts::Reloaded(*this); }
bool Terrorist::ShootGun() { return ts::Shoot(*this); }

void Terrorist::UpdateAnim() {
    // The driver exists only once Start has run; until then there is nothing to animate.
    if (!tLocomotion) return;
    TLocomotion& loco = *tLocomotion;
    switch (roleState) {
        case RoleState::Idle:
        case RoleState::Hide:
        case RoleState::NurseHostage:
            loco.DoIdle();
            StopAgent();
            break;
        case RoleState::RandomWalk:
        case RoleState::SeekHostage: {
            const bool run = tAnimIndex.fRandowmWalk != 0.0f;
            run ? loco.DoRun() : loco.DoWalk();
            SetAgentSpeed(run ? ts::kRunSpeed : ts::kWalkSpeed);
            SteerTo(destination);
            break;
        }
        case RoleState::Fighting: {
            const eng::Transform* aim = ts::Aim();
            // The fighting AI step may already have called ShootGun this frame. Both calls share
            // one timer, so with a positive shot interval a second call cannot fire again, though
            // it can start the reload if the first one emptied the clip. The switch still finishes
            // with a shooting pose; the reload pose follows on the next frame.
            if (CanSeeTarget(aim) && TowardTarget(aim)) ShootGun();
            // Aim pitch: positive when the player is below the body point.
            float fShoot = 0.0f;
            if (aim) {
                const glm::vec3 body = transform()->position() + gBodyH;
                const float d = glm::distance(aim->position(), body);
                // The quotient is the sine of the pitch, so it stays between -1 and 1: a body
                // point at height 1.6 and an aim point at 1.1, 5 m apart, give 0.5 / 5 = 0.1. The
                // test on d avoids dividing by zero.
                if (d > 0.0f) fShoot = (body.y - aim->position().y) / d;
            }
            switch (static_cast<int>(tAnimIndex.fStandRunWalkOrCrouchShoot)) {
                case 0:
                    loco.DoShoot(fShoot);
                    StopAgent();
                    break;
                case 1:
                    loco.DoCrouchShoot(fShoot);
                    StopAgent();
                    break;
                case 2:
                    loco.DoWalkShoot(fShoot);
                    SetAgentSpeed(ts::kWalkSpeed);
                    SteerTo(destination);
                    break;
                case 3:
                    loco.DoRunShoot(fShoot);
                    SetAgentSpeed(ts::kRunShootSpeed);
                    SteerTo(destination);
                    break;
                default:
                    break;
            }
            break;
        }
        case RoleState::FindingPlayer: {
            const bool run = tAnimIndex.fFindingPlayer != 0.0f;
            run ? loco.DoRun() : loco.DoWalk();
            // No SteerTo here: during a search the AI step chooses the goal, and steering to
            // destination would replace it.
            SetAgentSpeed(run ? ts::kRunSpeed : ts::kWalkSpeed);
            break;
        }
        case RoleState::Reload:
            loco.DoReload();
            StopAgent();
            break;
        case RoleState::Die:
            loco.DoDie(tAnimIndex.fDie);
            // The first call clears man, so on later frames of the Die state there is no agent
            // left to stop or destroy.
            ts::RemoveAgent(man);
            break;
        default:
            break;
    }
}

// TakeHit adds to the mode's static counters through these pointers, so the shared step needs no
// knowledge of the mode.
TerroristKillCounters Terrorist::KillCounters() const {
    return {&GangsterQModeManager::killedCount, &GangsterQModeManager::headshots};
}

void Terrorist::AgentAtDeath() { ts::RemoveAgent(man); }

void Terrorist::RunModeCheck() {
    if (GangsterQModeManager* m = GangsterQModeManager::gangsterQModeManager.Get()) m->CheckQGangsters();
}

// ---- Mode variants ------------------------------------------------------------------------------

TerroristKillCounters TerroristForBreakBomb::KillCounters() const {
    return {&BreakBombModeManager::killedCount, &BreakBombModeManager::headshots};
}

void TerroristForBreakBomb::RunModeCheck() {
    if (BreakBombModeManager* m = BreakBombModeManager::breakBombModeManager.Get()) m->CheckQGangsters();
}

// bNursedHostage goes in as an argument because the template also serves classes that have no such
// field.
void TerroristForResuedHostage::PlayFightingAi() { ts::Fighting(*this, true, bNursedHostage); }
void TerroristForResuedHostage::SeekHostageAi() { ts::SeekHostage(*this, hostageObjs); }
void TerroristForResuedHostage::NurseHostage() { ts::Nurse(*this); }

TerroristKillCounters TerroristForResuedHostage::KillCounters() const {
    return {&HostageRescueModeManager::killedCount, &HostageRescueModeManager::headshots};
}

void TerroristForResuedHostage::RunModeCheck() {
    if (HostageRescueModeManager* m = HostageRescueModeManager::hostageRescueModeManager.Get())
        m->CheckQGangsters();
}

// The list is static, so one lookup serves every guard of this class; TerroristForResuedHostage2
// keeps a separate one.
void TerroristForResuedHostage::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("hostageObjs", &hostageObjs, {});
}

TerroristKillCounters TerroristForElite::KillCounters() const {
    return {&EliteQModeManager::killedCount, &EliteQModeManager::headshots};
}

void TerroristForElite::RunModeCheck() {
    if (EliteQModeManager* m = EliteQModeManager::eliteQModeManager.Get()) m->CheckQAndC();
}
