#pragma once
// Tweens: a value of a widget or its transform driven from `from` to `to` over a duration, once,
// looping or back and forth; TweenAlpha (the rect's or panel's alpha), TweenPosition and TweenScale
// (the transform's local position and scale).

#include <string>

#include "engine/scene/Scene.h"

namespace eng {

/// A tween runs while it is enabled: its factor moves from 0 towards 1 (playing forward) or from 1
/// towards 0 (in reverse) by frame time / `duration`, after `delay` seconds from the last play. Each
/// frame applies the eased value. Once: at the end the value is exact, the tween disables itself and
/// the finish binding (`finishMethod` sent to `finishTarget`, no argument) is called. Loop starts
/// again at the beginning; PingPong turns round at each end. A duration of 0 (or less) jumps to the
/// end on its first frame. A tween enabled in content plays forward from its start.
class UITweener : public Component {
    ENG_COMPONENT(UITweener);

    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    float duration = 1.0f;  // seconds
    float delay = 0.0f;     // seconds from a play to the start of the ramp
    Style style = Style::Once;
    bool ignoreTimeScale = true;  // menus fade in while the game is paused
    Ref<GameObject> finishTarget;
    std::string finishMethod;

    /// Plays towards `to` (forward) or towards `from`, from where the factor is now.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Puts the factor back at the start of the current direction and applies it.
    void ResetToBeginning();
    /// Applies `factor` (clamped to 0..1) now, without changing the play state.
    void Sample(float factor);

    /// 0 at `from`, 1 at `to`.
    float tweenFactor() const { return factor; }
    bool playingForward() const { return direction > 0.0f; }

protected:
    void Update() override;
    /// Applies the value at `factor` (0..1) to the target.
    virtual void Apply(float /*factor*/) {}

private:
    float factor = 0.0f;
    float direction = 1.0f;
    float waited = 0.0f;  // seconds since the last play, for the delay
};

/// The alpha of the UIRect (a widget or a panel) on the same object.
class TweenAlpha : public UITweener {
    ENG_COMPONENT(TweenAlpha);

    float from = 1.0f;
    float to = 1.0f;

    /// The target's alpha now (1 without a target).
    float value() const;

protected:
    void Start() override;
    void Apply(float factor) override;
};

/// The transform's local position (a widget's anchored position).
class TweenPosition : public UITweener {
    ENG_COMPONENT(TweenPosition);

    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

protected:
    void Apply(float factor) override;
};

/// The transform's local scale.
class TweenScale : public UITweener {
    ENG_COMPONENT(TweenScale);

    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

protected:
    void Apply(float factor) override;
};

}  // namespace eng
