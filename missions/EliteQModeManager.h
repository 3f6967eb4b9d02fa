#pragma once
// The elite mission's manager: endless mixed waves, about seven in ten zombies and the rest elite
// gangsters, until the player dies. It runs the shared wave rules over one list of the mission's
// enemies, which it never empties; its check reads every enemy's role state through IRoleStateHolder.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Scene.h"
#include "missions/WaveRules.h"

class EliteQModeManager : public eng::Component {
    ENG_COMPONENT(EliteQModeManager);

    /// The mission start: clock, counters, the first wave, then the first check.
    void CreateQGAndZ();
    /// Spawns one wave of 2 to 4, 5 or 6 enemies (by wave number) at distinct free points; no check
    /// follows, so a later wave's roles are first handed out at its first kill. Also the delayed call
    /// "CreateQGZ".
    void CreateQGZ();
    /// Seven in ten a zombie, otherwise a gangster.
    void MakeGAndZ(glm::vec3 pos);
    /// An elite gangster: a random gun and template of that gun, its Terrorist given the gun, the tags
    /// and the elite numbers of this wave. Null (logged) when the template has no Terrorist.
    eng::GameObject* MakeGangster(glm::vec3 pos);
    /// A zombie of a random template; the template's index is its look. It keeps its template's numbers.
    eng::GameObject* MakeZombie(glm::vec3 pos);
    /// The check after a kill: a cleared wave brings the next one 3 s later (the mission has far more
    /// enemies than anyone kills, so it never ends by kills); then the roles are handed out.
    void CheckQAndC();
    /// The role hand-out, sending fighters to find the player.
    void CheckAI(int localFightingGZCount, int localRandomWalkGZCount, int localHideGZCount);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    static constexpr int kEndless = 10'000'000;

    inline static eng::Ref<EliteQModeManager> eliteQModeManager;
    inline static int ai = 1;              // AI level entering the quotas; nothing changes it
    inline static int gzCount = kEndless;  // enemies of the mission
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;
    inline static float playTime = 0.0f;  // game time when the mission started

    std::vector<eng::Ref<eng::Transform>> gzList;  // every enemy spawned in the mission
    std::vector<eng::TemplateRef> gangsterAK47;    // gangster templates by gun (content)
    std::vector<eng::TemplateRef> gangsterM4;
    std::vector<eng::TemplateRef> zombies;  // zombie templates; the index is the zombie's look
    std::vector<eng::Ref<eng::Transform>> gPoints;
    int curWave = 0;
    int gzCountOneWave = 0;
    int fightingGZCount = 0;
    int randomWalkGZCount = 0;
    int hideGZCount = 0;

protected:
    void Awake() override { eliteQModeManager = this; }
};
