/*
 * Registers the same two animation components under a second entry point.
 */
#include "engine/anim/RegisterAnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace eng {

void RegisterAnimComponents() {
    RegisterComponent<Animation>();
    RegisterComponent<Animator>();
}

}  // namespace eng
