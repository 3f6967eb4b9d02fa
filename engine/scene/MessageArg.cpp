#include "engine/scene/MessageArg.h"

#include "engine/scene/GameObject.h"

namespace eng {

MessageArg::MessageArg(GameObject* v) : value(Ref<GameObject>(v)) {}
MessageArg::MessageArg(Transform* v) : value(Ref<GameObject>(v ? v->gameObject() : nullptr)) {}

const char* MessageArg::TypeName() const {
    static constexpr const char* names[] = {"none", "bool", "int", "float", "string", "vector", "object"};
    return names[value.index()];
}

namespace detail {
GameObject* ArgObject(const Ref<GameObject>& ref) { return ref.Get(); }
Transform* ArgTransform(const Ref<GameObject>& ref) {
    GameObject* go = ref.Get();
    return go ? go->transform() : nullptr;
}
}  // namespace detail

}  // namespace eng
