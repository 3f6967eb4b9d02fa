#pragma once
// The older screens' common top bar (coins, level). Registered in commonUIScript while its
// screen is alive; UpdateCommon refreshes the labels after a purchase.

namespace eng {
class ClassFieldsBuilder;
}

class CommonUI {
public:
    void UpdateCommon();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static CommonUI* commonUIScript = nullptr;  // not owned; null while no bar exists
};
