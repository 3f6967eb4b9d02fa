// Clip player costs: a frame of many objects each playing a looping clip of smooth curves, with
// a cross-fade running on every object, as a mission's enemies and weapon models do; and reading a
// clip file.

#include <benchmark/benchmark.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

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

void BM_AnimatedObjectsFrame(benchmark::State& state) {
    eng::SetLogEnabled(false);  // the step events have no receiver here
    eng::Engine::Reset();
    const auto walk = WalkClip("walk", 1.0f);
    const auto run = WalkClip("run", 2.0f);
    std::vector<eng::Animation*> players;
    for (int i = 0; i < state.range(0); ++i) {
        eng::GameObject* body = eng::GameObject::Create("Body");
        eng::GameObject::Create("Arm")->transform()->SetParent(body->transform(), false);
        auto* animation = body->AddComponent<eng::Animation>();
        animation->AddClip(walk);
        animation->AddClip(run);
        animation->Play("walk");
        players.push_back(animation);
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0)
            for (eng::Animation* a : players) a->CrossFade(frame % 60 == 0 ? "walk" : "run", 0.25f);
        eng::Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::Reset();
    eng::SetLogEnabled(true);
}
BENCHMARK(BM_AnimatedObjectsFrame)->Arg(20)->Arg(200);

void BM_ParseClip(benchmark::State& state) {
    std::string json = R"({"name": "Reload", "length": 2, "curves": [)";
    for (int c = 0; c < 8; ++c) {
        json += std::string(c ? "," : "") + R"({"path": "Mag", "property": "localPosition.y", "keys": [)";
        for (int k = 0; k <= 40; ++k) json += (k ? "," : "") + ("[" + std::to_string(k * 0.05) + ", 0.5]");
        json += "]}";
    }
    json += R"(], "events": [{"time": 1, "function": "ClipSound"}]})";
    for (auto _ : state) benchmark::DoNotOptimize(eng::AnimationClip::Parse(json, "Reload.json"));
}
BENCHMARK(BM_ParseClip);

}  // namespace
