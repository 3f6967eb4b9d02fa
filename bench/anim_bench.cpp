// Clip player costs: a frame of many objects each playing a looping clip of smooth curves, with
// a cross-fade running on every object, as a mission's enemies and weapon models do; and reading a
// clip file. State-machine animator costs: a frame of many humanoids of ten parts, each steered by
// integer codes as the terrorists' drivers steer theirs, with an upper-body layer blended over.

#include <benchmark/benchmark.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

// Each curve swings 0, `phase`, 0, -`phase`, 0 over one second: `phase` is the size of the swing,
// not a shift in time. First and last keys are equal, so the loop closes without a jump.
std::shared_ptr<eng::AnimationClip> WalkClip(const std::string& name, float phase) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f, eng::WrapMode::Loop);
    const eng::TransformProperty properties[] = {
        eng::TransformProperty::LocalPositionX, eng::TransformProperty::LocalPositionY,
        eng::TransformProperty::LocalPositionZ, eng::TransformProperty::LocalEulerX,
        eng::TransformProperty::LocalEulerY,    eng::TransformProperty::LocalEulerZ};
    for (const auto p : properties) {
        eng::ClipCurve c;
        c.path = "Arm";
        c.property = p;
        c.curve = eng::AnimationCurve({{0, 0}, {0.25f, phase}, {0.5f, 0}, {0.75f, -phase}, {1, 0}},
                                      eng::CurveInterpolation::Smooth);
        clip->AddCurve(std::move(c));
    }
    clip->AddEvent({0.5f, "Step", {}});
    return clip;
}

// The scene is built once, outside the timed loop; an iteration is one engine frame of 1/60 s,
// plus the cross-fade calls when they fall due.
void BM_AnimatedObjectsFrame(benchmark::State& state) {
    eng::SetLogEnabled(false);  // the step events have no receiver here
    eng::Engine::Reset();
    const auto walk = WalkClip("walk", 1.0f);
    const auto run = WalkClip("run", 2.0f);
    std::vector<eng::Animation*> players;
    for (int i = 0; i < state.range(0); ++i) {
        eng::GameObject* body = eng::GameObject::Create("Body");
        // The child must be called "Arm", the path that the curves of WalkClip name.
        eng::GameObject::Create("Arm")->transform()->SetParent(body->transform(), false);
        auto* animation = body->AddComponent<eng::Animation>();
        animation->AddClip(walk);
        animation->AddClip(run);
        animation->Play("walk");
        players.push_back(animation);
    }
    int frame = 0;
    for (auto _ : state) {
        // A 0.25 s fade starts every half second, so about half of the frames blend two clips.
        // Frame 30 fades to "run", frame 60 back to "walk".
        if (++frame % 30 == 0)
            for (eng::Animation* a : players) a->CrossFade(frame % 60 == 0 ? "walk" : "run", 0.25f);
        eng::Engine::Frame(1.0 / 60.0);
    }
    // Counts one item per object and frame, so the rates of the 20 and 200 object runs can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::Reset();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_AnimatedObjectsFrame)->Arg(20)->Arg(200);

// Parses from memory, so no disk access is timed. The text holds 8 curves of 41 keys, 328 in all,
// spaced 0.05 s apart to fill the clip's 2 s.
void BM_ParseClip(benchmark::State& state) {
    std::string json = R"({"name": "Reload", "length": 2, "curves": [)";
    for (int c = 0; c < 8; ++c) {
        // The comma goes before every element but the first, as JSON allows none after the last.
        json += std::string(c ? "," : "") + R"({"path": "Mag", "property": "localPosition.y", "keys": [)";
        for (int k = 0; k <= 40; ++k) json += (k ? "," : "") + ("[" + std::to_string(k * 0.05) + ", 0.5]");
        json += "]}";
    }
    json += R"(], "events": [{"time": 1, "function": "ClipSound"}]})";
    for (auto _ : state) benchmark::DoNotOptimize(eng::AnimationClip::Parse(json, "Reload.json"));
}
BENCHMARK(BM_ParseClip);

// Shared by the clips, which build their curve paths from these names, and by Humanoid(), which
// names its objects after them; the two have to agree.
const char* const kParts[] = {"Hips", "Spine",    "Chest",    "Head", "ArmL",
                              "ArmR", "ForearmL", "ForearmR", "LegL", "LegR"};

/// A looping clip turning every part of the humanoid (three euler curves each) by up to `swing`
/// degrees; the upper-body clip turns the arms only.
std::shared_ptr<const eng::AnimationClip> HumanoidClip(const std::string& name, float swing, bool armsOnly) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f, eng::WrapMode::Loop);
    for (const char* part : kParts) {
        // "rm" is found in both "Arm" and "Forearm" whatever the case of the A, and in no other
        // part. That leaves 4 parts x 3 = 12 curves instead of 30.
        if (armsOnly && std::string(part).find("rm") == std::string::npos) continue;
        for (const auto p : {eng::TransformProperty::LocalEulerX, eng::TransformProperty::LocalEulerY,
                             eng::TransformProperty::LocalEulerZ}) {
            eng::ClipCurve c;
            // All parts are direct children of the hips, as Humanoid() builds them, so even a
            // forearm's path is "Hips/ForearmL". The hips themselves have no prefix.
            c.path = std::string("Hips/") + part;
            if (std::string(part) == "Hips") c.path = "Hips";
            c.property = p;
            c.curve = eng::AnimationCurve({{0, 0}, {0.25f, swing}, {0.5f, 0}, {0.75f, -swing}, {1, 0}},
                                          eng::CurveInterpolation::Smooth);
            clip->AddCurve(std::move(c));
        }
    }
    clip->AddEvent({0.5f, "Step", {}});
    return clip;
}

