#include "screens/ShowMessage.h"

#include "engine/log/Log.h"

void ShowMessage::showMsg(const std::string& text) {
    lastShown = text;
    eng::Log(text);
}
