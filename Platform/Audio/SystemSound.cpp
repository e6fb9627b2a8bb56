/*
 * Feeds an AudioDevice's mix to SDL's default output and hands SDL's captured samples back to it.
 * Output and input open through one path, which starts the audio subsystem on first use and keeps
 * the device id in an atomic, where zero means closed. SDL then calls play and capture on its own,
 * with this object as their user data.
 */
#include "Platform/Audio/SystemSound.hpp"

#include <SDL.h>

#include <string>

#include "Platform/Audio/AudioDevice.hpp"

namespace audio {

namespace {
fnd::Error cardError(long code, const std::string& what) {
    return fnd::Error(AudioDevice::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(what)}});
}

// Mono 16-bit at the device's rate, in blocks of about 40 ms.
SDL_AudioSpec wantedSpec(SDL_AudioCallback callback, void* self) {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioDevice::sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = callback;
    wanted.userdata = self;
    return wanted;
}
} // namespace

// The devices close before the subsystem quits, because their callbacks use this object. The quit
// balances the single successful init.
SystemSound::~SystemSound() {
    if (output_) SDL_CloseAudioDevice(output_);
    if (input_) SDL_CloseAudioDevice(input_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SystemSound::initialise(std::string& error) {
    if (!initialised_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        initialised_ = true;
    }
    return true;
}

// Opens and starts the default output or input; SDL converts the device's
// mono samples to whatever the card takes.
fnd::VoidResult SystemSound::open(bool capture, std::atomic<std::uint32_t>& into) {
    // A nonzero id means the device is already open, so a repeated call succeeds without opening a
    // second one.
    if (into) return fnd::Unit{};
    const long code = capture ? AudioDevice::noInput : AudioDevice::noOutput;
    const std::string missing = capture ? "no microphone on this machine: " : "no sound output on this machine: ";
    std::string error;
    if (!initialise(error)) return cardError(code, missing + error);
    const auto wanted = wantedSpec(capture ? &SystemSound::capture : &SystemSound::play, this);
    SDL_AudioSpec obtained{};
    // Allowing no changes (the last 0) makes SDL convert, so the callbacks can rely on the wanted
    // format.
    const auto id = SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &wanted, &obtained, 0);
    if (id == 0) return cardError(code, missing + SDL_GetError());
    into = id;
    // SDL opens devices paused; no callback runs before this.
    SDL_PauseAudioDevice(id, 0);
    return fnd::Unit{};
}

fnd::VoidResult SystemSound::openOutput() { return open(false, output_); }

fnd::VoidResult SystemSound::openInput() {
    if (inputFound_) return fnd::Unit{};
    // After a failure inputFound_ stays false, so a later call tries again.
    if (auto opened = startInput(); opened.isFailure()) return opened;
    stopInput();
    inputFound_ = true;
    return fnd::Unit{};
}

fnd::VoidResult SystemSound::startInput() { return open(true, input_); }

void SystemSound::stopInput() {
    // Taking the id and zeroing it in one step keeps two concurrent stops from closing the same
    // device twice.
    if (const auto id = input_.exchange(0)) SDL_CloseAudioDevice(id);
}

void SystemSound::play(void* self, std::uint8_t* stream, int length) {
    auto& sound = *static_cast<SystemSound*>(self);
    // SDL gives the length in bytes: 2048 bytes are 1024 samples.
    sound.device_.mixInto(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void SystemSound::capture(void* self, std::uint8_t* stream, int length) {
    auto& sound = *static_cast<SystemSound*>(self);
    sound.device_.heardFromCard(reinterpret_cast<const std::int16_t*>(stream),
                                static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

} // namespace audio
