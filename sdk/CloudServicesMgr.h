#pragma once
// The cloud services' state the rest of the SDK reads: whether the start-up dependency check has
// ended and whether it found the services available. A plain lazily made singleton, main thread only.

#include <memory>

#include "sdk/Analytics.h"

namespace eng {
class ClassFieldsBuilder;
}

class CloudServicesMgr {
public:
    static CloudServicesMgr& Instance();

    ::CloudAnalytics cloudAnalytics;
    /// The check has ended, whatever it found; analytics events are held back until then.
    bool CloudInitialized = false;
    bool CloudInitializedAvailable = false;

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

private:
    inline static std::unique_ptr<CloudServicesMgr> instance;
};
