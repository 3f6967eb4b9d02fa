/*
 * Turns an enemy's actions into animator parameters: an integer requests a state, and floats
 * choose the variant within it. The Do methods work by repeated calls, since a call requests the
 * state until the animator is in it and a later call withdraws the request. Reloading also reports
 * back, telling the owning RoleI when the clip has played through. TLocomotion shoots on the move
 * by blending in a second layer, while TLocomotion2 uses a single shoot state with a style value.
 */
#include "missions/TLocomotion.h"

#include "engine/scene/Random.h"
#include "missions/RoleI.h"

namespace {
constexpr int kUpperLayer = 1;

bool InState(const eng::Animator& animator, int layer, const char* fullName) {
    return animator.GetCurrentAnimatorStateInfo(layer).IsName(fullName);
}

/// Reload bookkeeping both drivers share. True when this call reported the end of the reload.
bool StepReload(eng::Animator& animator, int iBLState, bool& bReload, RoleI* terrorist) {
    const eng::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    if (info.IsName("Base Layer.reload")) {
        bool reported = false;
        // A normalizedTime of 1 means the clip has played once in full. The flag makes the report
        // happen once per reload, even if the animator stays in this state for more frames.
        if (bReload && info.normalizedTime >= 1.0f) {
            bReload = false;
            reported = true;
        }
        // Cleared before ReloadComplete runs, so a new request made from inside that call is not
        // overwritten here.
        animator.SetInteger(iBLState, TBaseState::kNone);
        if (reported && terrorist) terrorist->ReloadComplete();
        return reported;
    }
    // Not in the reload state yet: request it and arm the report. If a reload is broken off, the
    // flag stays set and the next attempt simply arms it again.
    animator.SetInteger(iBLState, TBaseState::kReload);
    bReload = true;
    return false;
}
}  // namespace

// ---- TLocomotion --------------------------------------------------------------------------------

TLocomotion::TLocomotion(eng::Animator* animator, RoleI* owner)
    : m_Animator(animator),
      m_iBLState(eng::Animator::StringToHash("iBLState")),
      m_iNLState(eng::Animator::StringToHash("iNLState")),
      m_fShoot(eng::Animator::StringToHash("fShoot")),
      m_fDie(eng::Animator::StringToHash("fDie")),
      terrorist(owner) {}

// Sends the code until the base layer is in the named state, then kNone, so a state already
// reached is not requested again. DoRun, for instance, sends kRun until "Base Layer.run" is
// current. Without an animator nothing happens.
void TLocomotion::BaseState(int code, const char* stateName) {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    a->SetInteger(m_iBLState, InState(*a, 0, stateName) ? TBaseState::kNone : code);
}

void TLocomotion::DoRun() {
    // UpperShoot leaves the upper layer at full weight; without this reset its shooting pose would
    // stay blended over the run.
    if (eng::Animator* a = m_Animator.Get()) a->SetLayerWeight(kUpperLayer, 0.0f);
    BaseState(TBaseState::kRun, "Base Layer.run");
}

void TLocomotion::DoWalk() {
    if (eng::Animator* a = m_Animator.Get()) a->SetLayerWeight(kUpperLayer, 0.0f);
    BaseState(TBaseState::kWalk, "Base Layer.walk");
}

void TLocomotion::DoIdle() {
    if (eng::Animator* a = m_Animator.Get()) a->SetLayerWeight(kUpperLayer, 0.0f);
    BaseState(TBaseState::kIdle, "Base Layer.idle");
}

void TLocomotion::DoReload() {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    a->SetLayerWeight(kUpperLayer, 0.0f);
    StepReload(*a, m_iBLState, bReload, terrorist.Get());
}

void TLocomotion::DoDie(float fdie) {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    a->SetLayerWeight(kUpperLayer, 0.0f);
    BaseState(TBaseState::kDie, "Base Layer.die");
    a->SetFloat(m_fDie, fdie);
}

void TLocomotion::DoShoot(float fshoot) {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    BaseState(TBaseState::kShoot, "Base Layer.shoot");
    a->SetFloat(m_fShoot, fshoot);
}

