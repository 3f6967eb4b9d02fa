#pragma once
// The toast: one text shown to the player for a moment. Stand-in until the screens are built: it
// only writes the text to the log and keeps the last one (read by tests); nothing is drawn.

#include <string>

namespace eng {
class ClassFieldsBuilder;
}

class ShowMessage {
public:
    static void showMsg(const std::string& text);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static std::string lastShown;
};
