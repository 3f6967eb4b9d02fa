#pragma once
// ScreenImage: a picture drawn flat over the whole screen after every camera, tinted by a colour with
// alpha: the pain flash and the level fades (layer-14 objects) are made of these.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"

namespace eng {

/// Drawn while enabled on an active object, whatever its layer and the cameras' masks, as `texture`
/// (an invalid handle draws plain colour) multiplied by `color`. Images are drawn in order of their
/// object's world position z, lowest first, so a larger z lies on top; ties go in enable order.
/// The texture is not owned: whoever created it destroys it (Texture2D::Destroy).
class ScreenImage : public Component {
    ENG_COMPONENT(ScreenImage);

    glm::vec4 color{1.0f};  // content field; alpha 0 is invisible
    Texture2D texture;

    /// Enabled images on active objects, in drawing order.
    static std::vector<ScreenImage*> Visible();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
