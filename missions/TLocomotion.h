#pragma once
// The terrorists' animation drivers: they turn the action a terrorist shows into the parameters of its
// state-machine animator, and report the end of a reload to their terrorist.
//
// Contract with the controller (content): the int "iBLState" picks the base layer's state by code
// (see below), the older controller's int "iNLState" its upper-body layer's, and floats blend within a
// state ("fShoot", "fDie"; the newer one also "fReload" and "fIdle"). Each call first reads the base
// layer's current state: when it is already the one asked for it writes -1 (no new transition), else
// the code, so holding an action does not restart its state.

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"

class RoleI;

/// Base-layer codes of "iBLState" and the state names that stand for them.
struct TBaseState {
    static constexpr int kNone = -1;
    static constexpr int kRun = 0;
    static constexpr int kWalk = 1;
    static constexpr int kReload = 2;
    static constexpr int kCrouch = 3;  // older controller only
    static constexpr int kDie = 4;
    static constexpr int kIdle = 5;  // older controller only
    static constexpr int kShoot = 6;
    static constexpr int kIdle1 = 7;  // newer controller only
};

/// The older terrorists' driver: a base layer and an upper-body shooting layer (layer 1) whose weight
/// it sets: 1 while shooting on the move or crouched, 0 for the whole-body actions.
class TLocomotion {
public:
    TLocomotion(eng::Animator* animator, RoleI* terrorist);

    void DoRun();
    void DoWalk();
    void DoIdle();
    /// Called every frame of the Reload state: starts the reload state, and once it has played through
    /// reports ReloadComplete to the terrorist, exactly once per reload.
    void DoReload();
    void DoDie(float fdie);
    void DoShoot(float fshoot);
    void DoWalkShoot(float fshoot);
    void DoRunShoot(float fshoot);
    void DoCrouchShoot(float fshoot);

    eng::Ref<eng::Animator> m_Animator;
    int m_iBLState = 0;
    int m_iNLState = 0;
    int m_fShoot = 0;
    int m_fDie = 0;
    eng::Ref<RoleI> terrorist;
    bool bReload = false;  // a reload was started and not yet reported

private:
    void BaseState(int code, const char* stateName);
    void UpperShoot(int code, const char* stateName, float fshoot);
};

/// The newer terrorists' driver: one base layer; all four shooting styles are one "shoot" state blended
/// by a fixed "fShoot" (stand 3, walk 2, run 1, crouch 0). It never touches "iNLState" nor a weight.
class TLocomotion2 {
public:
    TLocomotion2(eng::Animator* animator, RoleI* terrorist);

    void DoRun();
    void DoWalk();
    void DoIdle(float i);
    /// As TLocomotion::DoReload; each reload also plays one of four variants ("fReload" 0..3), drawn
    /// when it starts; -1 while none runs.
    void DoReload();
    void DoDie(float fdie);
    void DoShoot(float unused);
    void DoWalkShoot(float unused);
    void DoRunShoot(float unused);
    void DoCrouchShoot(float unused);

    eng::Ref<eng::Animator> m_Animator;
    int m_iBLState = 0;
    int m_iNLState = 0;
    int m_fShoot = 0;
    int m_fDie = 0;
    int m_fReload = 0;
    int m_fIdle = 0;
    eng::Ref<RoleI> terrorist;
    bool bReload = false;
    int fReload = -1;  // reload variant of the running reload; -1: none chosen

private:
    void BaseState(int code, const char* stateName);
    void Shoot(float style);
};
