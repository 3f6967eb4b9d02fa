#pragma once
// Fix-ups of clipping panels on screens laid out for 800 x 480: the toolkit clips in the panel's
// own units, so once the layout scaling has run the clip rectangle no longer covers what the panel
// shows. Each component corrects its panel once, by a delayed call, after the scaling and the
// toolkit's own layout have run; a later change of screen size is not followed.

#include "engine/scene/Scene.h"

namespace eng {
class UIPanel;
}

/// Scales the clip size by the layout scales and takes the clip offset from `tTran`, 1 s after start.
class ScrollViewPanel : public eng::Component {
    ENG_COMPONENT(ScrollViewPanel);

    static constexpr float kDelay = 1.0f;

    void AdjustSoftClip();

    eng::Ref<eng::Transform> tTran;  // its world position, in the object's scale, is the clip offset

protected:
    void Start() override;
};

/// The shared fields of the three sub-panel fix-ups, all of which run 0.5 s after start.
class SubPanelPositionBase : public eng::Component {
public:
    static constexpr float kDelay = 0.5f;

    eng::Ref<eng::Transform> parent;  // the object's parent
    eng::Ref<eng::Transform> child;   // its first child
    float ScaleSize = 0.0f;           // the object's scale on z
    float rateX = 0.0f;               // scale x / scale z
    float rateY = 0.0f;               // scale y / scale z
    eng::Ref<eng::UIPanel> PanelScript;

protected:
    void Start() override;
    /// Makes the object's scale uniform (its z scale) while its first child keeps its place in the
    /// world; with `scaleClip` the clip rectangle is multiplied by the former x and y ratios.
    /// False, with an error logged, when the object has no clipping panel or no child.
    bool Uniform(bool scaleClip);
    /// This object's clipping panel, with an error logged when there is none.
    eng::UIPanel* TakePanel(const char* who);
};

/// Uniform scale, clip rectangle multiplied by the former scale ratios.
class SubPanelPosition : public SubPanelPositionBase {
    ENG_COMPONENT(SubPanelPosition);
    void SetPanel() { Uniform(true); }
};

/// Uniform scale only.
class SubPanelPosition2 : public SubPanelPositionBase {
    ENG_COMPONENT(SubPanelPosition2);
    void SetPanel() { Uniform(false); }
};

/// The whole clip rectangle multiplied by the layout scales; nothing is moved.
class SubPanelPosition3 : public SubPanelPositionBase {
    ENG_COMPONENT(SubPanelPosition3);
    void SetPanel();
};
