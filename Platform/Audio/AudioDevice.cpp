/*
 * Records from and plays to either the system's sound card or a simulation driven by the clock.
 * With a card, captured blocks gather in a buffer and playback advances by the samples handed out;
 * without one, an input file is fed at the pace of real time, and the sounds are mixed into a clip
 * that can be written as a WAV file. One mutex guards the shared state: the public operations take
 * it, while the mixing and position helpers expect it to be held already. Calls that start, stop
 * or destroy the card are made with it released.
 */
#include "Platform/Audio/AudioDevice.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/SystemSound.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace audio {

namespace {
fnd::Error deviceError(long code, const std::string& message) {
    return fnd::Error(AudioDevice::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}
// Rounds down to whole samples; a negative time counts as none.
std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * AudioDevice::sampleRate); }
// The result fits 16 bits while the volume stays within 0 to 1, the range startSound() and
// setSoundVolume() clamp to.
std::int16_t scaled(std::int16_t sample, double volume) { return static_cast<std::int16_t>(std::lround(sample * volume)); }
// Applied once to the finished sum, not after each sound: 30000 + 10000 gives 32767, but 30000 +
// 10000 - 15000 stays an exact 25000.
std::int16_t clipped(std::int32_t sum) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(sum, INT16_MIN, INT16_MAX)); }
} // namespace

AudioDevice& AudioDevice::shared() {
    // Never deleted, so the device stays usable while other statics are destroyed at exit.
    static auto* device = new AudioDevice;
    return *device;
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    // The sound card's callbacks lock the device: closed before it goes.
    std::unique_ptr<SystemSound> system;
    {
        std::lock_guard lock(mutex_);
        system = std::move(system_);
    }
}

fnd::VoidResult AudioDevice::setInputFile(const std::string& path) {
    // Read before locking, so a long file holds up nobody, and a failed read leaves the previous
    // input in place.
    auto read = AudioFile::read(path, sampleRate);
    if (read.isFailure()) return read.error();
    std::lock_guard lock(mutex_);
    input_ = std::move(read).value();
    inputAt_ = 0;
    return fnd::Unit{};
}

void AudioDevice::setOutputFile(std::string path) {
    std::lock_guard lock(mutex_);
    outputPath_ = std::move(path);
}

SystemSound& AudioDevice::systemSound() {
    std::lock_guard lock(mutex_);
    // Made on first use. The reference returned outlives the lock and holds until reset() or the
    // destructor takes the card away.
    if (!system_) system_ = std::make_unique<SystemSound>(*this);
    return *system_;
}

// SDL is called outside the lock: its callbacks take the lock under SDL's own.
fnd::VoidResult AudioDevice::useSystemSpeaker() { return systemSound().openOutput(); }
fnd::VoidResult AudioDevice::useSystemMicrophone() { return systemSound().openInput(); }

bool AudioDevice::usesSystemSpeaker() const {
    std::lock_guard lock(mutex_);
    return system_ && system_->hasOutput();
}

bool AudioDevice::usesSystemMicrophone() const {
    std::lock_guard lock(mutex_);
    return system_ && system_->hasInput();
}

bool AudioDevice::hasInput() const {
    std::lock_guard lock(mutex_);
    return input_.has_value() || (system_ && system_->hasInput());
}

// -- The microphone --

fnd::VoidResult AudioDevice::startCapture() {
    std::unique_lock lock(mutex_);
    auto* card = system_ && system_->hasInput() ? system_.get() : nullptr;
    if (!input_ && !card) return deviceError(noInput, "no microphone on this machine (give the program a sound with --audio-in)");
    // Set before the card starts, since heardFromCard() discards what arrives while no capture is
    // on. The file position is not rewound here: a new capture goes on where the last one stopped
    // reading.
    capturing_ = true;
    captureSince_ = dispatch::Clock::uptime();
    captureTaken_ = 0;
    cardHeard_.clear();
    level_ = 0;
    if (!card) return fnd::Unit{};
    lock.unlock();
    if (auto opened = card->startInput(); opened.isFailure()) {
        // The lock is already released at this point; stopCapture() takes it again itself.
        stopCapture();
        return opened;
    }
    return fnd::Unit{};
}

// A block that would pass the limit is dropped whole, so what is kept is the oldest sound, until
// takeCaptured() empties the buffer.
void AudioDevice::heardFromCard(const std::int16_t* in, std::size_t count) {
    std::lock_guard lock(mutex_);
    // A capture left untaken for long keeps at most a quarter of an hour.
    if (!capturing_ || cardHeard_.size() + count > samplesIn(AudioFile::maximumSeconds)) return;
    cardHeard_.insert(cardHeard_.end(), in, in + count);
}

