/*
 * Runs a timed one-colour cover on a ScreenImage, in either direction. FadeAndLoadLevel prepares
 * the image and starts one of two coroutines; both set the opacity through SetAlpha, one step a
 * frame, and end in Finish. The 1x1 texture belongs to this component, which frees it in Finish
 * or, when destroyed sooner, in OnDestroy.
 */
#include "player/LevelLoadFade.h"

#include <algorithm>

#include "engine/render/ScreenImage.h"

ENG_DESCRIBE(LevelLoadFade) { d.Field("LevelLoadFadeobj", &LevelLoadFade::LevelLoadFadeobj); }

void LevelLoadFade::FadeAndLoadLevel(const glm::vec4& color, float fadeLength, bool fadeIn) {
    if (!LevelLoadFadeobj) LevelLoadFadeobj = gameObject();
    eng::GameObject* target = LevelLoadFadeobj.Get();
    Texture2DFree();
    texture = eng::Texture2D::Create(1, 1, color);
    texture.Apply();
    target->SetLayer(kFadeLayer);
    eng::ScreenImage* image = target->GetComponent<eng::ScreenImage>();
    if (!image) image = target->AddComponent<eng::ScreenImage>();
    target->transform()->SetPosition({0.5f, 0.5f, 1000.0f});
    image->texture = texture;
    // The colour itself is in the texture, so the tint stays white and only its alpha changes
    // during the fade.
    fadeColor = glm::vec4(1.0f);
    if (fadeIn)
        StartCoroutine(DoFadeIn(fadeLength, true));
    else
        StartCoroutine(DoFadeOut(fadeLength, true));
}

void LevelLoadFade::SetAlpha(float alpha) {
    fadeColor.a = std::clamp(alpha, 0.0f, 1.0f);
    const eng::GameObject* target = LevelLoadFadeobj.Get();
    if (eng::ScreenImage* image = target ? target->GetComponent<eng::ScreenImage>() : nullptr)
        image->color = fadeColor;
}

void LevelLoadFade::Texture2DFree() {
    eng::Texture2D::Destroy(texture);
    texture = {};
}

void LevelLoadFade::Finish(bool destroyTexture) {
    if (destroyTexture) Texture2DFree();
    eng::Destroy(LevelLoadFadeobj.Get());
}

eng::Routine LevelLoadFade::DoFadeIn(float fadeLength, bool destroyTexture) {
    // The cover outlives the load of the scene it uncovers.
    eng::GameObject* target = LevelLoadFadeobj.Get();
    // Only a target without a parent is marked to survive the load.
    if (target && !target->transform()->parent()) eng::DontDestroyOnLoad(target);
    float elapsed = 0.0f;
    SetAlpha(0.0f);
    // A length of zero skips the loop, and with it the division, and goes straight to Finish.
    while (elapsed < fadeLength) {
        elapsed += eng::Time::deltaTime();
        SetAlpha(1.0f - elapsed / fadeLength);
        co_await eng::NextFrame();
    }
    Finish(destroyTexture);
}

eng::Routine LevelLoadFade::DoFadeOut(float fadeLength, bool destroyTexture) {
    float elapsed = 0.0f;
    SetAlpha(0.0f);
    while (elapsed < fadeLength) {
        elapsed += eng::Time::deltaTime();
        // With fadeLength 2, half a second in gives alpha 0.25; SetAlpha clamps the last step,
        // which can pass 1.
        SetAlpha(elapsed / fadeLength);
        co_await eng::NextFrame();
    }
    eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneBuildIndex());
    // The reload takes this object with the scene; OnDestroy frees the texture then.
    co_await eng::WaitForSeconds(kReloadWaitSeconds);
    Finish(destroyTexture);
}

void LevelLoadFade::OnDestroy() { Texture2DFree(); }
