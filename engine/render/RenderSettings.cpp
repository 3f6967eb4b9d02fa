/*
 * Holds the scene-wide fog, ambient light and sky values as static variables, and the component
 * that overwrites them from scene content. Awake calls Apply, which checks the fog fields and then
 * copies everything across. Since the values are global, the last Apply wins, and they stay in
 * place until another write or an engine reset.
 */
#include "engine/render/RenderSettings.h"

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

// These defaults appear again in Reset and in the member initialisers of SceneRenderSettings;
// change all three together, or start-up, reset and a component with unset fields will disagree.
bool RenderSettings::fog = false;
glm::vec4 RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
glm::vec4 RenderSettings::ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
bool RenderSettings::sky = false;
glm::vec4 RenderSettings::skyTopColor{0.3f, 0.5f, 0.8f, 1.0f};
glm::vec4 RenderSettings::skyHorizonColor{0.75f, 0.8f, 0.85f, 1.0f};

namespace {
// The comma expression gives the constant a value, so the hook is registered during static
// initialisation without an explicit call.
const bool kResetHooked = (Engine::OnReset(RenderSettings::Reset), true);
}

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    sky = false;
    skyTopColor = {0.3f, 0.5f, 0.8f, 1.0f};
    skyHorizonColor = {0.75f, 0.8f, 0.85f, 1.0f};
}

ENG_DESCRIBE(SceneRenderSettings) {
    d.Field("fog", &SceneRenderSettings::fog);
    d.Field("fogColor", &SceneRenderSettings::fogColor);
    d.Field("fogMode", &SceneRenderSettings::fogMode);
    d.Field("fogDensity", &SceneRenderSettings::fogDensity);
    d.Field("fogStartDistance", &SceneRenderSettings::fogStartDistance);
    d.Field("fogEndDistance", &SceneRenderSettings::fogEndDistance);
    d.Field("ambientLight", &SceneRenderSettings::ambientLight);
    d.Field("sky", &SceneRenderSettings::sky);
    d.Field("skyTopColor", &SceneRenderSettings::skyTopColor);
    d.Field("skyHorizonColor", &SceneRenderSettings::skyHorizonColor);
}

void SceneRenderSettings::Awake() { Apply(); }

void SceneRenderSettings::Apply() const {
    // Reads the object's name even when nothing is wrong, so Apply needs a component that is
    // attached to an object.
    const std::string where = "SceneRenderSettings on \"" + gameObject()->name + "\": ";
    // A local copy, so a rejected fog setting leaves the component's own field as the content set
    // it and a later Apply checks it afresh.
    bool fogOn = fog;
    // The field is a plain int that can hold any number, so it is checked before the cast below.
    // The range test works because the modes are consecutive: 0 and 4 are both rejected.
    if (fogOn && (fogMode < static_cast<int>(FogMode::Linear) ||
                  fogMode > static_cast<int>(FogMode::ExponentialSquared))) {
        LogError(where + "fogMode " + std::to_string(fogMode) +
                 " is not 1 (linear), 2 or 3 (exponential); fog off");
        fogOn = false;
    }
    // Written as a negated "greater than" so that equal distances and NaN are rejected too: fog
    // from 50 m to 50 m is turned off.
    if (fogOn && fogMode == static_cast<int>(FogMode::Linear) && !(fogEndDistance > fogStartDistance)) {
        LogError(where + "linear fog ends (" + std::to_string(fogEndDistance) + " m) before it starts (" +
                 std::to_string(fogStartDistance) + " m); fog off");
        fogOn = false;
    }
    RenderSettings::fog = fogOn;
    RenderSettings::fogColor = fogColor;
    // With the fog off the number may not be a valid mode, so the previous mode stays; the other
    // values are copied either way.
    if (fogOn) RenderSettings::fogMode = static_cast<FogMode>(fogMode);
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::sky = sky;
    RenderSettings::skyTopColor = skyTopColor;
    RenderSettings::skyHorizonColor = skyHorizonColor;
}

}  // namespace eng
