/*
 * Gives the clip tests a known engine state, a log capture and short builders for clips and
 * curves. SetUp resets the engine, points it at the test data and collects log lines above Info in
 * `problems`, which Logged and CountLogged search; TearDown puts the previous settings back. The
 * small components expose fields and methods by name, so that clips can drive them and tests can
 * read the result.
 */
#include "AnimTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/Resources.h"

namespace animtest {

ENG_DESCRIBE(Kick) {
    d.Field("pitch", &Kick::pitch);
    d.Field("yaw", &Kick::yaw);
    d.Field("flag", &Kick::flag);
    d.Method("Hit", &Kick::Hit);
    d.Method("Count", &Kick::Count);
    d.Method("Amount", &Kick::Amount);
    d.Method("Say", &Kick::Say);
}

ENG_DESCRIBE(LateReader) {}

// Without a Kick on the object, `seen` keeps its starting -1, which tells a test that nothing was
// read.
void LateReader::LateUpdate() {
    if (const Kick* k = GetComponent<Kick>()) seen = k->pitch;
}

void AnimTest::SetUp() {
    eng::Engine::Reset();
    previousDataDir = eng::DataDir();
    eng::SetDataDir((std::filesystem::path(GAME_TEST_SOURCE_DIR) / "data").string());
    eng::SetLogToStderr(false);
    // The sink captures `this`, so TearDown has to put the old one back before the fixture is
    // destroyed.
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void AnimTest::TearDown() {
    // The reset runs while the capturing sink and the test data folder are still in place, so
    // lines logged during it do not reach the restored sink.
    eng::Engine::Reset();
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    eng::SetDataDir(previousDataDir);
}

void AnimTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(dt);
}

bool AnimTest::Logged(const std::string& part) const { return CountLogged(part) > 0; }

int AnimTest::CountLogged(const std::string& part) const {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

std::shared_ptr<eng::AnimationClip> MakeClip(const std::string& name, float length, eng::WrapMode wrap) {
    return std::make_shared<eng::AnimationClip>(name, length, wrap);
}

eng::ClipCurve PropertyCurve(eng::TransformProperty property, std::vector<eng::Keyframe> keys,
                             const std::string& path) {
    eng::ClipCurve c;
    c.path = path;
    c.property = property;
    c.curve = eng::AnimationCurve(std::move(keys), eng::CurveInterpolation::Linear);
    return c;
}

eng::ClipCurve FieldCurve(const std::string& component, const std::string& field,
                          std::vector<eng::Keyframe> keys, const std::string& path) {
    eng::ClipCurve c;
    c.path = path;
    c.component = component;
    c.field = field;
    c.curve = eng::AnimationCurve(std::move(keys), eng::CurveInterpolation::Linear);
    return c;
}

std::shared_ptr<eng::AnimationClip> Ramp(const std::string& name, eng::WrapMode wrap) {
    auto clip = MakeClip(name, 1.0f, wrap);
    // The linear keys make x ten times the clip time, so x = 3 means 0.3 seconds.
    clip->AddCurve(PropertyCurve(eng::TransformProperty::LocalPositionX, {{0, 0}, {1, 10}}));
    return clip;
}

}  // namespace animtest
