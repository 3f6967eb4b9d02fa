#pragma once
// A hostage of the hostage-rescue mission: it lies and calls for help until the rescue bar fills,
// stands up, thanks the player and follows them for the rest of the mission. HLocomotion drives its
// animator.

#include <memory>

#include "engine/scene/Scene.h"

namespace eng {
class Animator;
class NavMeshAgent;
}  // namespace eng

class Hostage;

enum class HostageRoleState { Stand = 0, Up = 1, Down = 2, Walk = 3 };

/// Sets the animator's "iBLState" towards the wanted state: the state's number while the base layer
/// plays another one, -1 once it plays it (so the state is not entered again).
class HLocomotion {
public:
    HLocomotion(eng::Animator* animator, Hostage* h);

    void DoUp();
    void DoDown();
    void DoStand();
    void DoWalk();

    eng::Ref<eng::Animator> m_Animator;
    int m_iBLState = 0;  // id of "iBLState"
    Hostage* hostage = nullptr;
    bool bUp = false;  // the stand-up has been asked for

private:
    bool InState(const char* fullName) const;
    void Set(int value);
};

class Hostage : public eng::Component {
    ENG_COMPONENT(Hostage);

    /// The rescue bar has filled: the hostage stands up.
    void Rescued();
    /// A call for help, then the next one 2 to 4.5 s later, until the rescue.
    void PlayHelpMe();
    /// The stand-up has ended: rescued, counted by the manager, thanks.
    void StandComplete();

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    bool bRescued = false;
    std::unique_ptr<HLocomotion> hLocomotion;
    eng::Ref<eng::Animator> animator;
    HostageRoleState roleState = HostageRoleState::Down;
    eng::Ref<eng::NavMeshAgent> hostageNav;

    inline static eng::Ref<eng::Transform> player;
    inline static bool bPlayGo = false;     // the "go" voice has played for the current walk
    inline static float playGoTime = 0.0f;  // game time of the last "go" voice

    static constexpr float kFollowDistance = 2.0f;  // a rescued hostage stops this close to the player
    static constexpr float kGoVoiceGap = 2.0f;      // seconds between two "go" voices, over all hostages
    static constexpr float kHelpMinSeconds = 2.0f;
    static constexpr float kHelpMaxSeconds = 4.5f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void RoleStep();
    void AnimationStep();
};
