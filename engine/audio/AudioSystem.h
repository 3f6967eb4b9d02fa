#pragma once
// The process-wide audio device that every AudioSource and AudioListener talks to. A silent device is
// used until a runner installs another one (the desktop game installs the real device at start).

#include <cstdint>
#include <memory>

#include "engine/audio/IAudio.h"

namespace eng {

class AudioSystem {
public:
    /// The active device; a "silent" one is made on first use when none was installed.
    static IAudio& Device();
    /// Installs `device` (null is refused with a log line). The master volume and global pause carry
    /// over; the old device's voices are gone, so sources that were playing are silent until they
    /// play again. Install the device at start, before any source plays.
    static void Use(std::unique_ptr<IAudio> device);
    /// Changes each time a device is installed, so sources know their voices are stale.
    static uint32_t DeviceGeneration();
};

}  // namespace eng
