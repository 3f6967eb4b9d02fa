/*
 * Gives game objects their messages, finds, copying and destruction, leaving ownership and
 * lifecycle to the World. Messages resolve a name to an id, then call each live component that
 * declares the method. Copying first clones the whole tree, then copies fields with references
 * redirected into the copy, and only then wakes it. Destruction either marks the target now or
 * hands its handle to the Scheduler.
 */
#include "engine/scene/GameObject.h"

#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/LiveCounts.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace eng {

GameObject* GameObject::Create(std::string name) { return World::Get().CreateObject(std::move(name)); }

namespace {
size_t liveObjects = 0;  // main thread only, as every object
}

size_t LiveGameObjectCount() { return liveObjects; }

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) { ++liveObjects; }

GameObject::~GameObject() { --liveObjects; }

// A refused value leaves the previous layer in place.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogError("GameObject \"" + name + "\": layer " + std::to_string(layer) + " refused (expected 0..31)");
        return;
    }
    layerIndex = layer;
}

void GameObject::SetActive(bool active) { World::Get().SetActive(*this, active); }

Component* GameObject::AddComponent(const ComponentType& type) {
    return World::Get().Attach(*this, type.Create(), type);
}

// Returns the first live match in component order. Only the exact type name counts, so a subtype
// is not found under its base's name.
Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : componentList)
        if (!c->dead && c->type().name() == typeName) return c.get();
    return nullptr;
}

// --- Messages -----------------------------------------------------------------------------------

namespace {
void ReportNoReceiver(std::string_view how, std::string_view message, const GameObject& target) {
    LogError(std::string(how) + " \"" + std::string(message) + "\" has no receiver on \"" + target.name +
             "\"");
}
}  // namespace

// Returns true once any live component declares the method, even if the argument then does not
// fit, so a bad argument is not also reported as a missing receiver.
bool GameObject::Deliver(MessageId id, const MessageArg& arg) {
    bool found = false;
    const size_t count = componentList.size();  // receivers added by a receiver wait for the next message
    // The second bound guards against the list shrinking while a receiver runs.
    for (size_t i = 0; i < count && i < componentList.size(); ++i) {
        Component* c = componentList[i].get();
        if (c->dead) continue;
        const MethodInfo* method = c->componentType->FindMethod(id);
        if (!method) continue;
        found = true;
        World::Get().CallMethod(*c, *method, arg, "SendMessage");
    }
    return found;
}

// An inactive object receives nothing and reports nothing, even with RequireReceiver.
void GameObject::SendMessage(MessageId id, const MessageArg& arg, SendMessageOptions options) {
    const bool found = id && activeInHierarchyFlag && Deliver(id, arg);
    if (!found && options == SendMessageOptions::RequireReceiver && activeInHierarchyFlag)
        ReportNoReceiver("SendMessage", id.name(), *this);
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    const MessageId id = MessageId::Find(name);  // a name nobody declared has no receiver anywhere
    const bool found = id && activeInHierarchyFlag && Deliver(id, arg);
    // Reports the caller's text, not the id's name, because the id is empty for an undeclared
    // name.
    if (!found && options == SendMessageOptions::RequireReceiver && activeInHierarchyFlag)
        ReportNoReceiver("SendMessage", name, *this);
}

// Starts at this object and goes on to the root, without stopping at the first receiver. Inactive
// objects are skipped but the walk continues past them. Unlike SendMessage, it reports a missing
// receiver even when this object is inactive.
void GameObject::SendMessageUpwards(std::string_view name, const MessageArg& arg,
                                    SendMessageOptions options) {
    const MessageId id = MessageId::Find(name);
    bool found = false;
    if (id) {
        // Parents are taken before each delivery: a receiver may reparent or destroy.
        for (Transform* t = &transformPart; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (go->activeInHierarchyFlag && go->Deliver(id, arg)) found = true;
        }
    }
    if (!found && options == SendMessageOptions::RequireReceiver)
        ReportNoReceiver("SendMessageUpwards", name, *this);
}

// Parent before children; an inactive object cuts off its whole subtree.
void GameObject::DeliverDown(MessageId id, const MessageArg& arg, bool& found) {
    if (!activeInHierarchyFlag) return;
    if (Deliver(id, arg)) found = true;
    // Walks a copy, since a receiver may reparent children and change the list. It is taken after
    // this object's own delivery, so children added by that delivery are included.
    std::vector<Transform*> children = transformPart.children;
    for (Transform* child : children) child->gameObject()->DeliverDown(id, arg, found);
}

void GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    const MessageId id = MessageId::Find(name);
    bool found = false;
    if (id) DeliverDown(id, arg, found);
    if (!found && options == SendMessageOptions::RequireReceiver)
        ReportNoReceiver("BroadcastMessage", name, *this);
}

// --- Finds --------------------------------------------------------------------------------------

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    // For "Games/Map1/FreePoint" this is "Games", and "Map1/FreePoint" is then searched below it.
    // Without a slash, substr up to npos gives the whole name.
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& go : World::Get().objects()) {
        if (go->dead || !go->activeInHierarchyFlag || go->name != first) continue;
        if (slash == std::string_view::npos) return go.get();
        if (go->transformPart.parent()) continue;  // a path starts at a root object
        Transform* t = go->transformPart.Find(nameOrPath.substr(slash + 1));
        // A miss here does not end the search: another root of the same name may hold the rest of
        // the path.
        if (t && t->gameObject()->activeInHierarchyFlag) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : World::Get().objects())
        if (!go->dead && go->activeInHierarchyFlag && go->tag == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& go : World::Get().objects())
        if (!go->dead && go->activeInHierarchyFlag && go->tag == tag) found.push_back(go.get());
    return found;
}

