/*
 * Runs one newer-generation gangster each frame, using the same step templates as the older one
 * but adding bursts that follow its shot sound. Shoot calls PlayShotSound, which starts a clip and
 * sets bShooting; when LateUpdate finds the clip finished it clears the flag and enters ShootIdle,
 * and UpdateAnim returns to Fighting once the pause is over. Within a frame the burst check comes
 * first, then the AI step, the agent's turning and the animation, each working on the state left
 * by the one before. The mode variants choose the counters, the check run after a kill and what
 * becomes of the agent at death.
 */
#include "missions/Terrorist2.h"

#include "missions/GangsterGunSound.h"
#include "missions/GangsterQModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/TerroristSteps.h"

namespace ts = terrorist;

namespace {
// Metres; TerroristForLevel::AgentAtDeath sets it on the agent it keeps.
constexpr float kFlatAgentHeight = 0.01f;  // a level body's agent: nothing walks into a raised capsule
}

ENG_DESCRIBE(Terrorist2) {
    d.Base<RoleI>();
    d.Field("fireEffectParticleSystem", &Terrorist2::fireEffectParticleSystem);
    d.Field("bulletsPerClip", &Terrorist2::bulletsPerClip);
    d.Field("gtType", &Terrorist2::gtType);
    d.Field("MuzzleFlash", &Terrorist2::MuzzleFlash);
}

ENG_DESCRIBE(TerroristForBreakBomb2) { d.Base<Terrorist2>(); }
ENG_DESCRIBE(TerroristForLevel) { d.Base<Terrorist2>(); }
ENG_DESCRIBE(TerroristForResuedHostage2) { d.Base<Terrorist2>(); }

void Terrorist2::Start() {
    tAnimIndex.init();
    StartRole();
    animator = GetComponent<eng::Animator>();
    tLocomotion = std::make_unique<TLocomotion2>(animator.Get(), this);
    gSoundC = GetComponent<QGangsterSoundController>();
    audioSource = GetComponent<eng::AudioSource>();
}

void Terrorist2::LateUpdate() {
    if (ts::OutsidePlay(*this)) return;
    // The end of a burst's shot sound starts the pause between bursts.
    eng::AudioSource* source = audioSource.Get();
    // bShooting is needed beside isPlaying: a silent source alone could also mean that no burst
    // was ever started, and that must not cause a pause.
    if (roleState != RoleState::Die && bShooting && source && !source->isPlaying()) {
        bShooting = false;
        roleState = RoleState::ShootIdle;
        preShootingTime = eng::Time::time();
        const float length = source->clip ? static_cast<float>(source->clip->length()) : 0.0f;
        // A 0.8 s clip gives a pause of 0.8 to 2.4 s. Without a clip the length is 0, so the pause
        // is over at its first check in UpdateAnim.
        ShootIdelTime = length * eng::Random::Range(1.0f, 3.0f);
    }
    UpdateRole();
    // The AI step may have just changed the state, so it is read again here. A dead gangster is
    // stopped every frame, which matters for the variants that keep their agent.
    if (roleState == RoleState::Die)
        StopAgent();
    else
        ts::SetTurning(*this);
    UpdateAnim();
}

void Terrorist2::PlayShotSound() {
    // Other gun types leave here without setting bShooting, so LateUpdate starts no burst pause
    // for them.
    if (gtType != GType::GTAK47 && gtType != GType::GTM4) return;
    eng::AudioSource* source = audioSource.Get();
    const QGangsterSoundController* sounds = gSoundC.Get();
    // One clip covers several shots: calls made while it plays change nothing. Testing bShooting
    // as well keeps a new clip from starting before LateUpdate has seen the last one end and begun
    // its pause.
    if (bShooting || !source || !sounds || source->isPlaying()) return;
    const std::vector<eng::AudioClipPtr>& clips = sounds->m4a1ShootClip;
    // An empty list has no valid index to draw.
    if (clips.empty()) return;
    source->clip = clips[eng::Random::Range(0, static_cast<int>(clips.size()))];
    // Sound off mutes the burst but keeps its timing, so the fight plays the same either way.
    source->mute = !GameR::bSound;
    source->Play();
    bShooting = true;
}

void Terrorist2::PlayIdleAi() { ts::Idle(*this); }
void Terrorist2::PlayHideAi() { ts::Hide(*this); }
void Terrorist2::PlayFightingAi() { ts::Fighting(*this); }
void Terrorist2::PlayReadyFightAi() { ts::ReadyFight(*this); }
void Terrorist2::PlayRandomWalkAi() { ts::RandomWalk(*this); }
void Terrorist2::PlayFindingPlayerAi() { ts::FindingPlayer(*this); }
void Terrorist2::Killed(bool bHitHead) { ts::TakeHit(*this, bHitHead); }
void Terrorist2::ReloadComplete() { ts::Reloaded(*this); }
bool Terrorist2::ShootGun() { return ts::Shoot(*this); }

void Terrorist2::PlayReloadAi() {
    // Besides variants 0 and 1 this turns away -1, the value before DoReload has drawn one.
    // DoReload runs in the animation step, after the AI step, so a reload's first AI step can
    // still see -1.
    if (!tLocomotion || tLocomotion->fReload < 2) return;
    if (Arrived()) RandomDestination();
    ResumeAgent();
    SteerTo(destination);
}