// Uses two layers at once: the base layer walks, runs or crouches while the upper layer, at full
// weight, plays the shot.
void TLocomotion::UpperShoot(int code, const char* stateName, float fshoot) {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    BaseState(code, stateName);
    a->SetLayerWeight(kUpperLayer, 1.0f);
    // The same request and withdrawal as in BaseState, but for the upper layer, where 0 is the
    // request.
    a->SetInteger(m_iNLState, InState(*a, kUpperLayer, "New Layer.shoot") ? TBaseState::kNone : 0);
    a->SetFloat(m_fShoot, fshoot);
}

void TLocomotion::DoWalkShoot(float fshoot) { UpperShoot(TBaseState::kWalk, "Base Layer.walk", fshoot); }
void TLocomotion::DoRunShoot(float fshoot) { UpperShoot(TBaseState::kRun, "Base Layer.run", fshoot); }
void TLocomotion::DoCrouchShoot(float fshoot) {
    UpperShoot(TBaseState::kCrouch, "Base Layer.crouch", fshoot);
}

// ---- TLocomotion2 -------------------------------------------------------------------------------

TLocomotion2::TLocomotion2(eng::Animator* animator, RoleI* owner)
    : m_Animator(animator),
      m_iBLState(eng::Animator::StringToHash("iBLState")),
      m_iNLState(eng::Animator::StringToHash("iNLState")),
      m_fShoot(eng::Animator::StringToHash("fShoot")),
      m_fDie(eng::Animator::StringToHash("fDie")),
      m_fReload(eng::Animator::StringToHash("fReload")),
      m_fIdle(eng::Animator::StringToHash("fIdle")),
      terrorist(owner) {}

// Follows the rule of TLocomotion::BaseState. This driver sets no layer weights, as all its
// requests go to the base layer.
void TLocomotion2::BaseState(int code, const char* stateName) {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    a->SetInteger(m_iBLState, InState(*a, 0, stateName) ? TBaseState::kNone : code);
}

void TLocomotion2::DoRun() { BaseState(TBaseState::kRun, "Base Layer.run"); }
void TLocomotion2::DoWalk() { BaseState(TBaseState::kWalk, "Base Layer.walk"); }

void TLocomotion2::DoIdle(float i) {
    BaseState(TBaseState::kIdle1, "Base Layer.idle1");
    if (eng::Animator* a = m_Animator.Get()) a->SetFloat(m_fIdle, i);
}

void TLocomotion2::DoReload() {
    eng::Animator* a = m_Animator.Get();
    if (!a) return;
    // Read before StepReload. While the animator is still in the reload state no variant is drawn,
    // so the frames after a finished reload do not pick a new one.
    const bool inReload = InState(*a, 0, "Base Layer.reload");
    // The variant is drawn when the reload starts and kept until it is reported.
    if (!inReload && fReload == -1) fReload = eng::Random::Range(0, 4);
    // -1 means no variant is held, so the next reload draws again from 0 to 3.
    if (StepReload(*a, m_iBLState, bReload, terrorist.Get())) fReload = -1;
    a->SetFloat(m_fReload, static_cast<float>(fReload));
}

void TLocomotion2::DoDie(float fdie) {
    BaseState(TBaseState::kDie, "Base Layer.die");
    if (eng::Animator* a = m_Animator.Get()) a->SetFloat(m_fDie, fdie);
}

void TLocomotion2::Shoot(float style) {
    BaseState(TBaseState::kShoot, "Base Layer.shoot");
    if (eng::Animator* a = m_Animator.Get()) a->SetFloat(m_fShoot, style);
}

// The caller's value is ignored, since each method has its own fixed style. These numbers differ
// from the fighting styles in TAnimIndex: standing is 3 here but 0 there, and running is 1 here
// but 3 there, so one must not be used for the other.
void TLocomotion2::DoShoot(float) { Shoot(3.0f); }
void TLocomotion2::DoWalkShoot(float) { Shoot(2.0f); }
void TLocomotion2::DoRunShoot(float) { Shoot(1.0f); }
void TLocomotion2::DoCrouchShoot(float) { Shoot(0.0f); }
