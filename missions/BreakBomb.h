#pragma once
// A bomb placed by the bomb-defusal mission. The defuse bar sends it "Breaked" when it fills; a bomb
// still armed when the mission is lost blows up once.

#include "engine/scene/Scene.h"

class BreakBomb : public eng::Component {
    ENG_COMPONENT(BreakBomb);

    /// The defuse: marks the bomb, lets the manager count it and removes the bomb at the end of the
    /// frame. The bar keeps sending the message while the bomb exists; only the first one counts.
    void Breaked();

    bool bBreaked = false;             // defused
    eng::TemplateRef explosionEffect;  // the blast shown when the mission is lost
    bool bDestroy = false;             // the blast has been shown
    bool counted = false;              // the manager's defuse count holds this bomb

protected:
    void Update() override;
};
