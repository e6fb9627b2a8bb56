#include "Platform/Audio/AudioDevice.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"

namespace audio {

namespace {
fnd::Error deviceError(long code, const std::string& message) {
    return fnd::Error(AudioDevice::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}
std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * AudioDevice::sampleRate); }
} // namespace

AudioDevice& AudioDevice::shared() {
    static auto* device = new AudioDevice;
    return *device;
}

fnd::VoidResult AudioDevice::setInputFile(const std::string& path) {
    auto read = AudioFile::read(path, sampleRate);
    if (read.isFailure()) return read.error();
    input_ = std::move(read).value();
    inputAt_ = 0;
    return fnd::Unit{};
}

void AudioDevice::setOutputFile(std::string path) { outputPath_ = std::move(path); }

fnd::VoidResult AudioDevice::startCapture() {
    if (!input_) return deviceError(noInput, "no microphone on this machine (give the program a sound with --audio-in)");
    captureSince_ = dispatch::Clock::uptime();
    captureTaken_ = 0;
    level_ = 0;
    return fnd::Unit{};
}

std::vector<std::int16_t> AudioDevice::takeCaptured() {
    if (!captureSince_ || !input_) return {};
    const std::size_t heard = samplesIn(dispatch::Clock::uptime() - *captureSince_);
    std::vector<std::int16_t> out(heard > captureTaken_ ? heard - captureTaken_ : 0, 0);
    for (auto& sample : out) {
        if (inputAt_ < input_->samples.size()) sample = input_->samples[inputAt_];
        ++inputAt_;
    }
    captureTaken_ = heard;
    const std::size_t tenth = std::min(out.size(), samplesIn(0.1));
    if (tenth > 0) {
        double sum = 0;
        for (std::size_t i = out.size() - tenth; i < out.size(); ++i) sum += double(out[i]) * double(out[i]);
        level_ = std::min(1.0, std::sqrt(sum / double(tenth)) / 32768.0 * 4);
    }
    return out;
}

void AudioDevice::stopCapture() {
    captureSince_.reset();
    level_ = 0;
}

void AudioDevice::play(const AudioClip& clip, double offset) {
    if (playSince_) pause();
    current_ = clip;
    currentOffset_ = std::clamp(offset, 0.0, current_.duration());
    currentWritten_ = 0;
    playSince_ = dispatch::Clock::uptime();
}

void AudioDevice::advancePlayback() {
    if (!playSince_) return;
    const std::size_t from = samplesIn(currentOffset_);
    const std::size_t upTo = std::min(current_.samples.size(), from + samplesIn(dispatch::Clock::uptime() - *playSince_));
    const std::size_t begin = from + currentWritten_;
    if (upTo > begin) {
        played_.samples.insert(played_.samples.end(), current_.samples.begin() + static_cast<std::ptrdiff_t>(begin),
                               current_.samples.begin() + static_cast<std::ptrdiff_t>(upTo));
        currentWritten_ = upTo - from;
    }
}

double AudioDevice::playedSeconds() const {
    if (!playSince_) return currentOffset_ + static_cast<double>(currentWritten_) / sampleRate;
    return std::min(current_.duration(), currentOffset_ + dispatch::Clock::uptime() - *playSince_);
}

void AudioDevice::pause() {
    advancePlayback();
    if (playSince_) currentOffset_ = std::min(current_.duration(), currentOffset_ + static_cast<double>(currentWritten_) / sampleRate);
    currentWritten_ = 0;
    playSince_.reset();
    flushOutput();
}

void AudioDevice::flushOutput() {
    advancePlayback();
    if (!outputPath_.empty()) (void)AudioFile::writeWAV(played_, outputPath_);
}

void AudioDevice::reset() {
    input_.reset();
    inputAt_ = 0;
    captureSince_.reset();
    captureTaken_ = 0;
    level_ = 0;
    outputPath_.clear();
    played_ = {sampleRate, {}};
    current_ = {sampleRate, {}};
    currentOffset_ = 0;
    currentWritten_ = 0;
    playSince_.reset();
}

} // namespace audio
