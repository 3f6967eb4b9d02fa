#include "screens/ShowMessage.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

void ShowMessage::showMsg(const std::string& text) {
    lastShown = text;
    eng::Log(text);
}

void ShowMessage::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("lastShown", &lastShown, std::string());
}
