#include "screens/CommonUI.h"

#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(CommonUI) {}

void CommonUI::UpdateCommon() {}

void CommonUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("commonUIScript", &commonUIScript); }
