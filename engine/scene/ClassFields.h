#pragma once
// The registry of the game's class-level fields: each is registered once with a name, its address
// and its start value, Engine::Reset puts every one back (after the scene is torn down), and tests
// ask which are not at their start value. Nothing else keeps a list of them.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace eng {

/// Usage: a class describes its fields once, next to them,
///   // PlayUI.h
///   static void DescribeStatics(eng::ClassFieldsBuilder& f);
///   // PlayUI.cpp
///   void PlayUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
///       f.Field("playUIScript", &playUIScript);          // Ref: starts null
///       f.Field("gStartCoolTime", &gStartCoolTime, -100.0f);
///   }
/// and its subsystem's registration module registers it:
///   eng::RegisterClassFields<PlayUI>("PlayUI");          // "PlayUI.gStartCoolTime", ...
class ClassFields {
public:
    /// Adds a field under "Class.field". `reset` restores the start value, `atStart` tells whether
    /// the field holds it. A second registration of the same address is ignored, so registration
    /// modules may run more than once; a second address under a taken name is a programming error
    /// (logged, the first keeps the name).
    static void Add(std::string name, const void* address, std::function<void()> reset,
                    std::function<bool()> atStart);

    /// Restores every field, in registration order. Engine::Reset calls it.
    static void ResetAll();
    /// Names of the fields not at their start value, in registration order.
    static std::vector<std::string> NotAtStart();
    /// Every registered name, in registration order.
    static std::vector<std::string> Names();
    static bool Contains(std::string_view name);
};

/// What DescribeStatics gets: adds fields under the class's name.
class ClassFieldsBuilder {
public:
    explicit ClassFieldsBuilder(std::string_view className) : prefix(std::string(className) + ".") {}

    /// A copyable value (numbers, flags, strings, containers, plain pointers) and its start value.
    template <class T>
    requires std::copyable<T> && std::equality_comparable<T> ClassFieldsBuilder& Field(
        std::string_view name, T* field, std::type_identity_t<T> start) {
        ClassFields::Add(
            prefix + std::string(name), field, [field, start] { *field = start; },
            [field, start] { return *field == start; });
        return *this;
    }

    /// A handle: starts null. Its check is on the handle itself, not on its target, so a handle
    /// left pointing at a destroyed object counts as not reset.
    template <class T>
    ClassFieldsBuilder& Field(std::string_view name, Ref<T>* field) {
        ClassFields::Add(
            prefix + std::string(name), field, [field] { field->Reset(); },
            [field] { return field->handle() == HandleId{}; });
        return *this;
    }

    /// An owned object that starts absent (made on first use).
    template <class T>
    ClassFieldsBuilder& Field(std::string_view name, std::unique_ptr<T>* field) {
        ClassFields::Add(
            prefix + std::string(name), field, [field] { field->reset(); },
            [field] { return *field == nullptr; });
        return *this;
    }

    /// An owned object that starts as a fresh one from `make`; a reset makes a new one. Its check
    /// is that one exists, and, when given, `isFresh` on it.
    template <class T, class Make>
    ClassFieldsBuilder& Owned(std::string_view name, std::unique_ptr<T>* field, Make make,
                              std::type_identity_t<std::function<bool(const T&)>> isFresh = {}) {
        ClassFields::Add(
            prefix + std::string(name), field, [field, make] { *field = make(); },
            [field, isFresh] { return *field != nullptr && (!isFresh || isFresh(**field)); });
        return *this;
    }

    /// The odd field: its own reset and check.
    ClassFieldsBuilder& Custom(std::string_view name, const void* address, std::function<void()> reset,
                               std::function<bool()> atStart) {
        ClassFields::Add(prefix + std::string(name), address, std::move(reset), std::move(atStart));
        return *this;
    }

private:
    std::string prefix;
};

/// Registers the fields `C::DescribeStatics` names, under `className`.
template <class C>
void RegisterClassFields(std::string_view className) {
    ClassFieldsBuilder builder(className);
    C::DescribeStatics(builder);
}

}  // namespace eng
