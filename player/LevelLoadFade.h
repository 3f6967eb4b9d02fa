#pragma once
// The level fade: covers the screen with one colour and fades it away as a mission scene starts, or
// fades it in and reloads the scene (the restart key). Frees the texture it made when it ends.

#include <glm/vec4.hpp>

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

class LevelLoadFade : public eng::Component {
    ENG_COMPONENT(LevelLoadFade);

    /// From `color` to clear (fadeIn) or from clear to `color` and then a reload of the active scene.
    void FadeAndLoadLevel(const glm::vec4& color, float fadeLength, bool fadeIn);

    eng::Ref<eng::GameObject> LevelLoadFadeobj;  // gets the fade image (the template points it at itself)

    static constexpr int kFadeLayer = 14;
    static constexpr float kReloadWaitSeconds = 1.0f;

protected:
    void OnDestroy() override;

private:
    eng::Routine DoFadeIn(float fadeLength, bool destroyTexture);
    eng::Routine DoFadeOut(float fadeLength, bool destroyTexture);
    void SetAlpha(float alpha);
    void Finish(bool destroyTexture);
    void Texture2DFree();

    eng::Texture2D texture;
    glm::vec4 fadeColor{0.0f};
};
