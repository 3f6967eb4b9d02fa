#pragma once
// The main menu of the menu scene and its two dialogs: the exit dialog the back key opens, and the
// rate prompt that a mission's result screen opens. The menu and the exit dialog take their own
// clicks; the rate prompt is reached through the button router.

#include "engine/scene/Scene.h"

class AlphaTween;

class MenuVesk : public eng::Component {
    ENG_COMPONENT(MenuVesk);

    /// True fades the menu in (after the fade's delay) unless it is already current, and enters MENU;
    /// false fades it out and leaves the state alone.
    void ShowMenu(bool bShow);
    /// A press of one of the menu's buttons (the button binding passes the pressed object).
    void OnClick(eng::GameObject* pressed);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<MenuVesk> menuScript;
    inline static bool bStarted = false;  // per process: later menu starts open the store hub instead

    eng::Ref<eng::GameObject> menuVesk;  // the menu's object
    eng::Ref<AlphaTween> at;             // the menu panel's fade

protected:
    void Awake() override;
    void Start() override;
    /// The back key's release opens the exit dialog, in any state, and requests an advertisement.
    void Update() override;
};

class ExitVesk : public eng::Component {
    ENG_COMPONENT(ExitVesk);

    /// Opens the dialog over the current state (kept when it is open already); `bExit` shows its rate
    /// and exit buttons.
    void ShowExit(bool bExit);
    void OnClick(eng::GameObject* pressed);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<ExitVesk> exitScript;

    eng::Ref<AlphaTween> at;
    eng::Ref<eng::GameObject> rate;
    eng::Ref<eng::GameObject> exit_;
    int preState = 0;  // the state the dialog interrupted

protected:
    void Awake() override;
};

class PlayRateVesk : public eng::Component {
    ENG_COMPONENT(PlayRateVesk);

    /// Opens the prompt over the current state (state RATE).
    void ShowPlayRate();
    /// Router response in RATE: "Close" returns, "Rate" shares and stays open.
    void PlayRateBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<PlayRateVesk> playRateScript;

    eng::Ref<eng::GameObject> playRateVesk;
    int preState = 0;

protected:
    void Awake() override;
};