void Terrorist2::UpdateAnim() {
    if (!tLocomotion) return;
    TLocomotion2& loco = *tLocomotion;
    // Read once, so the pose below matches the style the AI step left for this frame.
    const int style = static_cast<int>(tAnimIndex.fStandRunWalkOrCrouchShoot);
    switch (roleState) {
        case RoleState::Idle:
        case RoleState::Hide:
        case RoleState::NurseHostage:
            loco.DoIdle(tAnimIndex.fIdle);
            StopAgent();
            break;
        case RoleState::RandomWalk:
        case RoleState::SeekHostage: {
            const bool run = tAnimIndex.fRandowmWalk != 0.0f;
            run ? loco.DoRun() : loco.DoWalk();
            SetAgentSpeed(run ? ts::kRunSpeed : ts::kWalkSpeed);
            ResumeAgent();
            SteerTo(destination);
            break;
        }
        case RoleState::Fighting: {
            const eng::Transform* aim = ts::Aim();
            // ShootGun may switch roleState to Reload, yet this case still completes with the
            // shooting pose; the Reload case is first reached on the next call.
            if (CanSeeTarget(aim) && TowardTarget(aim)) ShootGun();
            switch (style) {
                case 0:
                    loco.DoShoot(0.0f);
                    StopAgent();
                    break;
                case 1:
                    loco.DoCrouchShoot(0.0f);
                    StopAgent();
                    break;
                case 2:
                    loco.DoWalkShoot(0.0f);
                    SetAgentSpeed(ts::kWalkSpeed);
                    ResumeAgent();
                    SteerTo(destination);
                    break;
                case 3:
                    loco.DoRunShoot(0.0f);
                    SetAgentSpeed(ts::kRunShootSpeed);
                    ResumeAgent();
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
            // Only the speed is set: the search step has already steered, either to the player or
            // to destination, and a second SteerTo could replace that goal.
            SetAgentSpeed(run ? ts::kRunSpeed : ts::kWalkSpeed);
            break;
        }
        case RoleState::Reload:
            // The agent is stopped before the driver call because DoReload may report
            // ReloadComplete, which refills the clip and changes roleState to Fighting while this
            // case is still running.
            StopAgent();
            loco.DoReload();
            break;
        case RoleState::Die:
            loco.DoDie(tAnimIndex.fDie);
            break;
        case RoleState::ShootIdle:
            // The crouched style idles at blend 0 and the standing one at 1. Styles 2 and 3 get no
            // driver or agent call here, so the pause leaves their pose and motion as they were.
            if (style == 1) loco.DoIdle(0.0f);
            if (style == 0) loco.DoIdle(1.0f);
            if (eng::Time::time() - preShootingTime >= ShootIdelTime) roleState = RoleState::Fighting;
            break;
        default:
            break;
    }
}

TerroristKillCounters Terrorist2::KillCounters() const {
    return {&GangsterQModeManager::killedCount, &GangsterQModeManager::headshots};
}

// The agent stays on the object, so the Die branch of LateUpdate still has one to stop. The bomb
// and hostage variants remove theirs instead.
void Terrorist2::AgentAtDeath() { StopAgent(); }

void Terrorist2::RunModeCheck() {
    if (GangsterQModeManager* m = GangsterQModeManager::gangsterQModeManager.Get()) m->CheckQGangsters();
}

// ---- Mode variants ------------------------------------------------------------------------------

TerroristKillCounters TerroristForBreakBomb2::KillCounters() const {
    return {&BreakBombModeManager::killedCount, &BreakBombModeManager::headshots};
}

void TerroristForBreakBomb2::AgentAtDeath() { ts::RemoveAgent(man); }

void TerroristForBreakBomb2::RunModeCheck() {
    if (BreakBombModeManager* m = BreakBombModeManager::breakBombModeManager.Get()) m->CheckQGangsters();
}

TerroristKillCounters TerroristForLevel::KillCounters() const {
    return {&LevelModeManager::killedCount, &LevelModeManager::headshots};
}

void TerroristForLevel::AgentAtDeath() {
    StopAgent();
    // The agent is looked up first because man may be empty.
    if (eng::NavMeshAgent* agent = man.Get()) agent->height = kFlatAgentHeight;
}

void TerroristForLevel::RunModeCheck() {
    // The level check is a routine; it runs on the dying gangster, not on the manager.
    if (LevelModeManager* m = LevelModeManager::levelModeManager.Get()) StartCoroutine(m->CheckQGangsters());
}

// The first flag selects the guards' movement rules; the second decides whether losing sight of
// the player leads back to the hostage or into a search.
void TerroristForResuedHostage2::PlayFightingAi() { ts::Fighting(*this, true, bNursedHostage); }
void TerroristForResuedHostage2::SeekHostageAi() { ts::SeekHostage(*this, hostageObjs); }
void TerroristForResuedHostage2::NurseHostage() { ts::Nurse(*this); }

TerroristKillCounters TerroristForResuedHostage2::KillCounters() const {
    return {&HostageRescueModeManager::killedCount, &HostageRescueModeManager::headshots};
}

void TerroristForResuedHostage2::AgentAtDeath() { ts::RemoveAgent(man); }

void TerroristForResuedHostage2::RunModeCheck() {
    if (HostageRescueModeManager* m = HostageRescueModeManager::hostageRescueModeManager.Get())
        m->CheckQGangsters();
}

void TerroristForResuedHostage2::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("hostageObjs", &hostageObjs, {});
}
