#pragma once
// The store hub's main menu: on the first start of the process it hides itself and runs the loading
// overlay, which shows the menu again; on later starts (back from a mission) the store hub opens on
// its weapon tab. Stand-in: no buttons or dialogs until the menu screens are built.

#include "engine/scene/Scene.h"

class MenuVesk : public eng::Component {
    ENG_COMPONENT(MenuVesk);

    /// Shows (state MENU) or hides the main menu.
    void ShowMenu(bool bShow);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<MenuVesk> menuScript;
    eng::Ref<eng::GameObject> menuObj;  // the menu panel
    bool shown = false;

protected:
    void Awake() override { menuScript = this; }
    void Start() override;
    /// The back key's release opens the exit dialog, in any state, and requests an advertisement.
    void Update() override;

private:
    inline static bool startedOnce = false;  // per process: the loading overlay runs only the first time
};
