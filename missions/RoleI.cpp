/*
 * Keeps an enemy's state, destination and agent together for subclasses that supply the real
 * steps. StartRole has to run first, since it fetches the agent and the map points that
 * RandomDestination draws from; UpdateRole then fills in the shared player references and runs the
 * step of roleState. A hit enters through ApplyDamageMessage or ApplyDamage, turns the enemy to
 * Fighting and ends in the subclass's Killed, while RoleDIe pays the reward. The geometry is left
 * to RoleRules, and the agent helpers do nothing while `man` is empty.
 */
#include "missions/RoleI.h"

#include <algorithm>
#include <limits>
#include <string>
#include <variant>

#include "core/GameManagerR.h"
#include "engine/log/Log.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/RoleRules.h"
#include "player/PlayerRManager.h"
#include "screens/QDT.h"

// Running values such as hitedCount, starTime and beginAttackTime are left out of the description;
// they start from their defaults in the class.
ENG_DESCRIBE(RoleI) {
    d.Field("roleState", &RoleI::roleState);
    d.Field("preRoleState", &RoleI::preRoleState);
    d.Field("destination", &RoleI::destination);
    d.Field("attackTimeInterval", &RoleI::attackTimeInterval);
    d.Field("roleAi", &RoleI::roleAi);
    d.Field("attackforce", &RoleI::attackforce);
    d.Field("TIMELONG", &RoleI::TIMELONG);
    d.Field("hitPlayRandom", &RoleI::hitPlayRandom);
    d.Field("blood", &RoleI::blood);
    d.Field("fullBlood", &RoleI::fullBlood);
    d.Field("defense", &RoleI::defense);
    d.Field("layerMask", &RoleI::layerMask);
    d.Field("REACHTARGETDISTANCE", &RoleI::REACHTARGETDISTANCE);
    d.Field("headObj", &RoleI::headObj);
    d.Message("ApplyDamage", &RoleI::ApplyDamageMessage);
}

// These four belong to the class, so one change reaches every enemy that uses them. Both tags
// start as empty strings.
void RoleI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("playerObj", &playerObj);
    f.Field("towardPlayer", &towardPlayer);
    f.Field("playerTag", &playerTag, std::string());
    f.Field("towardTag", &towardTag, std::string());
}

// ---- Set-up and the AI step ---------------------------------------------------------------------

void RoleI::StartRole() {
    // Only an empty group is filled, so points assigned before the start are kept.
    if (rolePoints.empty()) rolePoints = RoleRules::MapPoints("FreePoint");
    if (hidePoints.empty()) hidePoints = RoleRules::MapPoints("HidePoint");
    man = GetComponent<eng::NavMeshAgent>();
    RandomDestination();
}

void RoleI::RandomDestination() {
    // Range(0, 10) gives 0 to 9, and 0 to 4 are five of those ten values: half the draws. In Hide
    // the test short-circuits and no number is drawn.
    const bool hide = roleState == RoleState::Hide || eng::Random::Range(0, 10) <= 4;
    const std::vector<eng::Ref<eng::Transform>>& points = hide ? hidePoints : rolePoints;
    if (points.empty()) return;
    // The upper bound is exclusive, so size() itself is never drawn; the empty check above keeps
    // the range from being empty.
    const eng::Transform* point = points[eng::Random::Range(0, static_cast<int>(points.size()))].Get();
    if (point) destination = point->position();  // a point destroyed since the start keeps the old one
}

void RoleI::ResolvePlayer() {
    // The reference is shared, so the first enemy to find the player saves the others the search.
    // While the lookup fails it is repeated at each step.
    if (!playerObj)
        if (eng::GameObject* found = eng::GameObject::FindWithTag(playerTag)) playerObj = found->transform();
    if (!towardPlayer)
        if (eng::GameObject* found = eng::GameObject::FindWithTag(towardTag))
            towardPlayer = found->transform();
}

void RoleI::UpdateRole() {
    ResolvePlayer();
    // A true result means the shared dispatch has handled the state, so the two tests below are
    // skipped.
    if (RunSharedRoleStep(*this, roleState)) return;
    // The hostage guards' two states: only the terrorist base has their steps.
    if (roleState == RoleState::NurseHostage) NurseHostage();
    if (roleState == RoleState::SeekHostage) SeekHostageAi();
}

void RoleI::PlayFightingDestroyAi() { eng::Log("PlayFightingDestroyAi"); }
void RoleI::PlayFightingEggAi() { eng::Log("PlayFightingEggAi"); }
void RoleI::PlayFindingDestroyAi() { eng::Log("PlayFindingDestroyAi"); }
void RoleI::PlayFindingEggAi() { eng::Log("PlayFindingEggAi"); }
void RoleI::PlayIdleAi() { eng::Log("PlayIdleAi"); }
void RoleI::PlayHideAi() { eng::Log("PlayHideAi"); }
void RoleI::PlayFightingAi() { eng::Log("PlayFightingAi"); }
void RoleI::PlayReadyFightAi() { eng::Log("PlayReadyFightAi"); }
void RoleI::PlayRandomWalkAi() { eng::Log("PlayRandomWalkAi"); }
void RoleI::PlayFindingPlayerAi() { eng::Log("PlayFindingPlayerAi"); }

void RoleI::ChangeRoleState(RoleState rs) {
    // A body stays a body: a manager handing out roles must not raise it.
    if (roleState == RoleState::Die) return;
    // The order matters: the old state is saved before it is overwritten, and the destination is
    // drawn last because RandomDestination reads the new state to choose hide points for Hide.
    preRoleState = roleState;
    roleState = rs;
    RandomDestination();
}

