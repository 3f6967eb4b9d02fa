/*
 * Owns the one audio device and a generation number that tells sources when it was replaced. The
 * device is made on first use, or installed through Use, which copies the master settings and
 * listener pose across before the old one is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/silent/SilentAudio.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace eng {
namespace {

struct State {
    std::unique_ptr<IAudio> device;
    uint32_t generation = 1;
};

// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
State& TheState() {
    static State state;
    return state;
}

// An engine reset stops every sound and restores the master volume and pause; the device stays.
const bool kResetHooked = (Engine::OnReset([] {
                               // With no device yet there is nothing to reset, and none is created
                               // for it.
                               if (TheState().device) TheState().device->Reset();
                           }),
                           true);

}  // namespace

IAudio& AudioSystem::Device() {
    State& s = TheState();
    if (!s.device) s.device = std::make_unique<SilentAudio>();
    return *s.device;
}

void AudioSystem::Use(std::unique_ptr<IAudio> device) {
    if (!device) {
        // Device() makes the silent device here if none exists, so the message has a name to
        // print.
        LogError("AudioSystem::Use: no device given; keeping \"" + std::string(Device().Name()) + "\"");
        return;
    }
    State& s = TheState();
    if (s.device) {
        device->SetMasterVolume(s.device->MasterVolume());
        device->SetGlobalPause(s.device->GlobalPause());
        device->SetListener(s.device->Listener());
    }
    s.device = std::move(device);
    // Sources holding voices of the old device now see a different number and stop using those
    // handles.
    ++s.generation;
}

uint32_t AudioSystem::DeviceGeneration() { return TheState().generation; }

}  // namespace eng
