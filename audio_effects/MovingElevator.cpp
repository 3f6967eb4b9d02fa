/*
 * Steps the height once per frame in a coroutine. Start records the starting position as the upper
 * turning point and launches the loop only when the other end is set; the loop looks that end up
 * again each frame and finishes if it is gone.
 */
#include "audio_effects/MovingElevator.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(MovingElevator) {
    d.Field("pointB", &MovingElevator::pointB);
    d.Field("pointA", &MovingElevator::pointA);
    d.Field("speed", &MovingElevator::speed);
    d.Field("direction", &MovingElevator::direction);
    d.Routine("Shuttle", &MovingElevator::Shuttle);
}

namespace {
constexpr float kFramesPerSecond = 60.0f;  // the speed is given per frame of a 60 Hz display
}

void MovingElevator::Start() {
    pointA = transform()->position();
    if (!pointB) {
        eng::LogError("MovingElevator on \"" + gameObject()->name + "\": pointB must be set");
        return;
    }
    StartCoroutine("Shuttle");
}

eng::Routine MovingElevator::Shuttle() {
    while (true) {
        const eng::Transform* b = pointB.Get();
        if (!b) co_return;  // the end was removed with its scene part: the elevator stays put
        const float y = transform()->position().y;
        // The direction flips only once the height is past an end; between the ends the last
        // direction holds.
        if (y > pointA.y)
            direction = -1.0f;
        else if (y < b->position().y)
            direction = 1.0f;
        // At speed 1 a smoothed frame of 1/60 s gives 1 unit, negative while falling.
        const float d = eng::Time::smoothDeltaTime() * kFramesPerSecond * direction * speed;
        transform()->SetPosition(transform()->position() + glm::vec3(0.0f, d, 0.0f));
        co_await eng::NextFrame();
    }
}