void RoleI::SetRoleState(RoleState rs) {
    // preRoleState keeps its value here, unlike in ChangeRoleState.
    if (roleState != RoleState::Die) roleState = rs;
}

// ---- Sight, turning, distances ------------------------------------------------------------------

bool RoleI::NoObstacle() const {
    const eng::Transform* aim = towardPlayer.Get();
    if (!aim) return false;
    // Without an eye point the line starts at the enemy's own position.
    const eng::Transform* eye = headObj ? headObj.Get() : transform();
    return RoleRules::LineClear(eye->position(), aim->position(), layerMask);
}

bool RoleI::CanSeeTarget(const eng::Transform* target) const {
    // `target` itself only enters the front test below; the line of sight is the one to
    // towardPlayer.
    if (!target || !NoObstacle()) return false;
    return RoleRules::InFront(*transform(), target->position());
}

bool RoleI::TowardTarget(const eng::Transform* target) {
    if (!target) return false;
    return RoleRules::TurnTowards(*transform(), target->position());
}

void RoleI::TowardTargetJustNow(const eng::Transform* target) {
    if (!target) return;
    // GoalRotation may give no rotation, and then the enemy keeps the one it has.
    if (const auto goal = RoleRules::GoalRotation(*transform(), target->position()))
        transform()->SetRotation(*goal);
}

float RoleI::Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    return RoleRules::Distance2Pos(pos1, pos2);
}

bool RoleI::NearTarget(const eng::Transform* target) const { return NearTarget(target, REACHTARGETDISTANCE); }

bool RoleI::NearTarget(const eng::Transform* target, float distance) const {
    // A target exactly at `distance` is not near, whereas Arrived counts the limit itself as
    // reached.
    return target && Distance2Pos(target->position(), transform()->position()) < distance;
}

bool RoleI::NearDestination() const {
    return Distance2Pos(destination, transform()->position()) < REACHTARGETDISTANCE;
}

// ---- Damage, reward and the attack on the player ------------------------------------------------

void RoleI::ApplyDamage(bool bHitHead) {
    if (roleState == RoleState::Die) return;
    PlayerRManager::GetPlayer()->shoothited += 1;  // the result screen's accuracy
    // Counted before Killed runs, so a reward paid from there includes the fatal hit.
    hitedCount += 1;
    if (!CanSeeTarget(towardPlayer.Get())) TowardTargetJustNow(towardPlayer.Get());
    // The state changes before Killed, which therefore sees Fighting and can still move on to Die.
    // Each hit also draws a new destination, and a second hit in a row leaves preRoleState at
    // Fighting as well.
    ChangeRoleState(RoleState::Fighting);
    Killed(bHitHead);
}

void RoleI::ApplyDamageMessage(const eng::MessageArg& arg) {
    const eng::MessageArg::Value& v = arg.get();
    if (const bool* head = std::get_if<bool>(&v)) {
        ApplyDamage(*head);
    } else if (std::holds_alternative<float>(v) || std::holds_alternative<int>(v)) {
        // A blast's amount: the enemy's own damage rule decides what it takes, as for a body shot.
        ApplyDamage(false);
    } else {
        eng::LogWarning(std::string("\"ApplyDamage\" to ") + gameObject()->name +
                        ": expected a head-shot flag or a damage amount, got " + arg.TypeName());
    }
}

void RoleI::RoleDIe() {
    // With a factor of 2, a bullet price of 1.5 and 3 hits this is 2 * 1.5 * 3 = 9 coins; with the
    // grenade in hand it is 60 whatever the hits.
    const int reward = NumericalZombieModeManager::rewardCoins(hitedCount);
    // Saturating: a long mission of large rewards must not wrap the total round to a debt.
    GameManagerR::rewardCoins = static_cast<int>(std::min<long long>(
        std::numeric_limits<int>::max(), static_cast<long long>(GameManagerR::rewardCoins) + reward));
    // The total is already updated, so a missing screen costs only the display.
    if (QDT* q = QDT::qdt.Get()) q->ShowCoins(reward);
}

void RoleI::HitPlayer() const {
    if (eng::Transform* player = playerObj.Get())
        player->gameObject()->SendMessage("ApplyDamage", attackforce);
}

// ---- The agent ----------------------------------------------------------------------------------

void RoleI::StopAgent() {
    if (eng::NavMeshAgent* agent = man.Get()) agent->Stop();
}

void RoleI::ResumeAgent() {
    if (eng::NavMeshAgent* agent = man.Get()) agent->Resume();
}

void RoleI::SteerTo(const glm::vec3& point) {
    eng::NavMeshAgent* agent = man.Get();
    if (!agent) return;
    // Planning a path every frame to the same point costs a search each time and changes nothing; a
    // stopped agent (the steps stop and steer again each frame) goes on along the path it has.
    if (steered && point == steeredTo && agent->hasPath()) {
        if (agent->isStopped()) agent->Resume();
        return;
    }
    // The result is kept, so a destination the agent did not accept is tried again on the next
    // call instead of being taken for a planned path.
    steered = agent->SetDestination(point);
    steeredTo = point;
}

void RoleI::SetAgentSpeed(float speed) {
    if (eng::NavMeshAgent* agent = man.Get()) agent->speed = speed;
}

bool RoleI::Arrived() const {
    const eng::NavMeshAgent* agent = man.Get();
    // The agent's own destination is used because SteerTo may have sent it somewhere other than
    // the `destination` field.
    const glm::vec3 goal = agent ? agent->destination() : destination;
    return Distance2Pos(goal, transform()->position()) <= REACHTARGETDISTANCE;
}
