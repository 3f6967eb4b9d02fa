#pragma once
// Shared fixture of the clip player tests: a clean engine, a log capture, the test data folder
// (tests/engine/anim/data), clips built in code, and small components the clips drive.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace animtest {

/// Stands in for a game component with float fields that clips drive (as camera clips drive
/// CameraKick), and with receivers for clip events.
class Kick : public eng::Component {
    ENG_COMPONENT(Kick);
    float pitch = 0.0f;
    float yaw = 0.0f;
    bool flag = false;
    std::vector<std::string> calls;  // "Hit", "Count 3", "Amount 0.5", "Say hi"
    void Hit() { calls.push_back("Hit"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Amount(float f) { calls.push_back("Amount " + std::to_string(f)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
};

/// Records, in its own LateUpdate (default execution order), the pitch its Kick holds then.
class LateReader : public eng::Component {
    ENG_COMPONENT(LateReader);
    float seen = -1.0f;

protected:
    void LateUpdate() override;
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Frames(int count, double dt = 0.1);
    bool Logged(const std::string& part) const;
    int CountLogged(const std::string& part) const;

    std::vector<std::string> problems;

private:
    std::string previousDataDir;
    eng::LogSink previousSink;
};

/// A clip of `length` seconds built in code.
std::shared_ptr<eng::AnimationClip> MakeClip(const std::string& name, float length,
                                             eng::WrapMode wrap = eng::WrapMode::Default);
/// A linear curve on a transform property of the object at `path`.
eng::ClipCurve PropertyCurve(eng::TransformProperty property, std::vector<eng::Keyframe> keys,
                             const std::string& path = "");
/// A linear curve on a component's field.
eng::ClipCurve FieldCurve(const std::string& component, const std::string& field,
                          std::vector<eng::Keyframe> keys, const std::string& path = "");
/// x from 0 to 10 over the clip's one second: a value of x reads as its time.
std::shared_ptr<eng::AnimationClip> Ramp(const std::string& name,
                                         eng::WrapMode wrap = eng::WrapMode::Default);

}  // namespace animtest