std::vector<std::int16_t> AudioDevice::takeCaptured() {
    std::lock_guard lock(mutex_);
    if (!capturing_) return {};
    std::vector<std::int16_t> out;
    if (system_ && system_->hasInput()) {
        out.swap(cardHeard_);
    } else if (input_ && captureSince_) {
        // Counted from the start of the capture rather than from the last take, so rounding does
        // not add up. With 4800 samples due and 3200 already taken, this take returns 1600.
        const std::size_t heard = samplesIn(dispatch::Clock::uptime() - *captureSince_);
        out.assign(heard > captureTaken_ ? heard - captureTaken_ : 0, 0);
        for (auto& sample : out) {
            // Past the end of the file the samples stay 0: the capture goes on as silence.
            if (inputAt_ < input_->samples.size()) sample = input_->samples[inputAt_];
            ++inputAt_;
        }
        captureTaken_ = heard;
    }
    measureLevel(out);
    return out;
}

void AudioDevice::measureLevel(const std::vector<std::int16_t>& heard) {
    // The level is the root mean square of the last tenth of a second, amplified four times and
    // capped at 1: a steady 4096 gives 4096 / 32768 * 4 = 0.5, and 8192 already gives 1. An empty
    // take keeps the previous level.
    const std::size_t tenth = std::min(heard.size(), samplesIn(0.1));
    if (tenth == 0) return;
    double sum = 0;
    for (std::size_t i = heard.size() - tenth; i < heard.size(); ++i) sum += double(heard[i]) * double(heard[i]);
    level_ = std::min(1.0, std::sqrt(sum / double(tenth)) / 32768.0 * 4);
}

double AudioDevice::inputLevel() const {
    std::lock_guard lock(mutex_);
    return level_;
}

void AudioDevice::stopCapture() {
    std::unique_lock lock(mutex_);
    capturing_ = false;
    captureSince_.reset();
    cardHeard_.clear();
    level_ = 0;
    auto* card = system_ && system_->hasInput() ? system_.get() : nullptr;
    // Released before the card is stopped, as its callbacks need the lock; blocks still arriving
    // are ignored because capturing_ is already false.
    lock.unlock();
    if (card) card->stopInput();
}

bool AudioDevice::isCapturing() const {
    std::lock_guard lock(mutex_);
    return capturing_;
}

// -- The speaker --

double AudioDevice::secondsLocked(const Sound& sound) const {
    // With a card the position is what has been handed out. On the clock it is the starting point
    // plus the time since, capped at the clip's end: started at 2 s and running for 1.5 s, a 3 s
    // clip stands at 3.
    if (system_ && system_->hasOutput()) return static_cast<double>(sound.cursor) / sampleRate;
    if (!sound.since) return sound.at;
    return std::min(sound.clip.duration(), sound.at + dispatch::Clock::uptime() - *sound.since);
}

// On the clock, the output holds what played while anything played, mixed:
// time when nothing plays leaves no gap in it.
void AudioDevice::mixByClock() {
    // Run before any change to the sounds, so the time already passed is mixed with the volumes
    // and positions it had.
    if (system_ && system_->hasOutput()) return;
    const double now = dispatch::Clock::uptime();
    std::vector<std::int32_t> block;
    for (auto& [id, sound] : sounds_) {
        if (!sound.since) continue;
        const auto& samples = sound.clip.samples;
        const std::size_t from = samplesIn(sound.at);
        const std::size_t upTo = std::min(samples.size(), from + samplesIn(now - *sound.since));
        // Skips what earlier calls mixed. With from 1000, 500 samples elapsed and 300 written,
        // samples 1300 to 1499 are added and written becomes 500.
        const std::size_t begin = std::min(upTo, from + sound.written);
        // The block grows to the longest contribution; with nothing new to mix it stays empty and
        // the output does not grow.
        if (upTo - begin > block.size()) block.resize(upTo - begin, 0);
        for (std::size_t i = begin; i < upTo; ++i) block[i - begin] += scaled(samples[i], sound.volume);
        sound.written = upTo - from;
    }
    for (auto sum : block) played_.samples.push_back(clipped(sum));
}

