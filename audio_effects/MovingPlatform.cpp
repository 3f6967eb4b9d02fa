/*
 * Moves the platform once per frame in a coroutine that Start launches only when both ends are
 * set. The loop looks both ends up again each frame, so they may themselves move, and it finishes
 * if either is gone.
 */
#include "audio_effects/MovingPlatform.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(MovingPlatform) {
    d.Field("pointB", &MovingPlatform::pointB);
    d.Field("pointA", &MovingPlatform::pointA);
    d.Field("speed", &MovingPlatform::speed);
    d.Field("direction", &MovingPlatform::direction);
    d.Routine("Shuttle", &MovingPlatform::Shuttle);
}

namespace {
constexpr float kFramesPerSecond = 60.0f;  // the speed is given per frame of a 60 Hz display
}

void MovingPlatform::Start() {
    if (!pointA || !pointB) {
        eng::LogError("MovingPlatform on \"" + gameObject()->name + "\": pointA and pointB must both be set");
        return;
    }
    StartCoroutine("Shuttle");
}

eng::Routine MovingPlatform::Shuttle() {
    while (true) {
        const eng::Transform* a = pointA.Get();
        const eng::Transform* b = pointB.Get();
        if (!a || !b) co_return;  // an end was removed with its scene part: the platform stays put
        const float z = transform()->position().z;
        // Only z is compared, and strictly, so the platform turns after passing an end and keeps
        // its direction in between.
        if (z < a->position().z)
            direction = 1.0f;
        else if (z > b->position().z)
            direction = -1.0f;
        const float d = eng::Time::smoothDeltaTime() * kFramesPerSecond * direction * speed;
        // With d = 0.5, x changes by -0.5 and z by 0.5, a path of about 0.71 units.
        transform()->SetPosition(transform()->position() + glm::vec3(-d, 0.0f, d));
        co_await eng::NextFrame();
    }
}
