// A voice's loudness and side as the listener hears them: roll-off curves, the guard on distances,
// spatial blend and the listener's turn.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/openal/VoiceMix.h"

namespace {

using eng::AudioRolloffMode;
using eng::ListenerPose;
using eng::VoiceMix;
using eng::VoiceParams;

// Builds parameters for one case. The volume is fixed at 0.8 rather than 1, so a mix that forgot
// to multiply by it would fail.
VoiceParams Positioned(glm::vec3 at, AudioRolloffMode mode, float minD, float maxD, float blend = 1.0f) {
    VoiceParams p;
    p.position = at;
    p.rolloff = mode;
    p.minDistance = minD;
    p.maxDistance = maxD;
    p.spatialBlend = blend;
    p.volume = 0.8f;
    return p;
}

TEST(VoiceMixTest, GainFollowsTheRolloffCurveWithTheDistanceGuard) {
    const auto log = AudioRolloffMode::Logarithmic;
    const auto lin = AudioRolloffMode::Linear;
    // Expected gains are the volume times the curve. Logarithmic is minimum / distance, 1/4 at
    // distance 4, and stops falling at the maximum, 1/10. Linear at 5.5 is (10 - 5.5) / (10 - 1) =
    // 0.5. Half blend lies midway between 1 and 0.25, which is 0.625.
    const struct {
        const char* what;
        VoiceParams params;
        float gain;
    } cases[] = {
        {"2D voices keep their volume far away", Positioned({0, 0, 900}, log, 1, 10, 0.0f), 0.8f},
        {"inside the full-volume radius", Positioned({0, 0, 0.5f}, log, 1, 10), 0.8f},
        {"logarithmic: inverse distance", Positioned({0, 0, 4}, log, 1, 10), 0.8f * 0.25f},
        {"logarithmic: held beyond the maximum", Positioned({0, 0, 50}, log, 1, 10), 0.8f * 0.1f},
        {"linear: halfway", Positioned({0, 0, 5.5f}, lin, 1, 10), 0.8f * 0.5f},
        {"linear: silent beyond the maximum", Positioned({0, 0, 12}, lin, 1, 10), 0.0f},
        {"linear, maximum below minimum: heard inside the minimum", Positioned({0, 0, 2}, lin, 3, 1), 0.8f},
        {"linear, maximum below minimum: silent past it", Positioned({0, 0, 3.5f}, lin, 3, 1), 0.0f},
        {"logarithmic, both distances 0: does not fade to nothing", Positioned({0, 0, 8}, log, 0, 0), 0.8f},
        {"half blend: halfway between 2D and faded", Positioned({0, 0, 4}, log, 1, 10, 0.5f), 0.8f * 0.625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The default listener stands at the origin, so each z above is also the distance.
        EXPECT_NEAR(VoiceMix::Of(c.params, ListenerPose{}).gain, c.gain, 1e-4f);
    }
}

TEST(VoiceMixTest, DirectionIsInTheListenersFrameOnTheDevicesAxes) {
    // The listener turned 90 degrees to its right (about +y): the world's +x is now straight ahead.
    ListenerPose turned;
    // Away from the origin, so a mix that rotated the world position without first subtracting the
    // listener's would fail.
    turned.position = {10, 0, 0};
    turned.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The engine looks along +z and the device along -z, so z changes sign while x and y keep
    // theirs. For the turned listener, the source at {10, 0, 6} is offset by world +z, which is
    // now to the left: -x.
    const struct {
        const char* what;
        glm::vec3 at;
        ListenerPose listener;
        glm::vec3 direction;
    } cases[] = {
        {"ahead", {0, 0, 5}, {}, {0, 0, -1}},
        {"to the right", {3, 0, 0}, {}, {1, 0, 0}},
        {"above", {0, 7, 0}, {}, {0, 1, 0}},
        {"ahead of the turned listener", {20, 0, 0}, turned, {0, 0, -1}},
        {"left of the turned listener", {10, 0, 6}, turned, {-1, 0, 0}},
        {"on the listener: centred", {10, 0, 0}, turned, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 d =
            VoiceMix::Of(Positioned(c.at, AudioRolloffMode::Linear, 1, 100), c.listener).direction;
        // Compared by component with a tolerance, since the rotation leaves small rounding errors.
        EXPECT_NEAR(d.x, c.direction.x, 1e-5f);
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
        EXPECT_NEAR(d.z, c.direction.z, 1e-5f);
    }
}

TEST(VoiceMixTest, TwoDimensionalVoicesSoundCentredAndBlendsPanInProportion) {
    const VoiceMix flat = VoiceMix::Of(Positioned({5, 0, 0}, AudioRolloffMode::Linear, 1, 100, 0.0f), {});
    // Exact equality: without blend the direction is zero itself, not a very small vector.
    EXPECT_EQ(flat.direction, glm::vec3(0.0f));
    const VoiceMix half = VoiceMix::Of(Positioned({5, 0, 0}, AudioRolloffMode::Linear, 1, 100, 0.5f), {});
    // The length of the direction carries the blend: a source straight to the right at half blend
    // gives x = 0.5, not a unit vector.
    EXPECT_NEAR(half.direction.x, 0.5f, 1e-5f);
    // Blend 3 and volume 4 are both out of range. Unclamped, the linear curve at distance 5 (about
    // 0.96) would give a gain near 3.8 and a direction three units long.
    VoiceParams wild = Positioned({5, 0, 0}, AudioRolloffMode::Linear, 1, 100, 3.0f);
    wild.volume = 4.0f;
    const VoiceMix clamped = VoiceMix::Of(wild, {});
    EXPECT_LE(clamped.gain, 1.0f);
    EXPECT_NEAR(glm::length(clamped.direction), 1.0f, 1e-5f);
}

}  // namespace
