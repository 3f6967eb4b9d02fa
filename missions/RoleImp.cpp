/*
 * Runs an enemy whose clip names also steer its movement. Names are first sorted into lists with
 * AddAnimName and joined by AnimAddOk. Each UpdateRole then finds the player, lets PlayAnim choose
 * a clip for roleState, which sets the agent's speed or stops it and reports the clip through
 * `callback`, and last runs the AI step. curAnim ties these together: the clip stays until
 * ChangeRoleState empties it. Hits pass from OnApplyDamage to ApplyDamage and on to Killed, and
 * RoleDIe adds the reward.
 */
#include "missions/RoleImp.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <string>

#include "core/GameManagerR.h"
#include "engine/log/Log.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/RoleRules.h"

// The clip lists are not described here; they are filled in code through AddAnimName.
// "ApplyDamage" is bound to OnApplyDamage, which sorts out the kinds of argument.
ENG_DESCRIBE(RoleImp) {
    d.Field("roleState", &RoleImp::roleState);
    d.Field("preRoleState", &RoleImp::preRoleState);
    d.Field("walkSpeed", &RoleImp::walkSpeed);
    d.Field("runSpeed", &RoleImp::runSpeed);
    d.Field("destination", &RoleImp::destination);
    d.Field("attackTimeInterval", &RoleImp::attackTimeInterval);
    d.Field("attackforce", &RoleImp::attackforce);
    d.Field("roleAi", &RoleImp::roleAi);
    d.Field("TIMELONG", &RoleImp::TIMELONG);
    d.Field("hitPlayRandom", &RoleImp::hitPlayRandom);
    d.Field("blood", &RoleImp::blood);
    d.Field("fullBlood", &RoleImp::fullBlood);
    d.Field("defense", &RoleImp::defense);
    d.Field("layerMask", &RoleImp::layerMask);
    d.Field("REACHTARGETDISTANCE", &RoleImp::REACHTARGETDISTANCE);
    d.Field("headObj", &RoleImp::headObj);
    d.Message("ApplyDamage", &RoleImp::OnApplyDamage);
}

void RoleImp::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("playerObj", &playerObj);
    f.Field("towardPlayer", &towardPlayer);
    f.Field("playerTag", &playerTag, std::string());
    f.Field("towardTag", &towardTag, std::string());
}

