/*
 * Turns the clip names the gangster sends into playback on its Animation component, and tells the
 * gangster when a reload clip has run out. Awake hooks playAnimByName into the gangster's
 * callback; each request leaves flags that Update reads on later frames, when it reports the
 * reload or starts a loop again.
 */
#include "missions/GangsterQAnim.h"

#include "engine/log/Log.h"
#include "missions/GangsterQ.h"

ENG_DESCRIBE(GangsterQAnim) {}

void GangsterQAnim::Awake() {
    clips = GetComponent<eng::Animation>();
    if (eng::Animation* player = clips.Get()) {
        player->Stop();
        player->wrapMode = eng::WrapMode::Loop;
    } else {
        eng::LogError("GangsterQAnim on \"" + gameObject()->name +
                      "\": no Animation component to play its clips");
    }
    if (GangsterQ* gangster = GetComponent<GangsterQ>()) {
        eng::Ref<GangsterQAnim> self(this);
        gangster->callback = [self](const std::string& name) {
            if (GangsterQAnim* anim = self.Get()) anim->playAnimByName(name);
        };
    }
}

void GangsterQAnim::Update() {
    eng::Animation* player = clips.Get();
    if (!player) return;
    // The flag drops before the message goes out, so a reload requested from within ReloadComplete
    // keeps its own flag.
    if (bReload && !player->isPlaying()) {
        bReload = false;
        gameObject()->SendMessage("ReloadComplete");
    }
    if (bTest) {
        if (!player->isPlaying())
            player->CrossFade(preAimName);
        else
            bTest = false;
    }
}

void GangsterQAnim::playAnimByName(const std::string& animName) {
    preAimName = animName;
    eng::Animation* player = clips.Get();
    if (!player) return;
    const bool death = animName.rfind("death", 0) == 0;
    const bool reload = animName.find("reload") != std::string::npos;
    if (death || reload) {
        // A name holding both words counts as a reload. While the flag is set, repeated requests
        // return early instead of cross-fading again.
        bool& flag = reload ? bReload : bDeath;
        if (flag) {
            bTest = false;
            return;
        }
        player->State(animName).wrapMode = eng::WrapMode::Once;
        player->CrossFade(animName);
        flag = true;
        bTest = false;
        return;
    }
    player->wrapMode = eng::WrapMode::Loop;
    player->CrossFade(animName);
    bTest = true;
}
