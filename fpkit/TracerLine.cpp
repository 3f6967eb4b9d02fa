#include "fpkit/TracerLine.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/components/Physics.h"
#include "engine/render/LineRenderer.h"
#include "fpkit/ObjectPool.h"

ENG_DESCRIBE(TracerLine) {
    d.Field("duration", &TracerLine::duration);
    d.Field("maxDistance", &TracerLine::maxDistance);
    d.Field("layerMask", &TracerLine::layerMask);
}

float TracerLine::Age() const { return eng::Time::time() - shownAt; }

void TracerLine::Awake() {
    line = GetComponent<eng::LineRenderer>();
    if (!line) {
        eng::LogWarning("TracerLine on \"" + gameObject()->name +
                        "\": no LineRenderer on the object; nothing is drawn");
        return;
    }
    startColor = line->startColor;
    endColor = line->endColor;
    // The line is kept in the tracer's own space, so turning or moving the tracer after it was placed
    // carries the line along.
    line->useWorldSpace = false;
}

void TracerLine::OnEnable() {
    shownAt = eng::Time::time();
    shownFrame = eng::Time::frameCount();
    showing = true;
    Fade(1.0f);
    Aim();
}

void TracerLine::Update() {
    if (!showing) return;
    // Never over in the frame it was shown in, so even a zero duration is drawn once (a tracer placed
    // in a fixed step reads an earlier game time than this update).
    const float age = Age();
    if (eng::Time::frameCount() == shownFrame || age < duration) {
        Fade(duration > 0.0f ? 1.0f - age / duration : 1.0f);
        return;
    }
    showing = false;
    ObjectPool::Return(gameObject());
}

// From the tracer along its forward to the first collider, or maxDistance when there is none. A
// collider the tracer starts inside (the shooter's own body at the muzzle) does not end it.
void TracerLine::Aim() {
    eng::LineRenderer* l = line.Get();
    if (!l || !showing) return;
    const eng::Transform* t = transform();
    float length = std::max(maxDistance, 0.0f);
    eng::RaycastHit hit;
    if (length > 0.0f && eng::Physics::Raycast(t->position(), t->forward(), hit, length, layerMask))
        length = hit.distance;
    const glm::vec3 scale = t->lossyScale();
    const float along = scale.z != 0.0f ? length / scale.z : length;
    l->positions = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, along)};
}

void TracerLine::Fade(float remaining) {
    eng::LineRenderer* l = line.Get();
    if (!l) return;
    l->startColor = {glm::vec3(startColor), startColor.a * remaining};
    l->endColor = {glm::vec3(endColor), endColor.a * remaining};
}