namespace {
// Searching backwards from position 0 can only match at the start: "runShoot" begins with "run",
// "shootRun" does not.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

// ---- Set-up and the AI step ---------------------------------------------------------------------

void RoleImp::Start() {
    StartRole();
    eng::Log("RoleImpStart");
}

void RoleImp::StartRole() {
    // A group that already holds points is left alone, so points set beforehand win over the
    // map's.
    if (rolePoints.empty()) rolePoints = RoleRules::MapPoints("FreePoint");
    if (hidePoints.empty()) hidePoints = RoleRules::MapPoints("HidePoint");
    eng::Log(std::to_string(hidePoints.size()));
    eng::Log(std::to_string(rolePoints.size()));
    man = GetComponent<eng::NavMeshAgent>();
    RandomDestination();
}

void RoleImp::RandomDestination() {
    // The draw gives 0 to 9, and 0 to 4 choose the hide points: an even chance that does not
    // depend on roleState. If the chosen group is empty the other is not tried and the destination
    // stays.
    const std::vector<eng::Ref<eng::Transform>>& points =
        eng::Random::Range(0, 10) < 5 ? hidePoints : rolePoints;
    if (points.empty()) return;
    const eng::Transform* point = points[eng::Random::Range(0, static_cast<int>(points.size()))].Get();
    // An emptied reference leaves the old destination in place.
    if (point) destination = point->position();
}

void RoleImp::ResolvePlayer() {
    // Each lookup runs only while its reference is empty, so the search by tag stops once the
    // object is found.
    if (!playerObj)
        if (eng::GameObject* found = eng::GameObject::FindWithTag(playerTag)) playerObj = found->transform();
    if (!towardPlayer)
        if (eng::GameObject* found = eng::GameObject::FindWithTag(towardTag))
            towardPlayer = found->transform();
}

void RoleImp::UpdateRole() {
    ResolvePlayer();
    // The animation goes first because it sets bStatic, which PlayReloadAi reads, and because it
    // can turn Hited into FindingPlayer, whose step then runs in this same frame.
    PlayAnim();
    PlayAi();
}

void RoleImp::PlayAi() {
    RunSharedRoleStep(*this, roleState);  // None, Die, Hited, hostage states and ShootIdle have none
}

void RoleImp::PlayAnim() {
    // States are grouped by movement: standing, moving, and shooting from a list that mixes moving
    // and standing clips. In the last group the drawn clip decides whether the enemy walks while
    // it fires.
    switch (roleState) {
        case RoleState::Idle:
        case RoleState::ReadyFight:
            PlayAnim(idleAnimArrayList);
            break;
        case RoleState::Hide:
        case RoleState::RandomWalk:
        case RoleState::FindingPlayer:
        case RoleState::FindingDestroyObj:
        case RoleState::FindingEggObj:
            PlayAnim(walkRunAnimArrayList);
            break;
        case RoleState::Fighting:
        case RoleState::FightingDestroyObj:
        case RoleState::FightingEggObj:
            PlayAnim(walkRunStopShootAnimArrayList);
            break;
        case RoleState::Reload:
            PlayAnim(reloadAnimArrayList);
            break;
        case RoleState::Die:
            PlayAnim(dieAnimArrayList);
            break;
        case RoleState::Hited:
            if (hitedAnimArrayList.empty()) {
                // No hit reaction to play: go straight back to searching.
                curAnim.clear();
                // No clip is reported in this frame; curAnim is empty, so the next PlayAnim draws
                // from the walk and run list.
                preRoleState = RoleState::Hited;
                roleState = RoleState::FindingPlayer;
            } else {
                PlayAnim(hitedAnimArrayList);
            }
            break;
        default:
            break;
    }
}

void RoleImp::PlayAnim(const std::vector<std::string>& list) {
    if (list.empty()) return;
    // A clip is drawn only when none is set. Drawing at each call would switch clips every frame
    // and, with mixed lists, make the agent start and stop.
    if (curAnim.empty()) curAnim = list[eng::Random::Range(0, static_cast<int>(list.size()))];
    prePlayAnimName = curAnim;
    eng::NavMeshAgent* agent = man.Get();
    // The prefix of the name sets the movement, so a clip that should move the enemy has to begin
    // with "run" or "walk", in lower case. Every other name counts as standing.
    if (StartsWith(curAnim, "run")) {
        if (agent) agent->speed = runSpeed;
        bStatic = false;
    } else if (StartsWith(curAnim, "walk")) {
        if (agent) agent->speed = walkSpeed;
        bStatic = false;
    } else {
        // This repeats on each call while a standing clip is current. The moving branches above
        // only set the speed; setting the agent going again is left to the AI steps.
        if (agent) agent->Stop();
        bStatic = true;
    }
    // Called on every pass and not just when the clip changes, so the receiver gets the same name
    // repeatedly.
    if (callback) callback(curAnim);
}

void RoleImp::PlayFightingDestroyAi() { eng::Log("PlayFightingDestroyAi"); }
void RoleImp::PlayFightingEggAi() { eng::Log("PlayFightingEggAi"); }
void RoleImp::PlayFindingDestroyAi() { eng::Log("PlayFindingDestroyAi"); }
void RoleImp::PlayFindingEggAi() { eng::Log("PlayFindingEggAi"); }
void RoleImp::PlayIdleAi() { eng::Log("PlayIdleAi"); }
void RoleImp::PlayHideAi() { eng::Log("PlayHideAi"); }
void RoleImp::PlayFightingAi() { eng::Log("PlayFightingAi"); }
void RoleImp::PlayReadyFightAi() { eng::Log("PlayReadyFightAi"); }
void RoleImp::PlayRandomWalkAi() { eng::Log("PlayRandomWalkAi"); }
void RoleImp::PlayFindingPlayerAi() { eng::Log("PlayFindingPlayerAi"); }

void RoleImp::PlayReloadAi() {
    // A reload clip that stands still has already stopped the agent in PlayAnim; steering here
    // would work against that.
    if (bStatic) return;
    eng::NavMeshAgent* agent = man.Get();
    if (!agent) return;
    agent->SetDestination(destination);
    // On arrival only the field changes. The agent receives the new point on the next call,
    // through SetDestination above.
    if (Distance2Pos(transform()->position(), agent->destination()) <= REACHTARGETDISTANCE)
        RandomDestination();
}

void RoleImp::ChangeRoleState(RoleState rs) {
    if (roleState == RoleState::Die) return;  // a body stays a body
    preRoleState = roleState;
    roleState = rs;
    // Emptying the name makes the next PlayAnim draw a clip for the new state. Without it the old
    // clip would run on. The destination is not redrawn.
    curAnim.clear();
}

void RoleImp::SetRoleState(RoleState rs) {
    // curAnim and preRoleState are left as they are, so the clip in progress carries on under the
    // new state.
    if (roleState != RoleState::Die) roleState = rs;
}

// ---- Clip names ---------------------------------------------------------------------------------

std::vector<std::string>* RoleImp::ListOf(RoleAnim kind) {
    // The pointer leads to the member list itself, so what the caller adds through it is kept.
    switch (kind) {
        case RoleAnim::IdleAnim:
            return &idleAnimArrayList;
        case RoleAnim::WalkAnim:
            return &walkAnimArrayList;
        case RoleAnim::RunAnim:
            return &runAnimArrayList;
        case RoleAnim::WalkShootAnim:
            return &walkShootAnimArrayList;
        case RoleAnim::RunShootAnim:
            return &runShootAnimArrayList;
        case RoleAnim::ShootAnim:
            return &shootAnimArrayList;
        case RoleAnim::ReloadAnim:
            return &reloadAnimArrayList;
        case RoleAnim::DieAnim:
            return &dieAnimArrayList;
        case RoleAnim::HitedAnim:
            return &hitedAnimArrayList;
        default:
            return nullptr;  // the combined lists are built by AnimAddOk only
    }
}

void RoleImp::AddAnimName(RoleAnim kind, const std::string& name) {
    // A kind without a list of its own is ignored and its name dropped.
    if (std::vector<std::string>* list = ListOf(kind)) list->push_back(name);
}

void RoleImp::AnimAddOk() {
    // The names are copied and nothing is cleared first. Call this once, after the last
    // AddAnimName: a later name would not reach the joined lists, and a second call would enter
    // each name again. With one walk and two run clips the joined list has three entries, so a run
    // clip is drawn two times in three.
    auto append = [](std::vector<std::string>& to, const std::vector<std::string>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    append(walkRunAnimArrayList, walkAnimArrayList);
    append(walkRunAnimArrayList, runAnimArrayList);
    append(walkRunStopShootAnimArrayList, walkShootAnimArrayList);
    append(walkRunStopShootAnimArrayList, runShootAnimArrayList);
    append(walkRunStopShootAnimArrayList, shootAnimArrayList);
}

void RoleImp::SetMoveSpeed(const glm::vec3& point, float speed) {
    // Only the agent is changed; the `destination` field keeps its value.
    if (eng::NavMeshAgent* agent = man.Get()) {
        agent->speed = speed;
        agent->SetDestination(point);
    }
}

void RoleImp::Stop() {
    if (eng::NavMeshAgent* agent = man.Get()) agent->Stop();
}

// ---- Sight, turning, distances ------------------------------------------------------------------

bool RoleImp::NoObstacle() const {
    const eng::Transform* aim = towardPlayer.Get();
    if (!aim) return false;
    // Falls back to the enemy's own position when no eye point is set.
    const eng::Transform* eye = headObj ? headObj.Get() : transform();
    return RoleRules::LineClear(eye->position(), aim->position(), layerMask);
}

bool RoleImp::CanSeeTarget(const eng::Transform* target) const {
    // The clear line is measured to towardPlayer, whichever target is passed; the target's
    // position counts only for the front test.
    if (!target || !NoObstacle()) return false;
    return RoleRules::InFront(*transform(), target->position());
}

bool RoleImp::TowardTarget(const eng::Transform* target) {
    if (!target) return false;
    return RoleRules::TurnTowards(*transform(), target->position());
}

float RoleImp::Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    return RoleRules::Distance2Pos(pos1, pos2);
}

bool RoleImp::NearTarget(const eng::Transform* target) const {
    return NearTarget(target, REACHTARGETDISTANCE);
}

bool RoleImp::NearTarget(const eng::Transform* target, float distance) const {
    // Strictly closer: at exactly `distance` the answer is false, as it is without a target.
    return target && Distance2Pos(target->position(), transform()->position()) < distance;
}

bool RoleImp::NearDestination() const {
    return Distance2Pos(destination, transform()->position()) < REACHTARGETDISTANCE;
}

// ---- Damage, reward and the attack on the player ------------------------------------------------

void RoleImp::ApplyDamage(bool bHitHead) {
    if (roleState == RoleState::Die) return;
    // Raised before Killed, so that a reward paid out from there counts this hit too. The state is
    // not changed here.
    hitedCount += 1;
    Killed(bHitHead);
}

void RoleImp::OnApplyDamage(const eng::MessageArg& arg) {
    if (const auto* headShot = std::get_if<bool>(&arg.get())) {
        ApplyDamage(*headShot);
        return;
    }
    // The size of the amount is not passed on: 5 and 500 both count as one body hit.
    if (arg.As<float>()) {
        ApplyDamage(false);
        return;
    }
    eng::LogWarning("\"ApplyDamage\" to " + gameObject()->name +
                    ": expected a head-shot flag or an amount, got " + arg.TypeName());
}

void RoleImp::RoleDIe() {
    const int reward = NumericalZombieModeManager::rewardCoins(hitedCount);
    // The sum is made in long long and then capped: 2147483000 + 1000 would be 2147484000, above
    // the largest int, so the total stays at 2147483647.
    GameManagerR::rewardCoins = static_cast<int>(std::min<long long>(
        std::numeric_limits<int>::max(), static_cast<long long>(GameManagerR::rewardCoins) + reward));
}

void RoleImp::HitPlayer() const {
    // attackforce is sent as an amount, not as a head-shot flag.
    if (eng::Transform* player = playerObj.Get())
        player->gameObject()->SendMessage("ApplyDamage", attackforce);
}

void RoleImp::SteerTo(const glm::vec3& point) {
    eng::NavMeshAgent* agent = man.Get();
    if (!agent) return;
    // The comparison is with the last planned point, not the last one asked for, so small moves
    // add up. A target moving 0.04 per call in a straight line is 0.04, 0.08, then 0.12 away, and
    // the third call plans again.
    const bool moved = glm::distance(point, steeredTo) > 0.1f;
    // The path is kept only if all four hold. A stopped agent gets its destination anew, which
    // matters after a standing clip has stopped it.
    if (steering && !moved && agent->hasPath() && !agent->isStopped()) return;
    agent->SetDestination(point);
    steeredTo = point;
    steering = true;
}

bool RoleImp::ArrivedAtAgentDestination() const {
    const eng::NavMeshAgent* agent = man.Get();
    // Without an agent the enemy's own destination field takes its place.
    const glm::vec3 end = agent ? agent->destination() : destination;
    return Distance2Pos(transform()->position(), end) <= REACHTARGETDISTANCE;
}
