// The state-machine animator: default states, transitions on parameters, triggers and exit times,
// normalised time, cross-fades, blends, layer weights, clip events, and refused controllers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace {

using animtest::AnimTest;
using animtest::Kick;
using eng::Animator;
using eng::AnimatorController;

// The setters and getters take this hash or the name itself, and both reach the same parameter.
// The tests mix the two forms on purpose of covering both.
const int kState = Animator::StringToHash("iBLState");

// Body carries the Animator and Arm is its child, so clips can pose both. Each has its own Kick,
// which lets a test tell a value driven on the arm from one driven on the body.
struct Soldier {
    eng::GameObject* body;
    eng::GameObject* arm;
    Kick* kick;  // on the body: receives the clips' events
    Kick* armKick;
    Animator* animator;

    float X() const { return body->transform()->localPosition.x; }
    float Y() const { return body->transform()->localPosition.y; }
    // Asks for the current state, which stays the source of a cross-fade until the fade has ended.
    // A state being faded to is found through GetNextAnimatorStateInfo instead.
    bool In(const char* fullName, int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(fullName);
    }
    // Counts in plays of the state, not in seconds: 0.5 is halfway through, whatever the state's
    // length and speed.
    float Time(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }
};

// Attaches the controller last, when Body, Arm and their components exist. No frame is run, so a
// test can look at the state the animator starts in.
Soldier MakeSoldier(const std::string& controller = "anim/soldier.controller.json") {
    Soldier s{};
    s.body = eng::GameObject::Create("Body");
    s.arm = eng::GameObject::Create("Arm");
    s.arm->transform()->SetParent(s.body->transform(), false);
    s.kick = s.body->AddComponent<Kick>();
    s.armKick = s.arm->AddComponent<Kick>();
    s.animator = s.body->AddComponent<Animator>();
    s.animator->SetController(AnimatorController::Load(controller));
    return s;
}

TEST_F(AnimTest, AnimatorStartsInTheDefaultStateAndItsNormalisedTimeKeepsGrowing) {
    Soldier s = MakeSoldier();
    ASSERT_TRUE(s.animator->hasController());
    // "idle" is not the first state listed: the named default wins.
    EXPECT_TRUE(s.In("Base Layer.idle"));
    EXPECT_FALSE(s.In("idle"));  // names are full names
    EXPECT_FALSE(s.In("Base Layer.walk"));
    EXPECT_TRUE(s.In("New Layer.aim", 1));
    EXPECT_FLOAT_EQ(s.Time(), 0);

    Frames(5);
    EXPECT_NEAR(s.Time(), 0.5, 1e-4);
    EXPECT_NEAR(s.X(), 1, 1e-5);  // posed by the idle clip
    Frames(10);
    EXPECT_NEAR(s.Time(), 1.5, 1e-4);  // past one loop it goes on, it does not wrap
    const eng::AnimatorStateInfo info = s.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1);
}

TEST_F(AnimTest, AnimatorIntegerCodesMoveTheBaseLayerAndAnyStateDoesNotRestartItsTarget) {
    Soldier s = MakeSoldier();
    // Walk animates the arm's x but not its y. Giving y a value other than 0 makes it visible if
    // the animator were to reset what the clip leaves out.
    s.arm->transform()->localPosition = {0, 1, 0};
    Frames(1);
    s.animator->SetInteger(kState, 1);
    // One frame is enough to both take the transition and pose the new state. There is no fade on
    // this one, so x is walk's full 2 at once.
    Frames(1);
    EXPECT_TRUE(s.In("Base Layer.walk"));
    EXPECT_NEAR(s.X(), 2, 1e-5);
    const glm::vec3 turned = s.arm->transform()->localEulerAngles();
    EXPECT_NEAR(turned.x, 10, 1e-3);
    EXPECT_NEAR(turned.y, 20, 1e-3);
    EXPECT_NEAR(turned.z, 30, 1e-3);
    EXPECT_NEAR(s.arm->transform()->localPosition.x, 0.5, 1e-6);
    EXPECT_NEAR(s.arm->transform()->localPosition.y, 1, 1e-6);  // what no clip animates stays

    // The code stays 1: being in walk already, the any-state transition must not start it over.
    Frames(4);
    // Walk was entered in an earlier frame with time 0, and four frames have followed. If the
    // any-state transition fired again on each of them, the time would be stuck at 0.
    EXPECT_NEAR(s.Time(), 0.4, 1e-4);

    s.animator->SetInteger("iBLState", 2);
    // The frame that enters a state leaves its time at 0, so three frames add up to 0.2 and not
    // 0.3. The other timings in these tests count the same way.
    Frames(3);  // entered in the first of them
    EXPECT_TRUE(s.In("Base Layer.reload"));
    EXPECT_NEAR(s.Time(), 0.2, 1e-4);
    // Reading 2 after the transition sets integers apart from triggers: a caller that wants to
    // leave the state for good has to change the code itself.
    EXPECT_EQ(s.animator->GetInteger(kState), 2);  // parameters are not consumed
}

