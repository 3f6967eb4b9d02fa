/*
 * Gives a handle without state a static empty name, so the returned reference stays valid.
 */
#include "engine/scene/AsyncOperation.h"

namespace eng {

const std::string& AsyncOperation::sceneName() const {
    static const std::string none;
    return state ? state->sceneName : none;
}

}  // namespace eng
