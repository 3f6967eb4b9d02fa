#pragma once
// Keep-alive object: the first one of the process survives every scene load; a copy in a later
// scene destroys itself when it wakes.

#include "engine/scene/Scene.h"

class LoadLevelUnDestroy : public eng::Component {
    ENG_COMPONENT(LoadLevelUnDestroy);

    void KeepSingleInstance();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<eng::GameObject> Instance;

protected:
    void Awake() override { KeepSingleInstance(); }
};
