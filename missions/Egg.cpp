#include "missions/Egg.h"

#include <glm/gtc/constants.hpp>

#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(Egg) {}

void Egg::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("bHasEgg", &bHasEgg, false);
    f.Field("eggTran", &eggTran);
    f.Field("liveTime", &liveTime, 20.0f);
}

void Egg::Start() {
    vec3.z = 0.0f;
    vec3.x = -90.0f;
    eggTran = transform();
    bHasEgg = true;
    eggStartTime = eng::Time::time();
}

void Egg::LateUpdate() {
    // One radian a second about its own up axis. Tilted -90 about x, that axis lies where the yaw
    // and the roll meet, so the turn is kept as yaw and the roll stays 0.
    vec3.y = transform()->eulerAngles().y + glm::degrees(eng::Time::deltaTime());
    transform()->SetEulerAngles(vec3);
    if (liveTime - (eng::Time::time() - eggStartTime) <= 0.0f) {
        bHasEgg = false;
        eng::Destroy(gameObject());
    }
}

void Egg::OnDestroy() { bHasEgg = false; }
