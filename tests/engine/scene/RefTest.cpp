// Deferred destruction and generation-checked handles: objects live to the end of the frame, go
// with their children, and read null through every Ref afterwards, also after slot reuse.

#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using eng::Engine;
using eng::GameObject;
using eng::Ref;

class SceneDestroy : public SceneTest {};

// Destroys a named object during its Update and notes what it sees afterwards in the same frame.
class Destroyer : public eng::Component {
    ENG_COMPONENT(Destroyer);
    // Held as a Ref, so from the next frame on Get() gives null and Update stops asking for the
    // destroy.
    Ref<GameObject> victim;
    bool victimFoundLater = false;

protected:
    void Update() override {
        if (GameObject* v = victim.Get()) eng::Destroy(v);
    }
    // Rewritten each frame, so it must be read after the very frame in which the victim was
    // marked; one frame later it would be false again.
    void LateUpdate() override { victimFoundLater = victim && GameObject::Find("Victim"); }
};
ENG_DESCRIBE(Destroyer) { d.Field("victim", &Destroyer::victim); }

TEST_F(SceneDestroy, DestroyWaitsForTheEndOfTheFrameThenEveryHandleReadsNull) {
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Probe>()->label = "V";
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(victim->transform());
    auto* childProbe = child->AddComponent<Probe>();
    childProbe->label = "C";
    auto* destroyer = GameObject::Create("D")->AddComponent<Destroyer>();
    // The destroyer sits on its own object and outlives the victim, which keeps the raw pointer
    // usable for the checks after the frame.
    destroyer->victim = victim;

    const Ref<GameObject> victimRef = victim;
    const Ref<Probe> childProbeRef = childProbe;
    const Ref<eng::Transform> childTransform = child->transform();
    Engine::Frame(0.01);

    EXPECT_TRUE(destroyer->victimFoundLater);    // still there for the rest of the frame
    EXPECT_FALSE(Journal::Has("V.LateUpdate"));  // but no more updates once marked
    EXPECT_LT(Journal::IndexOf("V.OnDisable"), Journal::IndexOf("V.OnDestroy"));
    EXPECT_TRUE(Journal::Has("C.OnDestroy"));  // children go with their parent
    EXPECT_FALSE(victimRef);
    EXPECT_TRUE(victimRef == nullptr);
    EXPECT_EQ(childProbeRef.Get(), nullptr);
    EXPECT_EQ(childTransform.Get(), nullptr);
    EXPECT_EQ(destroyer->victim.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(SceneDestroy, AStaleHandleStaysNullWhenItsSlotIsReused) {
    Ref<GameObject> old = GameObject::Create("Old");
    eng::Destroy(old.Get());
    Engine::Frame(0.01);
    // Plenty of new objects, so that a freed slot gets taken again; a handle that compared the
    // slot alone would then find one of these.
    for (int i = 0; i < 100; ++i) GameObject::Create("New" + std::to_string(i));
    EXPECT_EQ(old.Get(), nullptr);
}

TEST_F(SceneDestroy, DestroyingAComponentRemovesOnlyThatComponent) {
    GameObject* go = GameObject::Create("Both");
    auto* probe = go->AddComponent<Probe>();
    auto* receiver = go->AddComponent<Receiver>();
    const Ref<Probe> probeRef = probe;
    eng::Destroy(probe);
    EXPECT_EQ(go->GetComponent<Probe>(), probe);  // until the end of the frame
    Engine::Frame(0.01);
    // The raw `probe` pointer is dead from here on; only the Ref may still be asked.
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go->GetComponent<Receiver>(), receiver);
    // Two components were added and one is left, so the transform is not counted in components().
    EXPECT_EQ(go->components().size(), 1u);
    // This Probe has no label, so its journal lines carry the object's name.
    EXPECT_TRUE(Journal::Has("Both.OnDestroy"));
}

TEST_F(SceneDestroy, ADelayedDestroyHappensAtTheEndOfTheFrameItFallsDue) {
    const Ref<GameObject> go = GameObject::Create("Later");
    eng::Destroy(go.Get(), 0.1f);
    // Frames steps 0.02 s by default: four frames reach 0.08 s, short of the 0.1 s delay, and the
    // fifth reaches it.
    Frames(4);
    EXPECT_TRUE(go);
    Frames(1);
    EXPECT_FALSE(go);
}

TEST_F(SceneDestroy, AChildTakenOutOfADestroyedParentBeforeTheEndOfTheFrameLives) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Probe>();
    eng::Destroy(parent);
    // The children that go are those still attached at the end of the frame, so detaching after
    // the Destroy call is early enough.
    child->transform()->SetParent(nullptr);
    const Ref<GameObject> childRef = child;
    Frames(2);
    EXPECT_TRUE(childRef);
    // Two updates in two frames: the child did not miss the frame in which its parent was marked.
    EXPECT_EQ(Journal::Count("Child.Update"), 2);
}

TEST_F(SceneDestroy, DestroyIgnoresNullAndAlreadyDestroyedTargets) {
    eng::Destroy(static_cast<GameObject*>(nullptr));
    eng::Destroy(Ref<Probe>());
    GameObject* go = GameObject::Create("Twice");
    go->AddComponent<Probe>();
    eng::Destroy(go);
    // Still within the same frame, so `go` is a live pointer that is merely marked already.
    eng::Destroy(go);
    Engine::Frame(0.01);
    EXPECT_EQ(Journal::Count("Twice.OnDestroy"), 1);
    EXPECT_TRUE(Problems().empty());
}

}  // namespace
}  // namespace scenetest
