// The six mission maps on the real content loader and the Bullet world: each loads without an error,
// holds the point trees the missions read, puts every point on floor with room to stand, and lets an
// enemy walk from any point to any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSetup.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsScene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

struct MapCase {
    int number;
    int playerSpawns;  // the maps registry's count; 0: the player stays where the gameplay root puts him
    bool water;        // has a swimming volume
};
const MapCase kMaps[] = {{1, 5, false}, {2, 6, false}, {3, 5, false},
                         {4, 5, true},  {5, 0, false}, {6, 0, false}};

void PrintTo(const MapCase& c, std::ostream* os) { *os << "map" << c.number; }

// Where the gameplay root stands the player before any spawn placement (its template's player object).
const glm::vec3 kRootPlayerPosition{0.0f, 1.0f, 0.0f};

constexpr int kMinFreePoints = 10;
constexpr int kMinHidePoints = 6;
constexpr int kMinBombPoints = 3;
constexpr float kMinFreePointSpacing = 3.0f;  // two gangsters of a wave never stand in each other

constexpr int kImpactLayersFirst = 27;  // 27 brick ... 31 sand
constexpr int kImpactLayersLast = 31;
const std::set<std::string> kGroundTags = {"Dirt", "Wood", "Metal"};

struct Point {
    std::string name;
    glm::vec3 position;
    bool player = false;  // a player spawn stands 1 m above the floor; enemy points stand on it
};

/// Every active transform of a subtree, the root included: how the missions read a point set.
void CollectActive(const eng::Transform* t, const std::string& path, std::vector<Point>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    out.push_back({path, t->position()});
    for (size_t i = 0; i < t->childCount(); ++i) {
        const eng::Transform* child = t->GetChild(i);
        CollectActive(child, path + "/" + child->gameObject()->name, out);
    }
}

/// Walkable floors of the loaded map sampled on a square grid, and the cells an enemy reaches on foot.
/// A floor is the up-facing top of a collider with room above it for a standing enemy; neighbouring
/// floors join when their heights differ by a step an agent climbs.
class WalkGrid {
public:
    static constexpr float kCell = 0.5f;         // m between samples
    static constexpr float kClimb = 0.3f;        // highest step between neighbouring samples, m
    static constexpr float kRadius = 0.3f;       // clearance round a standing enemy, m
    static constexpr float kMaxSlopeCos = 0.9f;  // about 26 degrees
    static constexpr float kTop = 60.0f;         // above every map

    using Node = std::tuple<int, int, int>;  // cell x, cell z, floor index in that cell

    /// Floors of the cell that holds world (x, z).
    const std::vector<float>& FloorsAt(int i, int j) {
        const auto found = cache.find({i, j});
        if (found != cache.end()) return found->second;
        std::vector<float> floors;
        const glm::vec3 column{i * kCell, kTop, j * kCell};
        for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(column, {0, -1, 0})) {
            if (hit.normal.y < kMaxSlopeCos) continue;
            const glm::vec3 feet{column.x, hit.point.y, column.z};
            if (!eng::Physics::OverlapSphere(feet + glm::vec3(0, 0.65f, 0), kRadius).empty()) continue;
            if (!eng::Physics::OverlapSphere(feet + glm::vec3(0, 1.55f, 0), kRadius).empty()) continue;
            floors.push_back(hit.point.y);
        }
        return cache.emplace(std::make_pair(i, j), std::move(floors)).first->second;
    }

    /// The walkable floor samples round a point standing on floor height `floorY` (the samples lie up
    /// to half a cell diagonal from it, so one of them may be too close to the cover it stands by).
    std::vector<Node> NodesNear(const glm::vec3& at, float floorY) {
        std::vector<Node> nodes;
        const int ci = static_cast<int>(std::lround(at.x / kCell));
        const int cj = static_cast<int>(std::lround(at.z / kCell));
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj) {
                const auto& floors = FloorsAt(ci + di, cj + dj);
                for (size_t k = 0; k < floors.size(); ++k)
                    if (std::abs(floors[k] - floorY) <= kClimb)
                        nodes.emplace_back(ci + di, cj + dj, static_cast<int>(k));
            }
        return nodes;
    }

    /// Every floor sample reachable on foot from `starts`, within `reach` metres of the first one along
    /// each axis (so a hole in a map's outer wall cannot run the search on for ever).
    std::set<Node> Reachable(const std::vector<Node>& starts, float reach) {
        std::set<Node> seen(starts.begin(), starts.end());
        std::deque<Node> open(starts.begin(), starts.end());
        const int limit = static_cast<int>(reach / kCell);
        const int i0 = std::get<0>(starts.front());
        const int j0 = std::get<1>(starts.front());
        while (!open.empty()) {
            const auto [i, j, k] = open.front();
            open.pop_front();
            const float y = FloorsAt(i, j)[k];
            for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int ni = i + di, nj = j + dj;
                if (std::abs(ni - i0) > limit || std::abs(nj - j0) > limit) continue;
                const auto& floors = FloorsAt(ni, nj);
                for (size_t nk = 0; nk < floors.size(); ++nk) {
                    if (std::abs(floors[nk] - y) > kClimb) continue;
                    const Node next{ni, nj, static_cast<int>(nk)};
                    if (seen.insert(next).second) open.push_back(next);
                }
            }
        }
        return seen;
    }

