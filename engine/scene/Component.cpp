/*
 * Passes a component's services on to the objects that carry them out: enabling and method calls
 * go to World, messages to the owning GameObject, delayed calls and routines to Scheduler. Names
 * are resolved here first. Starting or calling something looks the name up in the type's
 * description and logs an unknown one; stopping or querying uses MessageId::Find and treats an
 * unknown one as nothing to do. The owner is null until attachment, so methods that go through it
 * test it first.
 */
#include "engine/scene/Component.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
// Labels a component in log lines. The owner may be null, but the type must be set, because type()
// dereferences it.
std::string Where(const Component& c) {
    return c.type().name() + " on \"" + (c.gameObject() ? c.gameObject()->name : std::string("?")) + "\"";
}
}  // namespace

// Assigning takes the whole SetEnabled path. The bare flag is `value`, which only Component and
// World can write.
Component::EnabledSwitch& Component::EnabledSwitch::operator=(bool on) {
    owner.SetEnabled(on);
    return *this;
}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
    if (!owner) {
        enabled.value = on;  // not attached yet (constructor): just the flag
        return;
    }
    World::Get().SetEnabled(*this, on);
}

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

bool Component::isActiveAndEnabled() const { return enabled && owner && owner->activeInHierarchy(); }

bool Component::CompareTag(std::string_view tag) const { return owner && owner->CompareTag(tag); }

void Component::SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    if (owner) owner->SendMessage(name, arg, options);
}

void Component::SendMessageUpwards(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    if (owner) owner->SendMessageUpwards(name, arg, options);
}

void Component::BroadcastMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    if (owner) owner->BroadcastMessage(name, arg, options);
}

bool Component::CallMethod(std::string_view name, const MessageArg& arg) {
    const MethodInfo* method = type().FindMethod(name);
    if (!method) {
        LogError("CallMethod: " + Where(*this) + " has no method \"" + std::string(name) + "\"");
        return false;
    }
    return CallDescribed(*method, arg, "CallMethod");
}

bool Component::CallDescribed(const MethodInfo& method, const MessageArg& arg, std::string_view how) {
    return World::Get().CallMethod(*this, method, arg, how);
}

// --- Delayed calls ------------------------------------------------------------------------------

namespace {
// Shared by Invoke, which passes a rate of 0 for a single call, and InvokeRepeating, which has
// already checked that its rate is positive.
void ScheduleCall(Component& c, std::string_view method, float delay, float rate) {
    const MethodInfo* m = c.type().FindMethod(method);
    if (!m) {
        LogError("Invoke: " + Where(c) + " has no method \"" + std::string(method) +
                 "\" (methods callable by name are listed in the type's description)");
        return;
    }
    // A negative or NaN delay fails the comparison and becomes 0: -2 gives 0, 1.5 stays 1.5.
    Scheduler::Get().Invoke(c, m->id, delay > 0 ? delay : 0.0, rate);
}
}  // namespace

void Component::Invoke(std::string_view method, float delay) { ScheduleCall(*this, method, delay, 0.0f); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    // Negated rather than written as rate <= 0, so that NaN is refused too. A 0 let through would
    // look like the single call of Invoke.
    if (!(rate > 0)) {
        LogError("InvokeRepeating \"" + std::string(method) + "\" on " + Where(*this) + ": rate " +
                 std::to_string(rate) + " (expected seconds > 0); nothing scheduled");
        return;
    }
    ScheduleCall(*this, method, delay, rate);
}

// The default MessageId means any method here. The overload by name therefore checks its id first;
// otherwise an unknown name would ask to cancel every delayed call.
void Component::CancelInvoke() { Scheduler::Get().CancelInvokes(*this, MessageId()); }

void Component::CancelInvoke(std::string_view method) {
    if (const MessageId id = MessageId::Find(method)) Scheduler::Get().CancelInvokes(*this, id);
}

bool Component::IsInvoking() const { return Scheduler::Get().IsInvoking(*this, MessageId()); }

bool Component::IsInvoking(std::string_view method) const {
    const MessageId id = MessageId::Find(method);
    // An empty id must not reach the scheduler, where it would ask about any method instead of
    // this one.
    return id && Scheduler::Get().IsInvoking(*this, id);
}

// --- Routines -----------------------------------------------------------------------------------

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Started without an id, so StopCoroutine by name has nothing to match; stop it through the
    // handle or with StopAllCoroutines.
    return Scheduler::Get().Start(*this, std::move(routine), MessageId());
}

RoutineHandle Component::StartCoroutine(std::string_view name, const MessageArg& arg) {
    const MethodInfo* m = type().FindMethod(name);
    // A plain method found under this name is refused as well, before `make` is used.
    if (!m || !m->isRoutine) {
        LogError("StartCoroutine: " + Where(*this) + " has no routine \"" + std::string(name) + "\"");
        return {};
    }
    std::optional<Routine> routine = m->make(*this, arg);
    // `make` gives no routine when the argument does not fit the parameter type; nothing has been
    // started at this point.
    if (!routine) {
        LogWarning("StartCoroutine \"" + std::string(name) + "\" on " + Where(*this) + ": expected " +
                   m->paramType + " argument, got " + arg.TypeName());
        return {};
    }
    // Passing the method's id is what lets StopCoroutine find this routine by name.
    return Scheduler::Get().Start(*this, std::move(*routine), m->id);
}

void Component::StopCoroutine(std::string_view name) {
    if (const MessageId id = MessageId::Find(name)) Scheduler::Get().StopNamed(*this, id);
}

void Component::StopCoroutine(const RoutineHandle& routine) { Scheduler::Get().Stop(routine); }

void Component::StopAllCoroutines() { Scheduler::Get().StopAll(*this); }

}  // namespace eng