TEST_F(AnimTest, AnimatorConditionModesCompareStrictlyAndBoolsBothWays) {
    // One row sets one parameter on a fresh soldier. The rows that expect "start" also rely on the
    // defaults of the other parameters firing nothing.
    struct Case {
        const char* parameter;
        float value;        // ints and bools take it converted
        const char* state;  // where it leads, or "start" when nothing may fire
    };
    // The pairs sit on either side of a limit. A value equal to the limit does not pass: 2 stays
    // in start for iGt while 3 leaves, and 0.5 stays for fGt while 0.6 leaves.
    const Case cases[] = {
        {"iEq", 5, "eq"},     {"iEq", 4, "start"},    {"iNe", 1, "ne"},      {"iNe", 0, "start"},
        {"iGt", 3, "gt"},     {"iGt", 2, "start"},    {"iLt", -1, "lt"},     {"iLt", 0, "start"},
        {"fGt", 0.6f, "fgt"}, {"fGt", 0.5f, "start"}, {"fLt", -0.6f, "flt"}, {"fLt", -0.5f, "start"},
        {"bOn", 1, "on"},     {"bOff", 0, "off"},     {"bOff", 1, "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " = " + std::to_string(c.value));
        Soldier s = MakeSoldier("anim/conditions.controller.json");
        // The first letter of the parameter's name picks the setter. A new row therefore has to
        // follow the i, f, b naming, or it falls through to SetBool.
        switch (c.parameter[0]) {
            case 'i':
                s.animator->SetInteger(c.parameter, static_cast<int>(c.value));
                break;
            case 'f':
                s.animator->SetFloat(c.parameter, c.value);
                break;
            default:
                s.animator->SetBool(c.parameter, c.value != 0);
                break;
        }
        Frames(1);
        EXPECT_TRUE(s.In(("Base Layer." + std::string(c.state)).c_str()));
        // Removes this soldier and runs a frame before the next one is made. The engine is not
        // reset in this loop, and the logged problems are looked at once, after the last case.
        eng::Destroy(s.body);
        Frames(1);
    }
    // The streamed part is evaluated just when the expectation fails, that is when problems has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AnimTest, AnimatorTriggerFiresOnceAndIsConsumed) {
    Soldier s = MakeSoldier();
    const int hit = Animator::StringToHash("tHit");
    s.animator->SetTrigger(hit);
    // A pending trigger reads as true through GetBool. The transition that uses it sets it back,
    // which is what the second GetBool below checks.
    EXPECT_TRUE(s.animator->GetBool(hit));
    Frames(1);
    EXPECT_TRUE(s.In("Base Layer.hit"));
    EXPECT_FALSE(s.animator->GetBool(hit));
    EXPECT_NEAR(s.X(), 3, 1e-5);

    Frames(6);  // the half-second hit plays out, then idle by its exit time, and stays there
    EXPECT_TRUE(s.In("Base Layer.idle"));
    // Five more frames in idle would show a trigger that had not really been consumed, as it would
    // send the layer into hit again.
    Frames(5);
    EXPECT_TRUE(s.In("Base Layer.idle"));

    s.animator->SetTrigger("tHit");
    // Set and reset fall between two frames, so no update sees the trigger and nothing may start
    // from it.
    s.animator->ResetTrigger("tHit");
    Frames(1);
    EXPECT_TRUE(s.In("Base Layer.idle"));

    // Set while a cross-fade runs (no transition starts then), it waits for the fade to end.
    s.animator->SetInteger(kState, 1);
    Frames(1);
    // Code 0 leads from walk back to idle through a half-second fade. The trigger is set in the
    // middle of it, after the assertion that the fade is really running.
    s.animator->SetInteger(kState, 0);
    Frames(1);
    ASSERT_TRUE(s.animator->IsInTransition(0));
    s.animator->SetTrigger(hit);
    // These five frames finish the fade. The trigger is still pending at that point, because
    // transitions are looked at again from the next frame on; dropping it during the fade would
    // lose the hit.
    Frames(5);
    EXPECT_TRUE(s.In("Base Layer.idle"));
    EXPECT_TRUE(s.animator->GetBool(hit));
    Frames(1);
    EXPECT_TRUE(s.In("Base Layer.hit"));
}

TEST_F(AnimTest, AnimatorExitTimeLeavesAPlayedOutStateAndTheSourceShowsDuringTheFade) {
    Soldier s = MakeSoldier();
    s.animator->SetInteger(kState, 2);
    Frames(1);
    // Takes the request back once reload has begun. Left at 2, the code would send the layer from
    // idle straight into reload again.
    s.animator->SetInteger(kState, -1);
    Frames(9);
    EXPECT_TRUE(s.In("Base Layer.reload"));
    EXPECT_FALSE(s.animator->IsInTransition(0));
    // Nine frames after entry the time is 0.9, so x is 9 of 10 and the arm has turned 81 of 90
    // degrees.
    EXPECT_NEAR(s.X(), 9, 1e-4);
    EXPECT_NEAR(s.arm->transform()->localEulerAngles().x, 81, 1e-2);

    Frames(1);  // normalised time 1: the fade to idle starts; reload stays current while it runs
    EXPECT_TRUE(s.animator->IsInTransition(0));
    EXPECT_TRUE(s.In("Base Layer.reload"));
    EXPECT_GE(s.Time(), 1.0f);
    EXPECT_TRUE(s.animator->GetNextAnimatorStateInfo(0).IsName("Base Layer.idle"));
    Frames(1);  // half-way: a non-looping state holds its end (10) against idle's 1
    EXPECT_NEAR(s.X(), 5.5, 1e-3);
    // The fade lasts 0.2 s: it starts in one frame, is half done in the next and ends in this one.
    // Idle then becomes the current state, and there is no next state to report.
    Frames(1);
    EXPECT_FALSE(s.animator->IsInTransition(0));
    EXPECT_TRUE(s.In("Base Layer.idle"));
    EXPECT_FALSE(s.animator->GetNextAnimatorStateInfo(0).valid);
}

TEST_F(AnimTest, AnimatorExitTimeBelowOneWaitsForThatPointOfALoop) {
    Soldier s = MakeSoldier();
    s.animator->SetInteger(kState, 3);  // patrol: a one-second loop at speed 2
    Frames(1);
    s.animator->SetInteger(kState, -1);
    // At speed 2 a frame adds 0.2 to the normalised time, so four frames after entry give 0.8.
    Frames(4);
    EXPECT_NEAR(s.Time(), 0.8, 1e-4);
    s.animator->SetBool("bStop", true);  // 0.5 of this loop has gone by: wait for the next loop's
    Frames(3);
    EXPECT_TRUE(s.In("Base Layer.patrol"));
    EXPECT_NEAR(s.Time(), 1.4, 1e-4);
    // This frame goes from 1.4 to 1.6 and so crosses 1.5, the exit point in the second loop.
    // Comparing the growing time with 0.5 directly would have left the state as soon as bStop was
    // set.
    Frames(1);
    EXPECT_TRUE(s.In("Base Layer.idle"));
}

TEST_F(AnimTest, AnimatorReloadReadAsTheDriversReadItIsSeenPlayedOutExactlyOnce) {
    // A driver's loop: ask for reload while not in it, and report once its clip has played.
    Soldier s = MakeSoldier();
    bool started = false;
    int reports = 0;
    // Forty frames are 4 s, far more than one reload with its fade needs, so a second request or a
    // second report would have time to show up.
    for (int frame = 0; frame < 40; ++frame) {
        const eng::AnimatorStateInfo info = s.animator->GetCurrentAnimatorStateInfo(0);
        if (info.IsName("Base Layer.reload")) {
            // Reload stays the current state while it fades to idle, so a time of 1 or more is
            // seen in more than one frame. Clearing started at the first of them keeps the count
            // at one.
            if (started && info.normalizedTime >= 1) {
                started = false;
                ++reports;
            }
            // Withdrawn on the first sight of reload. The clip still plays to its end, because
            // leaving depends on its exit time and not on the code.
            s.animator->SetInteger(kState, -1);
        } else if (reports == 0) {
            s.animator->SetInteger(kState, 2);
            started = true;
        }
        Frames(1);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(s.In("Base Layer.idle"));
}

TEST_F(AnimTest, AnimatorCrossFadeBlendsSourceAndTarget) {
    Soldier s = MakeSoldier();
    s.animator->SetInteger(kState, 1);
    Frames(2);
    s.animator->SetInteger(kState, 0);  // walk (x 2) to idle (x 1) over 0.5 s
    Frames(1);
    EXPECT_TRUE(s.animator->IsInTransition(0));
    EXPECT_NEAR(s.X(), 2, 1e-5);  // the fade starts this frame
    Frames(2);
    // Two frames into the fade are 0.2 of 0.5 s, a share of 0.4 for idle: 2 * 0.6 + 1 * 0.4 = 1.6.
    EXPECT_NEAR(s.X(), 1.6, 1e-4);
    Frames(3);
    EXPECT_NEAR(s.X(), 1, 1e-5);
    EXPECT_TRUE(s.In("Base Layer.idle"));
}

TEST_F(AnimTest, AnimatorBlendStateMixesItsMotionsByItsParameter) {
    Soldier s = MakeSoldier();
    s.animator->SetInteger(kState, 6);
    // Set before the frame that enters the state, so the very first pose already uses this mix:
    // 0.75 * 4 + 0.25 * 6 = 4.5.
    s.animator->SetFloat("fShoot", 0.25f);
    Frames(1);
    ASSERT_TRUE(s.In("Base Layer.shoot"));
    EXPECT_NEAR(s.X(), 4.5, 1e-4);  // three quarters of 4, a quarter of 6
    EXPECT_FLOAT_EQ(s.animator->GetCurrentAnimatorStateInfo(0).length, 1.25f);
    // The parameter is held within the range of the thresholds. Carrying the line on would give 4
    // + 3 * 2 = 10 here, and 2 for the value -1 below.
    s.animator->SetFloat("fShoot", 3);  // beyond the last threshold: the last motion alone
    Frames(1);
    EXPECT_NEAR(s.X(), 6, 1e-4);
    s.animator->SetFloat("fShoot", -1);
    Frames(1);
    EXPECT_NEAR(s.X(), 4, 1e-4);
}

TEST_F(AnimTest, AnimatorLayerWeightBlendsTheUpperLayerOverTheBase) {
    Soldier s = MakeSoldier();
    // Layer 1 is in its aim state from the start but has weight 0, so its clip must not touch the
    // body's y or the arm's pitch.
    EXPECT_FLOAT_EQ(s.animator->GetLayerWeight(1), 0);
    Frames(1);
    EXPECT_NEAR(s.Y(), 0, 1e-5);
    EXPECT_FLOAT_EQ(s.armKick->pitch, 0);  // a layer of weight 0 writes nothing

    s.animator->SetLayerWeight(1, 0.5f);
    Frames(1);
    // The base pose has y 0 and layer 1 drives it to 10, so a weight of one half gives 5.
    EXPECT_NEAR(s.Y(), 5, 1e-4);
    EXPECT_NEAR(s.X(), 1, 1e-5);       // what layer 1 does not animate stays the base layer's
    s.animator->SetLayerWeight(1, 7);  // clamped
    EXPECT_FLOAT_EQ(s.animator->GetLayerWeight(1), 1);
    Frames(1);
    EXPECT_NEAR(s.Y(), 10, 1e-4);
    EXPECT_NEAR(s.armKick->pitch, 8, 1e-4);

    // An index past the last layer is reported by the setter and otherwise ignored: it adds no
    // layer, the weight reads as 0 and the state info matches no name.
    s.animator->SetLayerWeight(5, 1);
    EXPECT_FLOAT_EQ(s.animator->GetLayerWeight(5), 0);
    EXPECT_FALSE(s.animator->GetCurrentAnimatorStateInfo(5).IsName("Base Layer.idle"));
    EXPECT_EQ(CountLogged("SetLayerWeight: no layer 5 (it has 2)"), 1);
}

TEST_F(AnimTest, AnimatorFiresTheEventsOfTheClipsItPlays) {
    Soldier s = MakeSoldier();
    s.animator->SetInteger(kState, 2);
    // The first frame enters reload, so the playhead is at 0.3 after four and at 0.5 after six.
    // The event lies between those two points.
    Frames(4);
    EXPECT_TRUE(s.kick->calls.empty());
    Frames(2);
    EXPECT_EQ(s.kick->calls, (std::vector<std::string>{"Count 7"}));
    // The code is still 2, so reload can begin again once its fade to idle is over. Ten more
    // frames end before a second play gets as far as the event, which is why one call is expected.
    Frames(10);
    EXPECT_EQ(s.kick->calls.size(), 1u);
}

TEST_F(AnimTest, AnimatorReportsUnknownAndMistypedParametersOnce) {
    Soldier s = MakeSoldier();
    // The same two wrong calls are made in three frames, so a report for each call or each frame
    // would give a count of 3.
    for (int i = 0; i < 3; ++i) {
        s.animator->SetInteger(12345, 1);
        // The name exists but belongs to an integer. The value must not be converted and stored: a
        // 1 would send the layer to walk, and the last check still expects idle.
        s.animator->SetFloat("iBLState", 1.0f);
        Frames(1);
    }
    EXPECT_EQ(CountLogged("SetInteger: no parameter with id 12345"), 1);
    EXPECT_EQ(CountLogged("SetFloat: parameter \"iBLState\" is of type int, not float"), 1);
    EXPECT_EQ(s.animator->GetInteger(kState), -1);  // untouched by the mistyped call
    // Reading an unknown id gives 0, not an error, so a caller cannot tell it from a real
    // parameter that is 0.
    EXPECT_EQ(s.animator->GetInteger(12345), 0);
    EXPECT_TRUE(s.In("Base Layer.idle"));
}

TEST_F(AnimTest, AnimatorControllerContentIsCheckedAndBadFilesAreRefused) {
    // A complete and valid layers member without the outer braces. Rows put their own member
    // beside it, so the fault under test is the one thing wrong with the file.
    const std::string layer =
        R"("layers": [{"name": "Base Layer", "states": [{"name": "idle", "clip": "anim/idle.json"}]}])";
    // Wraps the given transitions in a valid controller with the two states idle and run. The
    // parameters default to none, which suits the rows that fail before any condition is read.
    auto with = [&](const std::string& transitions, const std::string& parameters = "[]") {
        return R"({"parameters": )" + parameters +
               R"(, "layers": [{"name": "Base Layer", "states": [{"name": "idle", "clip": "anim/idle.json"},
                  {"name": "run", "clip": "anim/walk.json"}], "transitions": )" +
               transitions + "}]}";
    };
    // One parameter of each number type, because which modes and values a condition accepts
    // depends on the type: equals is fine for i and refused for f.
    const std::string intP = R"([{"name": "i", "type": "int"}, {"name": "f", "type": "float"}])";
    // The message has to appear somewhere in an error, so rows may leave out the file name or the
    // start of the path. The first text is 12 characters long, hence column 13, just past its end.
    // 7E777700 is well-formed but too large for a double, so it gives a read error and no syntax
    // position.
    const struct {
        std::string json;
        const char* message;
    } bad[] = {
        {"{\"layers\": [", "bad.json: not valid JSON at line 1, column 13"},
        {"[]", "bad.json: expected a JSON object, found []"},
        {R"({"layers": 7E777700})", "bad.json: cannot read the controller: "},
        {"{}", "bad.json: layers: missing (expected an array of at least one layer)"},
        {R"({"layers": []})", "layers: expected an array of at least one layer, found []"},
        {"{" + layer + R"(, "params": []})", "bad.json: params: unknown member"},
        {R"({"parameters": [{"name": "x", "type": "double"}], )" + layer + "}",
         "parameters[0].type: unknown type \"double\" (expected int, float, bool or trigger)"},
        {R"({"parameters": [{"name": "x", "type": "int"}, {"name": "x", "type": "float"}], )" + layer + "}",
         "parameters[1].name: parameter \"x\" is declared twice"},
        {R"({"parameters": [{"name": "x", "type": "int", "default": 1.5}], )" + layer + "}",
         "parameters[0].default: expected a whole number, found 1.5"},
        {R"({"parameters": [{"name": "t", "type": "trigger", "default": true}], )" + layer + "}",
         "parameters[0].default: a trigger has no default"},
        {R"({"layers": [{"name": "Base Layer", "weight": 2, "states": [{"name": "a", "clip": "anim/idle.json"}]}]})",
         "layers[0].weight: expected a number from 0 to 1, found 2"},
        {R"({"layers": [{"name": "Base Layer", "states": []}]})",
         "layers[0].states: expected an array of at least one state, found []"},
        {R"({"layers": [{"name": "L", "states": [{"name": "a", "clip": "anim/nope.json"}]}]})",
         "layers[0].states[0].clip: \"anim/nope.json\" is not a loadable clip"},
        {R"({"layers": [{"name": "L", "states": [{"name": "a"}]}]})",
         "layers[0].states[0]: has no motion (expected \"clip\" or \"blend\")"},
        {R"({"layers": [{"name": "L", "states": [{"name": "a", "clip": "anim/idle.json", "speed": -1}]}]})",
         "layers[0].states[0].speed: expected a number of at least 0, found -1"},
        {R"({"layers": [{"name": "L", "states": [{"name": "a", "clip": "anim/idle.json"},
             {"name": "a", "clip": "anim/walk.json"}]}]})",
         "layers[0].states[1].name: state \"a\" is declared twice in layer \"L\""},
        {R"({"layers": [{"name": "L", "defaultState": "run", "states": [{"name": "a", "clip": "anim/idle.json"}]}]})",
         "layers[0].defaultState: no state \"run\" in layer \"L\""},
        {R"({"parameters": [{"name": "i", "type": "int"}], "layers": [{"name": "L", "states": [{"name": "a",
             "blend": {"parameter": "i", "motions": [{"threshold": 0, "clip": "anim/idle.json"}]}}]}]})",
         "layers[0].states[0].blend.parameter: \"i\" is not a float parameter"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "layers": [{"name": "L", "states": [{"name": "a",
             "blend": {"parameter": "f", "motions": [{"threshold": 1, "clip": "anim/idle.json"},
             {"threshold": 1, "clip": "anim/walk.json"}]}}]}]})",
         "blend.motions[1].threshold: threshold 1 is not above the previous motion's"},
        {with(R"([{"from": "idle", "to": "walk", "hasExitTime": true}])"),
         "layers[0].transitions[0].to: no state \"walk\" in layer \"Base Layer\""},
        {with(R"([{"from": "anywhere", "to": "run", "hasExitTime": true}])"),
         "transitions[0].from: no state \"anywhere\" in layer \"Base Layer\" (expected a state name or "
         "\"any\")"},
        {with(R"([{"from": "idle", "to": "run"}])"),
         "transitions[0]: has no condition and no exit time (expected at least one of them)"},
        {with(
             R"([{"from": "idle", "to": "run", "conditions": [{"parameter": "g", "mode": "less", "value": 1}]}])",
             intP),
         "transitions[0].conditions[0].parameter: unknown parameter \"g\""},
        {with(
             R"([{"from": "idle", "to": "run", "conditions": [{"parameter": "f", "mode": "equals", "value": 1}]}])",
             intP),
         "conditions[0].mode: mode \"equals\" does not apply to float parameter \"f\" (expected greater or "
         "less)"},
        {with(R"([{"from": "idle", "to": "run", "conditions": [{"parameter": "i", "mode": "equals"}]}])",
              intP),
         "conditions[0].value: expected a whole number, found none"},
        {with(R"([{"from": "idle", "to": "run", "hasExitTime": true, "canTransitionToSelf": true}])"),
         "transitions[0].canTransitionToSelf: only a transition from \"any\" can be set to reach itself"},
        {with(R"([{"from": "idle", "to": "run", "hasExitTime": true, "duration": -0.1}])"),
         "transitions[0].duration: expected a number of at least 0, found -0.1"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        // Made anew for each row, so an error left over from an earlier row cannot satisfy this
        // one.
        std::vector<std::string> errors;
        EXPECT_EQ(AnimatorController::Parse(c.json, "bad.json", &errors), nullptr);
        // Searches the whole list, since the parser may report more than one error and the
        // expected one need not come first.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.message) != std::string::npos;
        });
        // Unlike the other checks that print front(), this one can fail with an empty list, so the
        // message has to test for that first.
        EXPECT_TRUE(found) << (errors.empty() ? std::string("no errors") : errors.front());
    }
    // The fixture the other tests use passes the same checks.
    std::vector<std::string> errors;
    // Shows that the text built by with() is sound in itself, so the refusals above come from what
    // each row put into it. It also covers "any" as a source and notequals on an integer.
    EXPECT_NE(
        AnimatorController::Parse(with(R"([{"from": "any", "to": "run", "conditions": [{"parameter": "i",
                                                 "mode": "notequals", "value": 1}]}])",
                                       intP),
                                  "good.json", &errors),
        nullptr);
    EXPECT_TRUE(errors.empty());
}