private:
    std::map<std::pair<int, int>, std::vector<float>> cache;
};

class MissionMapTest : public ::testing::TestWithParam<MapCase> {
protected:
    void SetUp() override {
        eng::SetLogToStderr(false);
        RegisterGame();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Engine::Reset();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        eng::SceneManager::LoadBuildList();
        ASSERT_TRUE(eng::SceneManager::LoadScene(SceneName())) << log.All();
        // One physics step settles the freshly loaded colliders into the world, as the first fixed step
        // of a mission does; until then every cast would bring each of them up to date again. No frame
        // runs, so the gameplay root and its player are not made.
        eng::PhysicsScene::Get().Step(eng::Time::fixedDeltaTime());
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::SetLogToStderr(true);
    }

    std::string SceneName() const { return "map" + std::to_string(GetParam().number); }
    std::string MapNode() const { return "Map" + std::to_string(GetParam().number); }

    /// The active points of "GenerateGangstersPoints"/Map<n>/<set>, the set's node included.
    std::vector<Point> GangsterPoints(const std::string& set) const {
        std::vector<Point> points;
        const eng::GameObject* root = eng::GameObject::FindWithTag("GenerateGangstersPoints");
        if (!root) return points;
        if (const eng::Transform* node = root->transform()->Find(MapNode() + "/" + set))
            CollectActive(node, set, points);
        return points;
    }

    /// The player spawns "PlayerPos"k under "PlayerPosition"/Map<n>, k from 0, as the placement finds them.
    std::vector<Point> PlayerSpawns() const {
        std::vector<Point> spawns;
        const eng::GameObject* root = eng::GameObject::FindWithTag("PlayerPosition");
        if (!root) return spawns;
        for (int k = 0;; ++k) {
            const std::string name = "PlayerPos" + std::to_string(k);
            const eng::Transform* spawn = root->transform()->Find(MapNode() + "/" + name);
            if (!spawn) break;
            spawns.push_back({name, spawn->position(), true});
        }
        return spawns;
    }

    /// Every place something stands at the start of a mission: player spawns (or the root's player
    /// position on maps without them) and every free, hide and bomb point.
    std::vector<Point> AllPoints() const {
        std::vector<Point> all = PlayerSpawns();
        if (GetParam().playerSpawns == 0) all.push_back({"gameplay root player", kRootPlayerPosition, true});
        for (const char* set : {"FreePoint", "HidePoint", "BombBreak"})
            for (const Point& p : GangsterPoints(set)) all.push_back(p);
        return all;
    }

    /// The floor under a point: a ray from 1 m above it, down over 3 m.
    static std::optional<eng::RaycastHit> FloorUnder(const Point& p) {
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(p.position + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 3.0f))
            return std::nullopt;
        return hit;
    }

    testsupport::LogCapture log;
};

TEST_P(MissionMapTest, LoadsWithoutAnErrorLitByOneSun) {
    EXPECT_EQ(log.Errors(), 0) << log.All();
    int directional = 0;
    for (const eng::Light* light : eng::Light::Enabled())
        if (light->type == eng::LightType::Directional) ++directional;
    EXPECT_EQ(directional, 1);
    for (const char* name : {"Games", "UI Root", "LoadGame"})
        EXPECT_NE(eng::GameObject::Find(name), nullptr) << name;
}

TEST_P(MissionMapTest, ShowsASkyAndAHazeInTheSkysHorizonColour) {
    EXPECT_TRUE(eng::RenderSettings::sky);
    EXPECT_TRUE(eng::RenderSettings::fog);
    EXPECT_EQ(eng::RenderSettings::fogColor, eng::RenderSettings::skyHorizonColor);
    EXPECT_LT(eng::RenderSettings::fogStartDistance, eng::RenderSettings::fogEndDistance);
}

