#pragma once
// The button router: every press of a routed UI button, named by the pressed object, goes to the
// response operations of the screen that the current game state names (a route table), and every
// press plays the click sound. Responses read the pressed name from btnname.

#include <string>

namespace eng {
class ClassFieldsBuilder;
}

class BtnClick {
public:
    /// Routes a click on the button object `name` (the widget toolkit's click callback). The
    /// toolkit's current button, when there is one, names the press instead.
    static void OnClick(const std::string& name);
    /// The click sound: the mission sound bank in a mission scene, the menu bank in the menu scene
    /// (build position 0).
    static void PlayClickSound();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static std::string btnname;  // the object name of the last routed press
};