/// A terrorist-like controller: base states keyed on "iBLState" by any-state transitions, and an
/// upper-body shoot layer.
std::shared_ptr<const eng::AnimatorController> HumanoidController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->file = "humanoid.controller.json";
    eng::AnimatorParameter code;
    code.name = "iBLState";
    code.id = eng::Animator::StringToHash(code.name);
    code.type = eng::AnimatorParameterType::Int;
    // No transition below tests for -1, so nothing is requested until a driver writes a code.
    code.defaultInt = -1;
    c->parameters.push_back(code);
    eng::AnimatorLayerDef base;
    base.name = "Base Layer";
    const char* names[] = {"run", "walk", "reload", "crouch", "die", "idle", "shoot"};
    // The index `i` is at once the state's position, the transition's target and the code that
    // asks for it, so the order of `names` fixes the meaning of the codes.
    for (int i = 0; i < 7; ++i) {
        eng::AnimatorStateDef s;
        s.name = names[i];
        s.fullName = base.name + "." + s.name;
        s.fullPathHash = eng::Animator::StringToHash(s.fullName);
        s.shortNameHash = eng::Animator::StringToHash(s.name);
        // Swings run from 10 degrees for "run" to 40 for "shoot", so a blend between two states
        // mixes different values.
        s.motions.push_back({HumanoidClip(s.name, 10.0f + 5.0f * static_cast<float>(i), false), 0.0f});
        s.loop = true;
        base.states.push_back(std::move(s));
        eng::AnimatorTransition t;
        t.to = i;
        t.duration = 0.2f;
        // The leading 0 refers to "iBLState", the only parameter pushed above.
        t.conditions.push_back({0, eng::ConditionMode::Equals, 0.0f, i});
        base.transitions.push_back(t);
    }
    // Index 5 is "idle" in `names`.
    base.defaultState = 5;
    c->layers.push_back(std::move(base));
    eng::AnimatorLayerDef upper;
    upper.name = "New Layer";
    upper.defaultWeight = 1.0f;
    eng::AnimatorStateDef shoot;
    shoot.name = "shoot";
    shoot.fullName = "New Layer.shoot";
    shoot.fullPathHash = eng::Animator::StringToHash(shoot.fullName);
    // Arms only, so the layer leaves the hips, spine, head and legs to the base layer.
    shoot.motions.push_back({HumanoidClip("upper", 30.0f, true), 0.0f});
    shoot.loop = true;
    upper.states.push_back(std::move(shoot));
    c->layers.push_back(std::move(upper));
    return c;
}

eng::GameObject* Humanoid() {
    eng::GameObject* body = eng::GameObject::Create("Terrorist");
    eng::GameObject* hips = eng::GameObject::Create("Hips");
    hips->transform()->SetParent(body->transform(), false);
    for (const char* part : kParts)
        if (std::string(part) != "Hips")
            eng::GameObject::Create(part)->transform()->SetParent(hips->transform(), false);
    return body;
}

void BM_AnimatorHumanoidsFrame(benchmark::State& state) {
    eng::SetLogEnabled(false);  // the step events have no receiver here
    eng::Engine::Reset();
    const auto controller = HumanoidController();
    std::vector<eng::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto* animator = Humanoid()->AddComponent<eng::Animator>();
        animator->SetController(controller);
        // Layer 1 is "New Layer". Odd humanoids get it at full weight and even ones at zero, so
        // both cases are in the same frame.
        animator->SetLayerWeight(1, (i % 2) ? 1.0f : 0.0f);
        animators.push_back(animator);
    }
    // Hashed once here, so that the timed loop does not pay for looking the parameter up by name.
    const int code = eng::Animator::StringToHash("iBLState");
    // Must list the states in the order of `names` in HumanoidController, since `wanted` serves
    // both as an index here and as the code written.
    const char* full[] = {"Base Layer.run", "Base Layer.walk", "Base Layer.reload", "Base Layer.crouch",
                          "Base Layer.die", "Base Layer.idle", "Base Layer.shoot"};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Each animator asks for another state every second, and writes -1 once it is there.
        for (size_t i = 0; i < animators.size(); ++i) {
            // The integer division steps once every 60 frames, and adding `i` spreads the
            // animators over the states: animator 3 at frame 150 wants (3 + 2) % 7 = 5, "idle".
            const int wanted = static_cast<int>((i + static_cast<size_t>(frame / 60)) % 7);
            const bool there = animators[i]->GetCurrentAnimatorStateInfo(0).IsName(full[wanted]);
            // Left at `wanted`, the code would keep the any-state transition's condition true
            // after the state had been reached; -1 matches none of them.
            animators[i]->SetInteger(code, there ? -1 : wanted);
        }
        eng::Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::Reset();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_AnimatorHumanoidsFrame)->Arg(20)->Arg(200);

}  // namespace
