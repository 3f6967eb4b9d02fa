#pragma once
// The zombie mission's manager: waves of 3 to 5 zombies at the map's free points until the level's
// zombie count has been killed, the next wave 3 s after the last living zombie of a wave dies, the
// crystal's health, and the win. The crystal stands at the current map's spot for it; about a third of
// each wave goes for it instead of the player (the zombies themselves turn on a player who comes close).

#include <vector>

#include "engine/scene/Scene.h"

class ZombieQ;

class ZombieQModeManager : public eng::Component {
    ENG_COMPONENT(ZombieQModeManager);

    /// The mission start: the level's zombie count, counters and crystal reset, the first wave.
    void CreateQZombies();
    /// One wave (also the delayed call "CreateQZ"); nothing once the level's zombies are all spawned.
    void CreateQZ();
    /// The check after a kill: the next wave in 3 s once every zombie is dead, or the win once the
    /// level's count has been killed.
    void CheckQZombies();
    /// One boss at a random free point; nothing in the game calls it.
    void ddd();

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Content ----------------------------------------------------------------------------------
    std::vector<eng::TemplateRef> zombies1;  // the waves' zombie templates
    std::vector<eng::TemplateRef> zombies2;  // kept for content; nothing reads it
    std::vector<eng::TemplateRef> bosss;     // the boss templates of ddd
    eng::TemplateRef crystal;                // the crystal the zombies attack; none: no crystal
    std::vector<glm::vec3> crystalSpots;     // where it stands on map k (entry k - 1); none: no crystal

    // ---- The running mission ----------------------------------------------------------------------
    std::vector<eng::Ref<ZombieQ>> zombiesList;  // every zombie spawned; destroyed ones are skipped
    int zCountOneWave = 0;
    eng::Ref<eng::GameObject> crystalObj;  // the crystal of this mission

    inline static int curSelectLevel = 1;  // the zombie level to play
    inline static eng::Ref<eng::Transform> bothPos;
    inline static eng::Ref<eng::Transform> destroyObjPos;  // what the crystal attackers go for
    inline static int zombiesCount = 0;                    // zombies of the level
    inline static int curWave = 0;
    inline static int headshots = 0;
    inline static int killedCount = 0;
    inline static float crystalBlood = 100.0f;
    inline static float fullCrystalBlood = 100.0f;
    inline static float playTime = 0.0f;
    inline static eng::Ref<ZombieQModeManager> zombieQModeManager;
    inline static int bossCount = 0;
    inline static int mediumBossCount = 0;

    static constexpr float kNextWaveDelay = 3.0f;  // s
    static constexpr int kWaveRoarMin = 7;         // s between a wave zombie's roars
    static constexpr int kWaveRoarMax = 15;
    static constexpr float kCrystalBaseHealth = 100.0f;
    static constexpr float kBossReach = 2.5f;       // m
    static constexpr int kCrystalAttackerOdds = 3;  // one zombie in this many goes for the crystal

protected:
    void Awake() override { zombieQModeManager = this; }

private:
    /// Puts up the crystal at the current map's spot and points the attackers at it; without a
    /// template or a spot for this map the mission has no crystal.
    void PlaceCrystal();
    /// A zombie of `source` at `point`, looking ahead; null (logged) when the template has no ZombieQ.
    ZombieQ* Spawn(const eng::TemplateRef& source, const glm::vec3& point);
};
