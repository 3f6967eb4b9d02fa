/*
 * Turns the clip names a ZombieQ sends through its callback into playback, with bHited as a lock
 * that a hit clip sets. Awake hooks the callback up, playAnimByName picks how to play by name
 * prefix and role state, and Update opens the lock once the clip has ended.
 */
#include "missions/ZombieQAnim.h"

#include "audio_effects/ZBSound.h"
#include "engine/log/Log.h"
#include "missions/ZombieQ.h"

ENG_DESCRIBE(ZombieQAnim) {}

namespace {
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

void ZombieQAnim::Awake() {
    clips = GetComponent<eng::Animation>();
    if (eng::Animation* player = clips.Get()) {
        player->Stop();
        player->wrapMode = eng::WrapMode::Once;
    } else {
        eng::LogError("ZombieQAnim on \"" + gameObject()->name +
                      "\": no Animation component to play its clips");
    }
    zombieQ = GetComponent<ZombieQ>();
    zbSound = GetComponent<ZBSound>();
    if (ZombieQ* zombie = zombieQ.Get()) {
        eng::Ref<ZombieQAnim> self(this);
        // Holds a Ref instead of a bare this, as the zombie may still call after this component is
        // destroyed; Get then gives null.
        zombie->callback = [self](const std::string& name) {
            if (ZombieQAnim* anim = self.Get()) anim->playAnimByName(name);
        };
    }
}

void ZombieQAnim::Update() {
    const eng::Animation* player = clips.Get();
    if (bHited && (!player || !player->isPlaying())) {
        // Cleared before the message, so that a clip requested in answer to it passes the check in
        // playAnimByName.
        bHited = false;
        gameObject()->SendMessage("HitedComplete");
    }
}

void ZombieQAnim::playAnimByName(const std::string& animName) {
    // preAimName keeps the hit clip's name meanwhile, so the next state clip counts as changed and
    // starts afresh.
    if (bHited) return;  // the hit clip plays to its end
    eng::Animation* player = clips.Get();
    if (!player) return;
    const ZombieQ* zombie = zombieQ.Get();
    const RoleState state = zombie ? zombie->roleState : RoleState::None;
    const bool changed = animName != preAimName;
    if (StartsWith(animName, "hited")) {
        player->State(animName).wrapMode = eng::WrapMode::Once;
        player->Play(animName);
        bHited = true;
    } else if (StartsWith(animName, "death")) {
        // The name repeats at each step, so a death clip that has ended is not started over.
        if (changed) player->CrossFade(animName);
    } else if (state == RoleState::Fighting || state == RoleState::FightingDestroyObj ||
               state == RoleState::FightingEggObj) {
        // One blow at the start of every attack clip: a new clip, or the last one has ended.
        if (changed || !player->isPlaying()) {
            // zombie is set here, as a missing one gives RoleState::None; for FightingEggObj
            // neither damage call runs.
            if (state == RoleState::Fighting) zombie->ApplyDamagePlayer();
            if (state == RoleState::FightingDestroyObj) zombie->ApplyDamageCrystal();
            player->State(animName).wrapMode = eng::WrapMode::Once;
            player->CrossFade(animName);
            if (ZBSound* voice = zbSound.Get()) voice->ZombieAttackSound();
        }
    } else if (changed || !player->isPlaying()) {
        eng::Log(gameObject()->name + ", " + animName);
        player->State(animName).wrapMode = eng::WrapMode::Loop;
        player->CrossFade(animName);
    }
    preAimName = animName;
}
