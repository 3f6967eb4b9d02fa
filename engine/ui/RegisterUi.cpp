/*
 * Registers the toolkit's component types with the content loader, then installs the two systems
 * that act on them. UIEventSystem delivers touches to the widgets, and UIDrawListBuilder turns
 * them into a draw list. Both are installed after the last type is registered.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILoadProgress.h"
#include "engine/ui/UINumericEntry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace eng {

void RegisterUi() {
    RegisterComponent<UIRect>();
    RegisterComponent<UIRoot>();
    RegisterComponent<UISprite>();
    RegisterComponent<UILabel>();
    RegisterComponent<UIButton>();
    RegisterComponent<UISlider>();
    RegisterComponent<UIProgressBar>();
    RegisterComponent<UIPanel>();
    RegisterComponent<UIGrid>();
    RegisterComponent<UIScrollView>();
    RegisterComponent<UIDragScrollView>();
    RegisterComponent<UIEventListener>();
    RegisterComponent<UITweener>();
    RegisterComponent<TweenAlpha>();
    RegisterComponent<TweenPosition>();
    RegisterComponent<TweenScale>();
    RegisterComponent<UINumericEntry>();
    RegisterComponent<UILoadProgress>();
    RegisterComponent<Canvas>();
    RegisterComponent<CanvasScaler>();
    RegisterComponent<RectTransform>();
    RegisterComponent<Image>();
    RegisterComponent<Text>();
    RegisterComponent<Button>();
    UIEventSystem::Install();
    // Hands the render system a callback rather than a list: each call runs Build, which collects
    // the rects that exist at that moment, so a widget created later needs no further step here to
    // be drawn.
    UIDrawListBuilder::Install();
}

}  // namespace eng
