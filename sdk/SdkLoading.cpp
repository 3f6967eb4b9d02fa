/*
 * Keeps one reusable overlay and runs it as a countdown in unscaled time. Show creates it when
 * needed and resets the count, Update turns the spinner and lowers timeIndex, and TimedOut reports
 * the flag that Show clears and Hide sets.
 */
#include "sdk/SdkLoading.h"

#include <glm/glm.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UILabel.h"

ENG_DESCRIBE(SdkLoading) { d.Method("ClickHide", &SdkLoading::ClickHide); }

void SdkLoading::Show(const std::optional<std::string>& timeOutTips) {
    if (!Instance.Get()) {
        const eng::TemplateRef source = eng::LoadTemplate("templates/SdkLoading");
        eng::GameObject* object = source ? eng::Instantiate(source) : nullptr;
        SdkLoading* overlay = object ? object->GetComponent<SdkLoading>() : nullptr;
        if (!overlay) {
            eng::LogError("SdkLoading: the overlay template \"templates/SdkLoading\" has no SdkLoading");
            // The copy without the component is removed, so a failed attempt leaves nothing behind
            // and the next Show tries again.
            if (object) eng::Destroy(object);
            return;
        }
        Instance = overlay;
        eng::Transform* text = overlay->transform()->Find("ImgLoading/TxtLoading");
        overlay->txtLoading = text ? text->gameObject()->GetComponent<eng::UILabel>() : nullptr;
    }
    SdkLoading* overlay = Instance.Get();
    if (eng::UILabel* label = overlay->txtLoading.Get()) label->text = "Loading...";
    overlay->m_TimeOutTips = timeOutTips;
    overlay->m_IsTimeOut = false;
    overlay->timeIndex = kTipDelay;
    overlay->gameObject()->SetActive(true);
}

void SdkLoading::Hide() {
    SdkLoading* overlay = Instance.Get();
    if (!overlay) return;
    overlay->m_IsTimeOut = true;
    overlay->gameObject()->SetActive(false);
}

bool SdkLoading::TimedOut() {
    const SdkLoading* overlay = Instance.Get();
    return !overlay || overlay->m_IsTimeOut;
}

// Ignores taps before the tip is due: 3 s after Show timeIndex is about 2, so nothing happens.
void SdkLoading::ClickHide() {
    if (Instance.Get() && timeIndex <= 0) gameObject()->SetActive(false);
}

void SdkLoading::Start() {
    if (SdkLoading* overlay = Instance.Get())
        loadAni = overlay->transform()->Find("ImgLoading/ImgLoadBg/ImgLoad");
}

void SdkLoading::Update() {
    const float dt = eng::Time::unscaledDeltaTime();
    if (eng::Transform* spinner = loadAni.Get())
        spinner->Rotate(glm::vec3(0, 0, -kSpinDegreesPerSecond * dt));
    timeIndex -= dt;
    // The label is rewritten on each update from here on; without a tip it becomes blank.
    if (timeIndex < 0) {
        if (eng::UILabel* label = txtLoading.Get()) label->text = m_TimeOutTips.value_or("");
    }
    // Goes through Hide rather than only deactivating the object, because Hide also sets the flag
    // that TimedOut reports.
    if (timeIndex < -1) Hide();
}

void SdkLoading::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("Instance", &Instance); }
