#include "engine/ui/RegisterUi.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

namespace eng {

void RegisterUi() {
    RegisterComponent<UIRect>();
    RegisterComponent<UIRoot>();
    RegisterComponent<UISprite>();
    RegisterComponent<UILabel>();
    RegisterComponent<UIButton>();
    RegisterComponent<UISlider>();
    UIEventSystem::Install();
    UIDrawListBuilder::Install();
}

}  // namespace eng
