/*
 * Shows a one-colour image and fades it out over a given time. FadeIn builds the texture and image
 * and starts Fade, which lowers the alpha each frame and then frees the texture and destroys the
 * objects.
 */
#include "player/PainFade.h"

#include <algorithm>

#include "engine/render/ScreenImage.h"

ENG_DESCRIBE(PainFade) { d.Field("painFadeObj", &PainFade::painFadeObj); }

void PainFade::FadeIn(const glm::vec4& color, float fadeLength) {
    if (!painFadeObj) painFadeObj = gameObject();
    eng::GameObject* target = painFadeObj.Get();
    // Releases the texture of an earlier flash before its handle is overwritten.
    eng::Texture2D::Destroy(texture);
    texture = eng::Texture2D::Create(1, 1, color);
    texture.Apply();
    flashColor = glm::vec4(1.0f);
    eng::ScreenImage* image = target->GetComponent<eng::ScreenImage>();
    if (!image) image = target->AddComponent<eng::ScreenImage>();
    image->texture = texture;
    image->color = flashColor;
    target->SetLayer(kFlashLayer);
    target->transform()->SetPosition({0.5f, 0.5f, 1000.0f});
    StartCoroutine(Fade(fadeLength));
}

eng::Routine PainFade::Fade(float fadeLength) {
    float elapsed = 0.0f;
    while (elapsed < fadeLength) {
        elapsed += eng::Time::deltaTime();
        // With fadeLength 2, half a second in gives alpha 0.75.
        flashColor.a = std::clamp(1.0f - elapsed / fadeLength, 0.0f, 1.0f);
        const eng::GameObject* target = painFadeObj.Get();
        if (eng::ScreenImage* image = target ? target->GetComponent<eng::ScreenImage>() : nullptr)
            image->color = flashColor;
        co_await eng::NextFrame();
    }
    eng::Texture2D::Destroy(texture);
    texture = {};
    eng::Destroy(painFadeObj.Get());
    // When the image sits on another object, this component's own object has to be removed as
    // well.
    if (painFadeObj.Get() != gameObject()) eng::Destroy(gameObject());
}

void PainFade::OnDestroy() {
    // A flash cut short (scene change, reset) still frees its picture.
    eng::Texture2D::Destroy(texture);
    texture = {};
}
