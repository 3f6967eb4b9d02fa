#pragma once
// The one way managers read and change an enemy's AI state, whichever enemy base it has.

#include "engine/scene/GameObject.h"
#include "missions/RoleState.h"

class IRoleStateHolder {
public:
    virtual ~IRoleStateHolder() = default;

    virtual RoleState GetRoleState() const = 0;
    /// The state before the last change.
    virtual RoleState GetPreRoleState() const = 0;
    /// Keeps the current state as the previous one; a dead enemy stays dead.
    virtual void ChangeRoleState(RoleState rs) = 0;
    bool IsDead() const { return GetRoleState() == RoleState::Die; }

    /// The enemy on `object`, or null when it has none (or is null).
    static IRoleStateHolder* Of(const eng::GameObject* object) {
        return object ? object->GetComponent<IRoleStateHolder>() : nullptr;
    }
};
