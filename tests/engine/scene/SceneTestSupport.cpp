/*
 * Gives each scene test a fresh engine, a record of what happened, and the components that the
 * tests and their content name. SetUp resets the engine and redirects the data folder and the log,
 * and TearDown puts them back. Components append lines to one shared journal, which tests query by
 * exact line, while logged problems are searched by part of a line. The descriptions tie strings
 * to fields and functions, and the registrations at the end make the types known by name.
 */
#include "SceneTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/Resources.h"

namespace scenetest {

std::vector<std::string>& Journal::Lines() {
    static std::vector<std::string> lines;
    return lines;
}
void Journal::Add(std::string line) { Lines().push_back(std::move(line)); }
// Matches the whole line and gives its first place, or -1 if it is absent. As -1 sorts before
// every real place, an order check says most when the earlier line is known to exist.
int Journal::IndexOf(const std::string& line) {
    const auto& l = Lines();
    const auto it = std::find(l.begin(), l.end(), line);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}
int Journal::Count(const std::string& line) {
    return static_cast<int>(std::count(Lines().begin(), Lines().end(), line));
}

std::string TestDataDir() { return (std::filesystem::path(GAME_TEST_SOURCE_DIR) / "data").string(); }

void SceneTest::SetUp() {
    eng::Engine::Reset();
    // Cleared after the reset, so lines that the reset itself may cause do not leak into the test.
    Journal::Lines().clear();
    previousDataDir = eng::DataDir();
    eng::SetDataDir(TestDataDir());
    eng::SetLogToStderr(false);
    // The sink holds `this`, so TearDown has to take it out before the fixture dies.
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        // Info lines are dropped; a test that expects no problems may still log them.
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
}

void SceneTest::TearDown() {
    eng::Engine::Reset();
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    eng::SetDataDir(previousDataDir);
}

bool SceneTest::Logged(const std::string& part) const {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void SceneTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) eng::Engine::Frame(dt);
}

std::string Probe::Name() const { return label.empty() ? gameObject()->name : label; }

void Probe::Awake() {
    Journal::Add(Name() + ".Awake");
    if (!peer) return;
    const Probe* other = peer->GetComponent<Probe>();
    // Names the peer's label only if it is already set, which tells whether fields and references
    // were filled before this Awake.
    Journal::Add(Name() + " sees " + (other && !other->label.empty() ? other->label : "nothing"));
}

ENG_DESCRIBE(Probe) {
    d.Field("label", &Probe::label);
    d.Field("peer", &Probe::peer);
}
ENG_DESCRIBE(Alpha) {}
ENG_DESCRIBE(Beta) {}
ENG_DESCRIBE(Gamma) {}

eng::Routine Receiver::CountTo(int n) {
    // The count lives in the component so that tests can follow it. With n = 3 it steps and waits
    // three times and ends on the resume after the third wait; with n = 0 it ends at once.
    for (routineSteps = 0; routineSteps < n;) {
        ++routineSteps;
        co_await eng::NextFrame();
    }
}

ENG_DESCRIBE(Receiver) {
    d.Message("OnInt", &Receiver::OnInt);
    d.Message("OnFloat", &Receiver::OnFloat);
    d.Message("OnBool", &Receiver::OnBool);
    d.Message("OnString", &Receiver::OnString);
    d.Message("OnVec", &Receiver::OnVec);
    d.Message("OnObject", &Receiver::OnObject);
    d.Message("OnTransform", &Receiver::OnTransform);
    d.Message("OnNothing", &Receiver::OnNothing);
    d.Routine("CountTo", &Receiver::CountTo);
}

ENG_DESCRIBE(Enemy) {
    d.Field("health", &Enemy::health);
    d.Message("ApplyDamage", &Enemy::ApplyDamage);
}
ENG_DESCRIBE(Zombie) {
    // Brings in what Enemy describes, so content can set "health" on a Zombie directly.
    d.Base<Enemy>();
    d.Field("hits", &Zombie::hits);
}

// These strings are the keys content must use; any other is reported as an unknown field.
// `undescribed` has to stay out, since the copy test relies on its absence.
ENG_DESCRIBE(Everything) {
    d.Field("b", &Everything::b);
    d.Field("i", &Everything::i);
    d.Field("f", &Everything::f);
    d.Field("s", &Everything::s);
    d.Field("v", &Everything::v);
    d.Field("q", &Everything::q);
    d.Field("color", &Everything::color);
    d.Field("mode", &Everything::mode);
    d.Field("object", &Everything::object);
    d.Field("point", &Everything::point);
    d.Field("receiver", &Everything::receiver);
    d.Field("asset", &Everything::asset);
    d.Field("prefab", &Everything::prefab);
    d.Field("ints", &Everything::ints);
    d.Field("objects", &Everything::objects);
    d.Field("prefabs", &Everything::prefabs);
}

// The content names these types, so they are registered up front, as each subsystem's list does.
const bool registered = [] {
    eng::RegisterComponent<Probe>();
    eng::RegisterComponent<Alpha>();
    eng::RegisterComponent<Beta>();
    eng::RegisterComponent<Gamma>();
    eng::RegisterComponent<Receiver>();
    eng::RegisterComponent<Enemy>();
    eng::RegisterComponent<Zombie>();
    eng::RegisterComponent<Everything>();
    return true;
}();

}  // namespace scenetest
