#pragma once
// The older screens' common top bar (coins, mode). Registered in commonUIScript when it starts.
// Stand-in: it has no labels until the older screens are built.

#include "engine/scene/Scene.h"

class CommonUI : public eng::Component {
    ENG_COMPONENT(CommonUI);

    /// Stand-in: refreshes nothing yet. Shop.Buy calls it after a spend.
    void UpdateCommon();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<CommonUI> commonUIScript;  // null while no bar is alive

protected:
    void Start() override { commonUIScript = this; }
};
