#pragma once
// Shared set-up of the player body tests: a first-start process over an empty in-memory store, the
// real data folder and Bullet world, the play state, and small scenes built from JSON text.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/support/LogCapture.h"

namespace eng {
class GameObject;
}

namespace bodytest {

using Lines = testsupport::LogCapture;

class BodyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Frames of `dt` seconds (a 50 Hz clock by default: one physics step per frame).
    static void Frames(int count, double dt = 0.02);
    /// Runs 50 Hz frames until one with a physics step has run (the clock's rounding can leave a frame
    /// without one).
    static void Step();
    /// Runs frames until `seconds` of game time have passed.
    static void Seconds(float seconds, double dt = 0.02);
    /// Builds the objects of a scene document into the running scene; fails the test on load errors.
    static std::vector<eng::GameObject*> Build(const std::string& json);
    /// A static floor box whose top is at y = `top`, `size` wide, with a tag.
    static eng::GameObject* Floor(float top = 0.0f, float size = 40.0f, const std::string& tag = "Untagged");
    /// The player rig without weapons: "Player" (walker, FPSPlayer, footsteps, bobs) standing on y = `feet`,
    /// the view pivot "FPSCamera" and its camera "MainCamera". Returns the player object.
    static eng::GameObject* Rig(float feet = 0.0f, const std::string& playerFields = "{}",
                                const std::string& walkerFields = "{}");
    /// "Games" with the move zone and its stick widgets on an 800 x 480 canvas.
    static eng::GameObject* TouchControls();
    /// Objects named "One shot audio" playing `clip` now.
    static int OneShotsOf(const eng::AudioClipPtr& clip);
    static void TouchDown(int finger, glm::vec2 at);
    static void TouchMove(int finger, glm::vec2 at);
    static void TouchUp(int finger);
};

}  // namespace bodytest
