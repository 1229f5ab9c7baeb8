/*
 * Plays what the mixer produces on the default sound device, which a separate thread opens so that
 * `open` returns at once. That thread leaves its outcome in `state_`, which is atomic because
 * other threads read it meanwhile. SDL then calls the callback from its own audio thread, so the
 * mixer must outlive the speaker.
 */
#include "platform/sdl/sdl_speaker.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <thread>

#include "platform/audio/mixer.h"

namespace platform {
namespace {

constexpr Uint8 STEREO = 2;
constexpr Uint16 BUFFER_SAMPLES = 1024;  // 23 ms

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, ALSA fills stderr with complaints.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    // Looked up at run time, so the program need not link to ALSA, and nothing happens where the
    // function is not found.
    const auto setHandler =
        reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

SDL_AudioSpec formatFor(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = STEREO;
    format.samples = BUFFER_SAMPLES;
    format.userdata = &mixer;
    format.callback = [](auto* source, Uint8* buffer, int bytes) {
        static_cast<Mixer*>(source)->mix(
            {reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
    };
    return format;
}

/// SDL_InitSubSystem is avoided: it changes counters that the main thread uses too.
bool startDevice(Mixer& mixer) {
    hushAlsa();
    if (SDL_AudioInit(nullptr) != 0) return false;
    const SDL_AudioSpec format = formatFor(mixer);
    // With no allowed changes, SDL converts to whatever the hardware wants, and the callback can
    // count on stereo floats.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused.
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device != 0;
}

class SdlSpeaker final : public Speaker {
public:
    ~SdlSpeaker() override {
        if (!opener_.joinable()) return;
        // The thread may still be opening the device, so it has to end before the audio is shut
        // down.
        opener_.join();
        SDL_AudioQuit();
    }

    void open(Mixer& mixer) override {
        state_ = State::Opening;
        opener_ = std::thread([this, &mixer] {
            state_ = startDevice(mixer) ? State::Playing : State::Missing;
            // SDL frees its per-thread data by itself only for threads that it made.
            SDL_TLSCleanup();
        });
    }

    State state() const override { return state_; }

private:
    std::atomic<State> state_ = State::Closed;
    std::thread opener_;
};

}  // namespace

std::unique_ptr<Speaker> makeSdlSpeaker() {
    return std::make_unique<SdlSpeaker>();
}

}  // namespace platform