void AudioDevice::mixInto(std::int16_t* out, std::size_t count) {
    std::lock_guard lock(mutex_);
    std::vector<std::int32_t> block(count, 0);
    for (auto& [id, sound] : sounds_) {
        if (!sound.running) continue;
        const auto& samples = sound.clip.samples;
        // The inner minimum keeps the unsigned subtraction from wrapping when the cursor is past
        // the end. With 1000 samples, cursor 900 and count 512, 100 samples are mixed and the rest
        // of the block gets nothing from this sound.
        const std::size_t n = std::min(count, samples.size() - std::min(samples.size(), sound.cursor));
        for (std::size_t i = 0; i < n; ++i) block[i] += scaled(samples[sound.cursor + i], sound.volume);
        sound.cursor += n;
        if (sound.cursor >= samples.size()) sound.running = false;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = clipped(block[i]);
}

void AudioDevice::pauseLocked(Sound& sound) {
    if (system_ && system_->hasOutput()) {
        sound.running = false;
        sound.at = static_cast<double>(sound.cursor) / sampleRate;
        return;
    }
    // Taken from the samples mixed, not from the clock, so a resumed sound continues with the
    // first sample the output lacks. This relies on mixByClock() having run just before.
    if (sound.since) sound.at = std::min(sound.clip.duration(), sound.at + static_cast<double>(sound.written) / sampleRate);
    sound.written = 0;
    sound.since.reset();
}

void AudioDevice::resumeLocked(Sound& sound) {
    // Covers offsets outside the clip: -1 starts at 0, and 12 in a 10 s clip starts at the end.
    sound.at = std::clamp(sound.at, 0.0, sound.clip.duration());
    // Counted from sound.at, so it restarts whenever a new run begins there.
    sound.written = 0;
    sound.cursor = samplesIn(sound.at);
    if (system_ && system_->hasOutput()) sound.running = sound.cursor < sound.clip.samples.size();
    else sound.since = dispatch::Clock::uptime();
}

void AudioDevice::play(const AudioClip& clip, double offset) {
    std::lock_guard lock(mutex_);
    mixByClock();
    auto& sound = sounds_[mainSound];
    // Clears the position and run state of the previous main sound before the new clip takes its
    // place.
    sound = Sound{};
    sound.clip = clip;
    sound.at = offset;
    resumeLocked(sound);
}

void AudioDevice::pause() {
    std::lock_guard lock(mutex_);
    mixByClock();
    if (auto found = sounds_.find(mainSound); found != sounds_.end()) pauseLocked(found->second);
    writeOutputLocked();
}

double AudioDevice::playedSeconds() const {
    std::lock_guard lock(mutex_);
    auto found = sounds_.find(mainSound);
    return found == sounds_.end() ? 0 : secondsLocked(found->second);
}

bool AudioDevice::isPlaying() const {
    std::lock_guard lock(mutex_);
    auto found = sounds_.find(mainSound);
    return found != sounds_.end() && (found->second.since || found->second.running);
}

AudioDevice::SoundID AudioDevice::startSound(const AudioClip& clip, double volume) {
    std::lock_guard lock(mutex_);
    mixByClock();
    const SoundID id = nextSound_++;
    auto& sound = sounds_[id];
    sound.clip = clip;
    sound.volume = std::clamp(volume, 0.0, 1.0);
    resumeLocked(sound);
    return id;
}

void AudioDevice::setSoundVolume(SoundID id, double volume) {
    std::lock_guard lock(mutex_);
    mixByClock();
    if (auto found = sounds_.find(id); found != sounds_.end()) found->second.volume = std::clamp(volume, 0.0, 1.0);
}

void AudioDevice::pauseSound(SoundID id) {
    std::lock_guard lock(mutex_);
    mixByClock();
    if (auto found = sounds_.find(id); found != sounds_.end()) pauseLocked(found->second);
    writeOutputLocked();
}

void AudioDevice::resumeSound(SoundID id) {
    std::lock_guard lock(mutex_);
    mixByClock();
    auto found = sounds_.find(id);
    // A running sound is left alone: resumeLocked() would send it back to sound.at, where its
    // current run began.
    if (found == sounds_.end() || found->second.since || found->second.running) return;
    resumeLocked(found->second);
}

void AudioDevice::stopSound(SoundID id) {
    std::lock_guard lock(mutex_);
    mixByClock();
    // The main sound is not removed here, so its position can still be read; an unknown number
    // erases nothing.
    if (id != mainSound) sounds_.erase(id);
    writeOutputLocked();
}

bool AudioDevice::isSoundPlaying(SoundID id) const {
    std::lock_guard lock(mutex_);
    auto found = sounds_.find(id);
    if (found == sounds_.end()) return false;
    const auto& sound = found->second;
    // On the clock a sound keeps its start time after its end, so the position decides whether it
    // still plays.
    return (sound.since || sound.running) && secondsLocked(sound) < sound.clip.duration();
}

double AudioDevice::soundSeconds(SoundID id) const {
    std::lock_guard lock(mutex_);
    auto found = sounds_.find(id);
    return found == sounds_.end() ? 0 : secondsLocked(found->second);
}

void AudioDevice::writeOutputLocked() {
    // Writes the whole mix so far, not just the newest part, and ignores the result, so a failed
    // write does not disturb playback. With a card's output open nothing is written.
    if (!outputPath_.empty() && !(system_ && system_->hasOutput())) (void)AudioFile::writeWAV(played_, outputPath_);
}

void AudioDevice::flushOutput() {
    std::lock_guard lock(mutex_);
    mixByClock();
    writeOutputLocked();
}

void AudioDevice::reset() {
    std::unique_ptr<SystemSound> system;
    {
        std::lock_guard lock(mutex_);
        system = std::move(system_);
    }
    // Destroyed with the lock released, because the card's callbacks may be waiting for it, and
    // before the rest is cleared, so none of them can refill the buffers afterwards.
    system.reset();
    std::lock_guard lock(mutex_);
    input_.reset();
    inputAt_ = 0;
    captureSince_.reset();
    captureTaken_ = 0;
    capturing_ = false;
    cardHeard_.clear();
    level_ = 0;
    outputPath_.clear();
    played_ = {sampleRate, {}};
    // Numbers are never given twice: a player left from before controls nothing new.
    sounds_.clear();
}

} // namespace audio