TEST_P(MissionMapTest, EverySolidTellsShotsAndFootstepsWhatItIsAndTheWaterIsATrigger) {
    int solids = 0;
    for (const eng::GameObject* root : eng::SceneManager::RootObjects())
        for (const eng::Collider* collider : root->GetComponentsInChildren<eng::Collider>()) {
            const eng::GameObject* go = collider->gameObject();
            // Triggers, things the player uses and the platforms the walker rides are no ground.
            if (collider->isTrigger || go->CompareTag("Usable") || go->layer() == 15) continue;
            ++solids;
            EXPECT_TRUE(kGroundTags.contains(go->tag)) << go->name << " tagged \"" << go->tag << "\"";
            EXPECT_TRUE(go->layer() >= kImpactLayersFirst && go->layer() <= kImpactLayersLast)
                << go->name << " on layer " << go->layer();
        }
    EXPECT_GT(solids, 40);

    const eng::GameObject* water = eng::GameObject::FindWithTag("Water");
    ASSERT_EQ(water != nullptr, GetParam().water);
    if (!water) return;
    const eng::Collider* volume = water->GetComponent<eng::Collider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
    // The surface lies below the quays round it, and a swimmer's shots and feet pass through it.
    EXPECT_LT(volume->bounds().max.y, 0.0f);
    const glm::vec3 above = volume->bounds().center() + glm::vec3(0, 10, 0);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast(above, {0, -1, 0}, hit, 30.0f, eng::Physics::kAllLayers, true));
    EXPECT_EQ(hit.collider, volume);
    ASSERT_TRUE(eng::Physics::Raycast(above, {0, -1, 0}, hit, 30.0f));
    EXPECT_LT(hit.point.y, volume->bounds().min.y + 0.01f) << "under the water: " << hit.gameObject->name;
}

TEST_P(MissionMapTest, HoldsThePointTreesTheMissionsRead) {
    const std::vector<Point> spawns = PlayerSpawns();
    EXPECT_EQ(static_cast<int>(spawns.size()), GetParam().playerSpawns);
    // A spawn tree without a child for this map is what the placement expects of a map without spawns.
    const eng::GameObject* positions = eng::GameObject::FindWithTag("PlayerPosition");
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(positions->transform()->Find(MapNode()) != nullptr, GetParam().playerSpawns > 0);

    const std::vector<Point> free = GangsterPoints("FreePoint");
    EXPECT_GE(static_cast<int>(free.size()), kMinFreePoints);
    EXPECT_GE(static_cast<int>(GangsterPoints("HidePoint").size()), kMinHidePoints);
    EXPECT_GE(static_cast<int>(GangsterPoints("BombBreak").size()), kMinBombPoints);
    for (size_t a = 0; a < free.size(); ++a)
        for (size_t b = a + 1; b < free.size(); ++b)
            EXPECT_GE(glm::distance(free[a].position, free[b].position), kMinFreePointSpacing)
                << free[a].name << " and " << free[b].name;
}

TEST_P(MissionMapTest, EveryPointStandsOnGroundWithRoomAboveIt) {
    for (const Point& p : AllPoints()) {
        const auto floor = FloorUnder(p);
        ASSERT_TRUE(floor) << p.name << " at " << p.position.x << ", " << p.position.y << ", " << p.position.z
                           << ": no ground within 3 m below 1 m above it";
        const eng::GameObject* ground = floor->gameObject;
        EXPECT_TRUE(kGroundTags.contains(ground->tag))
            << p.name << " stands on \"" << ground->name << "\" tagged \"" << ground->tag << "\"";
        EXPECT_GE(ground->layer(), kImpactLayersFirst) << p.name << " on " << ground->name;
        EXPECT_LE(ground->layer(), kImpactLayersLast) << p.name << " on " << ground->name;
        const float floorToPoint = p.position.y - floor->point.y;
        EXPECT_NEAR(floorToPoint, p.player ? 1.0f : 0.0f, 0.05f) << p.name;
        const std::vector<eng::Collider*> inside =
            eng::Physics::OverlapSphere({p.position.x, floor->point.y + 1.0f, p.position.z}, 0.4f);
        EXPECT_TRUE(inside.empty()) << p.name << " stands inside \"" << inside.front()->gameObject()->name
                                    << "\"";
    }
}

TEST_P(MissionMapTest, AnEnemyWalksFromTheFirstFreePointToEveryPoint) {
    const std::vector<Point> points = AllPoints();
    const std::vector<Point> free = GangsterPoints("FreePoint");
    ASSERT_FALSE(free.empty());
    WalkGrid grid;
    const auto starts = grid.NodesNear(free.front().position, free.front().position.y);
    ASSERT_FALSE(starts.empty()) << "no walkable floor at " << free.front().name;
    const std::set<WalkGrid::Node> reached = grid.Reachable(starts, 150.0f);
    for (const Point& p : points) {
        const float floorY = p.position.y - (p.player ? 1.0f : 0.0f);
        const auto near = grid.NodesNear(p.position, floorY);
        EXPECT_FALSE(near.empty()) << "no walkable floor at " << p.name;
        const bool walkedTo =
            std::ranges::any_of(near, [&](const WalkGrid::Node& n) { return reached.contains(n); });
        EXPECT_TRUE(walkedTo || near.empty()) << p.name << " at " << p.position.x << ", " << p.position.z
                                              << " cannot be reached on foot from " << free.front().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MissionMapTest, ::testing::ValuesIn(kMaps),
                         [](const ::testing::TestParamInfo<MapCase>& info) {
                             return "map" + std::to_string(info.param.number);
                         });

}  // namespace
