#pragma once
// The toast: shows one text to the player for a moment and writes it to the log.
// For now only the log line and the last text shown (read by tests) exist.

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
