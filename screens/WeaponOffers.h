#pragma once
// Offers of a better weapon: the recommendation rule, the older screens' pre-mission recommendation
// screen, the in-mission recommended-weapon popup and the in-mission try-gun offer (a rewarded video
// lends a random weapon the player does not own, for the running mission scene only).

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
class UISprite;
}  // namespace eng

class WeaponRecommend {
public:
    /// A weapon worth recommending (not owned, from the first candidate list, else the second), or -1.
    static int getRecommendWeaponIndex();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static const std::array<int, 3> WR1 = {9, 9, 9};
    inline static const std::array<int, 2> WR2 = {9, 9};
    inline static std::vector<int> wrAl;
};

class RecommandEquiped : public eng::Component {
    ENG_COMPONENT(RecommandEquiped);

    void ShowRecommandEquiped(bool bShow);
    void RecommandEquipedResponse();
    void ShowRecommandGun();
    void ShowEquiped();
    void RERet() {
        ShowRecommandGun();
        ShowEquiped();
    }
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<RecommandEquiped> recommandEquipedScript;
    eng::Ref<eng::GameObject> recommandEquipedObj;
    eng::Ref<eng::UISprite> recommandGun, mainGun, subGun;
    eng::Ref<eng::UILabel> recommandGunName, recommandGunPrice;
    std::array<eng::Ref<eng::GameObject>, 5> props;
    int rWpIndex = -1;
    float wpScaleX = 1.0f, wpScaleY = 1.0f;

protected:
    void Awake() override;

private:
    void SizeGun(eng::UISprite* sprite) const;
};

class TJWpUI : public eng::Component {
    ENG_COMPONENT(TJWpUI);

    void ShowRecommandWp(int twp);
    void TJWpBtnResponse();
    void CloseRecommandUI();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<TJWpUI> tJWpUIScript;
    eng::Ref<eng::GameObject> tJWpUI;
    eng::Ref<eng::UILabel> gunName, price;
    eng::Ref<eng::UISprite> gunSprite;
    int curTjWeapon = 0;
    float wpScaleX = 1.0f, wpScaleY = 1.0f;
    int preState = 0;

protected:
    void Start() override;
};

class ImgWpRecommend : public eng::Component {
    ENG_COMPONENT(ImgWpRecommend);

    void Show();
    void Hide();
    void ShowWeapon(int num);
    void TryGun();
    void TryGunAd();
    void Stop();

    int curGun = 0;
    int preGameState = 0;
    bool isTest = false;  // the offered gun was lent in this scene

protected:
    void Start() override;
    /// The loan ends with the scene: the slots go back to what they held before it.
    void OnDestroy() override;

private:
    eng::Routine ShowExitLater();
    eng::GameObject* HudTryButton() const;
    struct StoredSlot {
        std::string key;
        bool stored = false;
        int value = 0;
    };
    bool lent = false;
    int savedMain = 0, savedSub = 0, savedInHand = 0;
    std::vector<StoredSlot> savedStore;  // the stored weapon choices when the loan began
};
