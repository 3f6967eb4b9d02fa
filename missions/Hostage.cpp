/*
 * A rescue passes between two classes. The Rescued message puts roleState to Up, AnimationStep
 * then calls DoUp in each LateUpdate, and once the stand-up clip has played through, DoUp calls
 * back StandComplete, which marks the hostage rescued and reports to the mission manager. From
 * then on RoleStep chooses Walk or Stand by the distance to the player, and it runs before
 * AnimationStep so that its choice is animated in the same frame. The player reference and the two
 * "go" voice fields are static, so all hostages share them.
 */
#include "missions/Hostage.h"

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ClassFields.h"
#include "missions/HostageRescueModeManager.h"

ENG_DESCRIBE(Hostage) {
    d.Message("Rescued", &Hostage::Rescued);
    d.Method("PlayHelpMe", &Hostage::PlayHelpMe);
}

// ---- HLocomotion ----------------------------------------------------------------------------------

HLocomotion::HLocomotion(eng::Animator* a, Hostage* h)
    : m_Animator(a), m_iBLState(eng::Animator::StringToHash("iBLState")), hostage(h) {}

bool HLocomotion::InState(const char* fullName) const {
    const eng::Animator* a = m_Animator.Get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(fullName);
}

void HLocomotion::Set(int value) {
    if (eng::Animator* a = m_Animator.Get()) a->SetInteger(m_iBLState, value);
}

// The numbers written to the animator are 0 up, 1 down, 2 stand, 3 walk. They differ from
// HostageRoleState, where Stand is 0, Up 1 and Down 2, so the enum can't be cast into this
// parameter.
void HLocomotion::DoDown() { Set(InState("Base Layer.down") ? -1 : 1); }
void HLocomotion::DoStand() { Set(InState("Base Layer.stand") ? -1 : 2); }
void HLocomotion::DoWalk() { Set(InState("Base Layer.walk") ? -1 : 3); }

void HLocomotion::DoUp() {
    if (!InState("Base Layer.up")) {
        Set(0);
        bUp = true;
        return;
    }
    // InState returned true, which needs a live animator, so the pointer is used untested here. A
    // normalizedTime of 0.5 is half the clip and 1.0 its end; clearing bUp lets one request call
    // StandComplete once.
    if (bUp && m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
        bUp = false;
        if (hostage) hostage->StandComplete();
    }
    Set(-1);
}

// ---- Hostage --------------------------------------------------------------------------------------

namespace {

float HelpDelay() { return eng::Random::Range(Hostage::kHelpMinSeconds, Hostage::kHelpMaxSeconds); }

}  // namespace

void Hostage::Start() {
    animator = GetComponent<eng::Animator>();
    hLocomotion = std::make_unique<HLocomotion>(animator.Get(), this);
    if (eng::GameObject* found = eng::GameObject::FindWithTag("Player")) player = found->transform();
    hostageNav = GetComponent<eng::NavMeshAgent>();
    Invoke("PlayHelpMe", HelpDelay());
}

void Hostage::PlayHelpMe() {
    // Returning without a new Invoke is what ends the chain of calls.
    if (bRescued) return;
    if (const GameSoundResPlayR* sounds = GameSoundResPlayR::gameSoundResPlayR.Get())
        eng::AudioSource::PlayClipAtPoint(sounds->GetHelpMe(), transform()->position());
    Invoke("PlayHelpMe", HelpDelay());
}

void Hostage::Rescued() {
    // The full bar repeats the message every frame: once rescued, the role step sets the state again
    // before it is played, so a repeat never stands the hostage up twice.
    roleState = HostageRoleState::Up;
}

void Hostage::StandComplete() {
    // Set before the manager is told, because CheckHostage counts the hostages by this flag and
    // would otherwise still find this one waiting.
    bRescued = true;
    roleState = HostageRoleState::Stand;
    if (HostageRescueModeManager* manager = HostageRescueModeManager::hostageRescueModeManager.Get())
        manager->CheckHostage();
    if (const GameSoundResPlayR* sounds = GameSoundResPlayR::gameSoundResPlayR.Get())
        eng::AudioSource::PlayClipAtPoint(sounds->GetThanks(), transform()->position());
}

void Hostage::LateUpdate() {
    // Outside GAMEPLAY the hostage holds still, except when the game is over: then it goes on
    // following and animating.
    const bool over = GameR::gameManager && GameR::gameManager->bGameOver;
    if (GameR::gameState() != GameState::GAMEPLAY && !over) return;
    RoleStep();
    AnimationStep();
}

void Hostage::RoleStep() {
    if (!bRescued) return;
    eng::NavMeshAgent* agent = hostageNav.Get();
    const eng::Transform* target = player.Get();
    if (!agent || !target) return;
    // Renewed every frame, since the player moves. At a remaining distance of 1.8 the hostage
    // stops and stands; at 3 it walks.
    agent->SetDestination(target->position());
    if (agent->remainingDistance() <= kFollowDistance) {
        agent->Stop();
        roleState = HostageRoleState::Stand;
    } else {
        // A stopped agent given a destination walks again.
        agent->SetDestination(target->position());
        roleState = HostageRoleState::Walk;
    }
}

void Hostage::AnimationStep() {
    if (!hLocomotion) return;
    switch (roleState) {
        case HostageRoleState::Stand:
            // Re-arms the "go" voice for the next walk. The flag is shared, so one hostage
            // standing re-arms it for the others too.
            bPlayGo = false;
            hLocomotion->DoStand();
            break;
        case HostageRoleState::Up:
            hLocomotion->DoUp();
            break;
        case HostageRoleState::Down:
            hLocomotion->DoDown();
            break;
        case HostageRoleState::Walk:
            hLocomotion->DoWalk();
            // With the last voice at 10.0 s, a walk begun at 11.5 s stays silent at first and
            // speaks just after 12.0 s if it still lasts, as the test is repeated each frame.
            if (!bPlayGo && eng::Time::time() - playGoTime > kGoVoiceGap) {
                playGoTime = eng::Time::time();
                if (GameSoundResPlayR* sounds = GameSoundResPlayR::gameSoundResPlayR.Get()) sounds->PlayGo();
                bPlayGo = true;
            }
            break;
    }
}

void Hostage::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("player", &player);
    f.Field("bPlayGo", &bPlayGo, false);
    f.Field("playGoTime", &playGoTime, 0.0f);
}