// --- Instantiate (copy of a live object) --------------------------------------------------------

namespace {
// Puts the index above the low 32 bits and the generation in them: index 3, generation 2 gives
// 0x300000002.
uint64_t Key(HandleId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

using CloneMap = std::unordered_map<uint64_t, SceneObject*>;
using ClonePairs = std::vector<std::pair<const Component*, Component*>>;

// Copies the structure only, parent before children, recording each original's key and each
// component pair. Field values wait for CloneObject, because a field may refer to an object that
// is not cloned yet.
GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map, ClonePairs& pairs) {
    GameObject* dst = GameObject::Create(src.name);
    dst->tag = src.tag;
    dst->SetLayer(src.layer());
    dst->SetActive(src.activeSelf());
    Transform* t = dst->transform();
    t->localPosition = src.transform()->localPosition;
    t->localRotation = src.transform()->localRotation;
    t->localScale = src.transform()->localScale;
    if (parent) t->SetParent(parent, false);
    map[Key(src.handle())] = dst;
    for (const auto& c : src.components()) {
        if (!ResolveHandle(c->handle())) continue;  // destroyed, awaiting the end of the frame
        Component* copy = dst->AddComponent(c->type());
        // A component that could not be attached gets no map entry, so references to it keep
        // pointing at the original.
        if (!copy) continue;
        copy->enabled = static_cast<bool>(c->enabled);
        map[Key(c->handle())] = copy;
        pairs.emplace_back(c.get(), copy);
    }
    const Transform* st = src.transform();
    for (size_t i = 0; i < st->childCount(); ++i) CloneTree(*st->GetChild(i)->gameObject(), t, map, pairs);
    return dst;
}

// References to something inside the copied tree move to its copy; null ones and those pointing
// outside stay as they are. Transform references travel as Ref<GameObject>, so the first branch
// covers them, and arrays are handled item by item.
FieldValue Remap(FieldValue v, const CloneMap& map) {
    if (auto* ref = std::get_if<Ref<GameObject>>(&v.value)) {
        // The map holds SceneObject pointers for objects and components alike, so the downcasts
        // rely on the two never sharing a key.
        if (const auto it = map.find(Key(ref->handle())); it != map.end())
            *ref = Ref<GameObject>(static_cast<GameObject*>(it->second));
    } else if (auto* cref = std::get_if<Ref<Component>>(&v.value)) {
        if (const auto it = map.find(Key(cref->handle())); it != map.end())
            *cref = Ref<Component>(static_cast<Component*>(it->second));
    } else if (auto* items = std::get_if<FieldArray>(&v.value)) {
        for (FieldValue& item : *items) item = Remap(std::move(item), map);
    }
    return v;
}

// Null position or rotation keeps the original's local values. Returns null, with an error logged,
// when there is nothing live to copy.
GameObject* CloneObject(const GameObject* original, Transform* parent, const glm::vec3* position,
                        const glm::quat* rotation) {
    if (!original || !ResolveHandle(original->handle())) {
        LogError("Instantiate: no original object (null or destroyed)");
        return nullptr;
    }
    World& world = World::Get();
    CloneMap map;
    ClonePairs pairs;
    world.BeginBuild();
    GameObject* root = CloneTree(*original, parent, map, pairs);
    // Needs the finished map: a parent's field may name a child that was cloned after it.
    for (const auto& [from, to] : pairs)
        for (const FieldInfo& field : from->type().fields()) field.set(*to, Remap(field.get(*from), map));
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    world.EndBuild();
    // Waking comes last, so the copies' hooks see their fields and placement already set.
    world.WakeBuilt({root});
    return root;
}
}  // namespace

// The copy has no parent but keeps the original's local transform: a child at local (1, 0, 0)
// under a parent at (5, 0, 0) gives a root at (1, 0, 0).
GameObject* Instantiate(const GameObject* original) {
    return CloneObject(original, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return CloneObject(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return CloneObject(original, parent, &position, &rotation);
}

// --- Destroy ------------------------------------------------------------------------------------

void Destroy(GameObject* object, float delay) {
    // Null and already destroyed objects are ignored, so a second Destroy does nothing.
    if (!object || !ResolveHandle(object->handle())) return;
    if (delay > 0) {
        // Passes the handle, not the pointer, since the object may be gone before the delay ends.
        Scheduler::Get().DestroyLater(object->handle(), delay);
        return;
    }
    // Only marks the object; in a frame, the destroy queue is processed after the end-of-frame
    // routines. Zero and negative delays come here too.
    World::Get().MarkForDestroy(*object);
}

void Destroy(Component* component, float delay) {
    if (!component || !ResolveHandle(component->handle())) return;
    if (delay > 0) {
        Scheduler::Get().DestroyLater(component->handle(), delay);
        return;
    }
    World::Get().MarkForDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !ResolveHandle(object->handle())) return;
    // Only a root can carry the flag; a child is refused with a warning and its root is left
    // unchanged.
    if (object->transform()->parent()) {
        LogWarning("DontDestroyOnLoad: \"" + object->name + "\" is not a root object; it goes with its root");
        return;
    }
    object->keepAcrossLoads = true;
}

// Keeps the component's whole object, under the same root-only rule.
void DontDestroyOnLoad(Component* component) {
    if (component) DontDestroyOnLoad(component->gameObject());
}

}  // namespace eng
