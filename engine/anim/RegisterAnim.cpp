/*
 * Makes the clip player and the animator known to the component registry.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace eng {

void RegisterAnim() {
    RegisterComponent<Animation>();
    RegisterComponent<Animator>();
}

}  // namespace eng
