#pragma once
// The full-screen pain flash: a one-colour image on layer 14 that fades from the given colour to clear
// and then removes its object and frees the texture it made.

#include <glm/vec4.hpp>

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

class PainFade : public eng::Component {
    ENG_COMPONENT(PainFade);

    /// Starts a flash of `color` that fades out over `fadeLength` seconds (0: removed on the first
    /// frame).
    void FadeIn(const glm::vec4& color, float fadeLength);

    eng::Ref<eng::GameObject> painFadeObj;  // the object that gets the flash image (its own by default)

    static constexpr int kFlashLayer = 14;

protected:
    void OnDestroy() override;

private:
    eng::Routine Fade(float fadeLength);

    eng::Texture2D texture;  // made by FadeIn, freed when the flash ends or the object goes
    glm::vec4 flashColor{1.0f};
};
