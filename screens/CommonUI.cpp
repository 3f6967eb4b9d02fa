#include "screens/CommonUI.h"

ENG_DESCRIBE(CommonUI) {}

void CommonUI::UpdateCommon() {}
