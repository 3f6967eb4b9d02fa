#pragma once
// The button router: every press of a UI button, named by the pressed object, goes to the
// response operation of the screen of the current game state. Clicks wait while a scene loads.

#include <string>

namespace eng {
class ClassFieldsBuilder;
}

class BtnClick {
public:
    /// Routes a click on the button object `name` (the widget toolkit's click callback).
    static void OnClick(const std::string& name);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static std::string btnname;  // the object name of the last routed press
};
