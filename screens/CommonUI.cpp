#include "screens/CommonUI.h"

void CommonUI::UpdateCommon() {}
