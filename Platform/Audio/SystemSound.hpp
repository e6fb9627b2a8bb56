#pragma once
// The system's sound card under AudioDevice, through SDL's audio: an output
// that plays the device's mix and an input whose samples the device takes,
// both mono at the device's rate (SDL converts to what the card wants).
// Private to the library: no SDL type shows here.
#include <atomic>
#include <cstdint>
#include <string>

#include "Platform/Foundation/Result.hpp"

namespace audio {

class AudioDevice;

class SystemSound {
public:
    explicit SystemSound(AudioDevice& device) : device_(device) {}
    ~SystemSound();
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

    fnd::VoidResult openOutput();
    // Whether the machine has an input: opened and closed again. The input
    // is open only while a capture runs, so the system shows the microphone
    // in use only then.
    fnd::VoidResult openInput();
    fnd::VoidResult startInput();
    void stopInput();
    bool hasOutput() const { return output_ != 0; }
    bool hasInput() const { return inputFound_; }

private:
    bool initialise(std::string& error);
    fnd::VoidResult open(bool capture, std::atomic<std::uint32_t>& into);
    static void play(void* self, std::uint8_t* stream, int length);
    static void capture(void* self, std::uint8_t* stream, int length);
    AudioDevice& device_;
    bool initialised_ = false;
    std::atomic<bool> inputFound_{false};
    std::atomic<std::uint32_t> output_{0}, input_{0};
};

} // namespace audio