// Takes a path relative to the data directory and reads the file whole; one that cannot be opened
// gives an empty string. It lives in the unnamed namespace, so the function of the same name in
// the clip player's tests does not clash with it.
std::string ReadData(const std::string& path) {
    std::ifstream in(std::filesystem::path(eng::DataDir()) / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(AnimTest, AnimatorContentNamesItsControllerAndARefusedOneLeavesItInNoState) {
    // Both registrations have to come before LoadText, which creates the Animator and Kick
    // components that the scene text names.
    eng::RegisterAnim();
    eng::RegisterComponent<Kick>();
    const auto result = eng::SceneLoader::LoadText(ReadData("scenes/soldiers.json"), "scenes/soldiers.json");
    ASSERT_TRUE(result.ok);
    eng::GameObject* soldier = eng::GameObject::Find("Soldier");
    eng::GameObject* broken = eng::GameObject::Find("Broken");
    ASSERT_TRUE(soldier && broken);

    auto* good = soldier->GetComponent<Animator>();
    EXPECT_TRUE(good->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.idle"));
    // The arm's pitch is driven by layer 1, so that layer needs its full weight for the 8 to
    // arrive unmixed.
    good->SetLayerWeight(1, 1);
    Frames(1);
    EXPECT_NEAR(soldier->transform()->Find("Arm")->gameObject()->GetComponent<Kick>()->pitch, 8, 1e-4);

    // A copy runs its own state machine.
    eng::GameObject* copy = eng::Instantiate(soldier);
    // Sets the code on the copy alone. The original must still be in idle after the same frame,
    // which fails if the two share parameters or state.
    copy->GetComponent<Animator>()->SetInteger(kState, 1);
    Frames(1);
    EXPECT_TRUE(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.walk"));
    EXPECT_TRUE(good->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.idle"));

    // The refusal is reported twice with different content: the parser names the exact place in
    // the file, and the Animator names the object that is left without a controller.
    auto* none = broken->GetComponent<Animator>();
    EXPECT_TRUE(
        Logged("anim/broken.controller.json: layers[0].states[0].clip: \"anim/missing.json\" is not a "
               "loadable clip"));
    EXPECT_TRUE(
        Logged("Animator on \"Broken\": controller \"anim/broken.controller.json\" is missing or refused"));
    EXPECT_FALSE(none->hasController());
    EXPECT_EQ(none->layerCount(), 0);
    // Two ignored calls, one report. The calls return normally, so a script that drives this
    // animator keeps running.
    none->SetInteger(kState, 2);
    none->SetInteger(kState, 3);
    Frames(2);
    // With no layer to look at, the result is still a usable value: valid is false, no name
    // matches and the time is 0. Code that waits for a normalised time of 1 would therefore wait
    // on, so valid is worth checking first.
    const eng::AnimatorStateInfo info = none->GetCurrentAnimatorStateInfo(0);
    EXPECT_FALSE(info.valid);
    EXPECT_FALSE(info.IsName("Base Layer.idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    EXPECT_EQ(CountLogged("Animator on \"Broken\": no controller; parameters are ignored"), 1);
}

}  // namespace
