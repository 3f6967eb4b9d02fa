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
    // One radian a second about its own up axis; only the yaw of that turn is kept.
    transform()->Rotate(glm::vec3{0.0f, 1.0f, 0.0f}, glm::degrees(eng::Time::deltaTime()));
    vec3.y = transform()->eulerAngles().y;
    transform()->SetEulerAngles(vec3);
    if (liveTime - (eng::Time::time() - eggStartTime) <= 0.0f) {
        bHasEgg = false;
        eng::Destroy(gameObject());
    }
}

void Egg::OnDestroy() { bHasEgg = false; }
