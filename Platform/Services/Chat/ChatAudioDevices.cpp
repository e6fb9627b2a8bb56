/*
 * Gives a chat its sound: the audio session with its record permission, a recorder that writes
 * captured samples to a file, and a player for voice messages. A player item gets its bytes from
 * the served map or from a file; for a web address that is not served yet, play starts a download,
 * which stores the bytes and calls play again. While playing, a timer on the main queue drives
 * tick, which moves the position, tells the observers and ends the item. A generation number,
 * raised by each pause and each new start, makes delayed starts and late downloads drop
 * themselves. The served map and the recorder list have no lock.
 */
#include "Platform/Services/Chat/ChatAudioDevices.hpp"

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>

#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "Platform/Http/URLSession.hpp"

namespace services {

namespace {

// The rate and bit rate a recording is written at when its settings name none.
constexpr int chatRecordingRate = 12000;
// Together with the process id this gives each temporary recording its own file name, within one
// process and between several.
std::atomic<unsigned> chatRecordingCount{0};

std::map<std::string, fnd::Data>& chatAudioServed() {
    static std::map<std::string, fnd::Data> served;
    return served;
}

// Holds the recorders strongly, so each one made through make stays alive until forgetRecorders is
// called.
std::vector<std::shared_ptr<ChatAudioRecorder>>& chatAudioRecorders() {
    static std::vector<std::shared_ptr<ChatAudioRecorder>> made;
    return made;
}

// Seconds that play waits before the sound starts; zero starts it within the call.
double chatAudioBufferingTime = 0;

bool chatAudioIsRemote(const std::string& address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

// Voice messages of the conversation are fetched once and kept (served) by address.
http::URLSession& chatAudioSession() {
    static auto session = http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration());
    return *session;
}

// The most a voice message's download may hold (the decoder's own bound).
constexpr std::size_t chatAudioMaximumBytes = audio::AudioFile::maximumBytes;

std::optional<fnd::Data> chatAudioBytes(const std::string& address) {
    if (auto found = chatAudioServed().find(address); found != chatAudioServed().end()) return found->second;
    std::string path = address;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    auto bytes = fnd::FileManager::defaultManager().contents(path);
    if (bytes.isFailure()) return std::nullopt;
    return bytes.value();
}

} // namespace

// -- Session --

ChatAudioSession& ChatAudioSession::shared() {
    static ChatAudioSession session;
    return session;
}

// A scripted failure leaves the earlier category and mode in place.
std::optional<fnd::Error> ChatAudioSession::setCategory(const std::string& category, const std::string& mode) {
    if (categoryFailure_) return categoryFailure_;
    category_ = category;
    mode_ = mode;
    return std::nullopt;
}

std::optional<fnd::Error> ChatAudioSession::setActive(bool active) {
    active_ = active;
    return std::nullopt;
}

std::optional<fnd::Error> ChatAudioSession::overrideOutputToSpeaker() {
    if (speakerFailure_) return speakerFailure_;
    speaker_ = true;
    return std::nullopt;
}

// Without an automatic answer the request waits in the list until answerRecordPermission is
// called.
void ChatAudioSession::requestRecordPermission(std::function<void(bool)> answer) {
    requests_.push_back(std::move(answer));
    if (!automaticAnswer_) return;
    const bool granted = *automaticAnswer_;
    // As the system's sheet would: on a later turn, never inside the request.
    dispatch::Queue::main()->async([granted] { ChatAudioSession::shared().answerRecordPermission(granted); });
}

void ChatAudioSession::answerRecordPermission(bool granted) {
    permission_ = granted ? ChatRecordPermission::granted : ChatRecordPermission::denied;
    // One answer settles every waiting request. The list is emptied before the callbacks run, so
    // one that asks again joins a new list instead of changing the one being walked. Two automatic
    // requests in the same turn are both settled by the first answer, and the second finds nothing
    // to do.
    auto pending = std::move(requests_);
    requests_.clear();
    for (auto& answer : pending)
        if (answer) answer(granted);
}

void ChatAudioSession::reset() { *this = ChatAudioSession(); }

// -- Recorder --

ChatAudioRecorder::ChatAudioRecorder(std::string filePath, ChatAudioRecorderSettings settings)
    : path_(std::move(filePath)), settings_(settings) {}

std::shared_ptr<ChatAudioRecorder> ChatAudioRecorder::make(std::string filePath, ChatAudioRecorderSettings settings) {
    auto recorder = std::make_shared<ChatAudioRecorder>(std::move(filePath), settings);
    chatAudioRecorders().push_back(recorder);
    return recorder;
}

// Refuses while already recording, while the chat's session is inactive, or when the device cannot
// start; recordingSince_ is set last, so a refused start leaves no recording open.
bool ChatAudioRecorder::record() {
    if (recordingSince_ || !ChatAudioSession::shared().isActive()) return false;
    if (audio::AudioDevice::shared().startCapture().isFailure()) return false;
    heard_.clear();
    recordingSince_ = dispatch::Clock::uptime();
    return true;
}

// Collects what the device captured, then writes the file before returning, so the caller can look
// for it at once. A second stop does nothing.
void ChatAudioRecorder::stop() {
    if (!recordingSince_) return;
    auto& device = audio::AudioDevice::shared();
    auto more = device.takeCaptured();
    heard_.insert(heard_.end(), more.begin(), more.end());
    device.stopCapture();
    recorded_ = dispatch::Clock::uptime() - *recordingSince_;
    recordingSince_.reset();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // This is the rate of the written file; the clip below keeps the device's own rate. A setting
    // of zero or less gives 12000.
    const int rate = settings_.sampleRate > 0 ? static_cast<int>(settings_.sampleRate) : chatRecordingRate;
    audio::AudioClip clip{audio::AudioDevice::sampleRate, std::move(heard_)};
    // A moved-from vector has no promised content, so it is emptied explicitly.
    heard_.clear();
    // Nothing heard, or a file that cannot be written: no file, which the
    // composer reads as a recording that failed.
    if (clip.samples.empty() || audio::AudioFile::writeAAC(clip, path_, rate).isFailure())
        (void)fnd::FileManager::defaultManager().removeItem(path_);
}

// The running time while recording, then the length of the last recording, and zero before the
// first one.
double ChatAudioRecorder::currentTime() const {
    return recordingSince_ ? dispatch::Clock::uptime() - *recordingSince_ : (recorded_ > 0 ? recorded_ : 0);
}

// Makes a real encoded file of silence: 2.5 seconds become 30000 zero samples at 12000 a second,
// and a negative length counts as zero. The encoder writes to a path, so the bytes go through a
// temporary file, which is removed whether or not this worked; a failure returns empty data.
fnd::Data ChatAudioRecorder::recordingBytes(double seconds) {
    audio::AudioClip silence{chatRecordingRate,
                             std::vector<std::int16_t>(static_cast<std::size_t>(std::max(0.0, seconds) * chatRecordingRate), 0)};
    const auto path = (std::filesystem::temp_directory_path() /
                       ("drovo-recording-" + std::to_string(::getpid()) + "-" + std::to_string(++chatRecordingCount) + ".m4a"))
                          .string();
    fnd::Data bytes;
    if (audio::AudioFile::writeAAC(silence, path, chatRecordingRate).isSuccess()) {
        if (auto read = fnd::FileManager::defaultManager().contents(path); read.isSuccess()) bytes = read.value();
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return bytes;
}

std::optional<double> ChatAudioRecorder::recordedLength(const fnd::Data& bytes) {
    // Decoded at a low rate: only the length is wanted.
    auto sound = audio::AudioFile::read(bytes, 8000);
    if (sound.isFailure()) return std::nullopt;
    return sound.value().duration();
}

std::vector<std::shared_ptr<ChatAudioRecorder>> ChatAudioRecorder::recorders() { return chatAudioRecorders(); }
void ChatAudioRecorder::forgetRecorders() { chatAudioRecorders().clear(); }

// -- Items and player --

ChatPlayerItem::ChatPlayerItem(std::string address) : address_(std::move(address)) {}

const std::optional<audio::AudioClip>& ChatPlayerItem::sound() const {
    if (!decoded_) {
        // Set before the attempt, so a failure is remembered too and a missing or unreadable sound
        // is not tried again on each call. A finished download clears the flag.
        decoded_ = true;
        if (auto bytes = chatAudioBytes(address_)) {
            auto read = audio::AudioFile::read(*bytes, audio::AudioDevice::sampleRate);
            if (read.isSuccess()) sound_ = std::move(read).value();
        }
    }
    return sound_;
}

// Infinity stands for a sound that cannot be read; play tests for it with isfinite.
double ChatPlayerItem::duration() const {
    const auto& clip = sound();
    return clip ? clip->duration() : std::numeric_limits<double>::infinity();
}

// Only the lower end is limited here; play takes care of a position at or past the end.
void ChatPlayerItem::seek(double seconds) { position_ = std::max(0.0, seconds); }

void ChatPlayerItem::serve(const std::string& address, fnd::Data bytes) { chatAudioServed()[address] = std::move(bytes); }
void ChatPlayerItem::forgetServed() { chatAudioServed().clear(); }

void ChatAudioPlayer::setBufferingTime(double seconds) { chatAudioBufferingTime = seconds; }

ChatAudioPlayer::ChatAudioPlayer() = default;

ChatAudioPlayer::~ChatAudioPlayer() {
    if (timer_) timer_->invalidate();
}

void ChatAudioPlayer::setStatus(ChatTimeControlStatus status) {
    status_ = status;
    // Observers may add or remove observers while being called, so the loop walks a copy. One
    // removed during the round is still called in it.
    auto observers = statusObservers_;
    for (auto& [token, observer] : observers) observer(status_, item_);
}

// Counts from the start of playback instead of adding up steps, so late timer turns cause no
// drift: started at position 3.0 and uptime 100.0, the position at uptime 101.5 is 4.5.
void ChatAudioPlayer::advance() {
    if (!item_ || !playingSince_) return;
    item_->position_ = positionAtStart_ + (dispatch::Clock::uptime() - *playingSince_);
}

void ChatAudioPlayer::replaceCurrentItem(std::shared_ptr<ChatPlayerItem> item) {
    // Done while the old item is still current, so its position is saved and the status observers
    // are told about it, not about the new one.
    pause();
    item_ = std::move(item);
}

// The position is taken first because advance needs playingSince_. Raising the generation cancels
// a start still buffering or a download under way, even when nothing is playing yet. Observers
// hear of it only if the status really changes.
void ChatAudioPlayer::pause() {
    advance();
    if (playingSince_) audio::AudioDevice::shared().pause();
    playingSince_.reset();
    ++generation_;
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    if (status_ != ChatTimeControlStatus::paused) setStatus(ChatTimeControlStatus::paused);
}

void ChatAudioPlayer::play() {
    if (!item_ || playingSince_) return;
    if (chatAudioIsRemote(item_->address_) && !chatAudioServed().count(item_->address_)) {
        download();
        return;
    }
    const double length = item_->duration();
    if (!std::isfinite(length)) {
        // Nothing to play: the item fails and the player stays paused.
        item_->failed_ = true;
        return;
    }
    // A finished item starts again from the beginning. The position can lie slightly past the
    // length, since pause advances it once more after the end, hence the comparison with at or
    // above.
    if (item_->position_ >= length) item_->position_ = 0;
    // The delayed start remembers this number: if play made it 5 and a pause then made it 6, the
    // start finds a mismatch and does nothing. A second play during buffering replaces the first
    // start in the same way.
    const auto generation = ++generation_;
    std::weak_ptr<ChatAudioPlayer> weak = weak_from_this();
    auto start = [weak, generation] {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        // Read when the sound starts, not when play was called, so a seek made during buffering
        // counts.
        self->positionAtStart_ = self->item_->position_;
        self->playingSince_ = dispatch::Clock::uptime();
        audio::AudioDevice::shared().play(*self->item_->sound(), self->positionAtStart_);
        self->setStatus(ChatTimeControlStatus::playing);
        // The timer holds the player weakly, so a running timer does not keep it alive.
        self->timer_ = dispatch::Timer::scheduled(dispatch::Queue::main(), 0.5, true, [weak](dispatch::Timer&) {
            if (auto player = weak.lock()) player->tick();
        });
    };
    if (chatAudioBufferingTime > 0) {
        setStatus(ChatTimeControlStatus::waitingToPlayAtSpecifiedRate);
        dispatch::Queue::main()->asyncAfter(chatAudioBufferingTime, start);
    } else {
        start();
    }
}

// Fetches the item's sound and then plays it. An address that is no URL fails the item before any
// status change.
void ChatAudioPlayer::download() {
    auto url = fnd::URL::fromString(item_->address_);
    if (!url) {
        item_->failed_ = true;
        return;
    }
    setStatus(ChatTimeControlStatus::waitingToPlayAtSpecifiedRate);
    const auto generation = ++generation_;
    std::weak_ptr<ChatAudioPlayer> weak = weak_from_this();
    const std::string address = item_->address_;
    auto task = chatAudioSession().dataTask(
        http::URLRequest(*url),
        [weak, generation, address](std::optional<http::Bytes> body, std::optional<http::HTTPURLResponse> response,
                                    std::optional<fnd::Error> error) {
            // Any status from 200 to 299 passes, since 206 / 100 is 2 while 404 / 100 is 4. An
            // empty or oversized body counts as a failure like any other.
            const bool ok = !error && response && response->statusCode() / 100 == 2 && body && !body->empty() &&
                            body->size() <= chatAudioMaximumBytes;
            fnd::Data bytes = ok ? fnd::Data(body->begin(), body->end()) : fnd::Data{};
            // The player and the served map are changed on the main queue, whatever thread the
            // response arrives on.
            dispatch::Queue::main()->async([weak, generation, address, ok, bytes = std::move(bytes)]() mutable {
                auto self = weak.lock();
                // An answer that comes after a pause, a newer start or a change of item is dropped
                // whole: its bytes are not kept, and the item is not marked as failed.
                if (!self || self->generation_ != generation || !self->item_ || self->item_->address_ != address) return;
                if (!ok) {
                    // Nothing to play: the item fails and the player stays paused.
                    self->item_->failed_ = true;
                    self->setStatus(ChatTimeControlStatus::paused);
                    return;
                }
                ChatPlayerItem::serve(address, std::move(bytes));
                // The item may have been asked for its duration before the bytes were there and
                // have remembered that failure; clearing the flag makes it decode again.
                self->item_->decoded_ = false;
                // Set directly and not through setStatus, so observers are not told of a pause
                // between the download and the start.
                self->status_ = ChatTimeControlStatus::paused;
                self->play();
            });
        });
    task->resume();
}

// Moves the position, tells the time observers, and at the end pauses before telling the end
// observers, so these find the player stopped and may start another item.
void ChatAudioPlayer::tick() {
    if (!item_ || !playingSince_) return;
    advance();
    const double length = item_->duration();
    const bool ended = item_->position_ >= length;
    // Keeps the time observers from seeing a position beyond the length when the timer fires a
    // little late.
    if (ended) item_->position_ = length;
    auto observers = timeObservers_;
    for (auto& [token, entry] : observers) entry.second(item_->position_, item_);
    if (!ended) return;
    // Held here because a status observer called by pause may replace the current item; the end
    // observers still get the one that ended.
    auto item = item_;
    pause();
    auto ends = endObservers_;
    for (auto& [token, observer] : ends) observer(item);
}

std::size_t ChatAudioPlayer::observeStatus(StatusObserver observer) {
    statusObservers_[++nextToken_] = std::move(observer);
    // A new observer hears the current status at once, before it has its token.
    statusObservers_[nextToken_](status_, item_);
    return nextToken_;
}

std::size_t ChatAudioPlayer::addPeriodicTimeObserver(double interval, TimeObserver observer) {
    timeObservers_[++nextToken_] = {interval, std::move(observer)};
    return nextToken_;
}

std::size_t ChatAudioPlayer::observeItemEnd(EndObserver observer) {
    endObservers_[++nextToken_] = std::move(observer);
    return nextToken_;
}

// The three maps draw their tokens from one counter, so a token is in at most one of them, and
// erasing it from the others, or erasing an unknown one, does nothing.
void ChatAudioPlayer::removeObserver(std::size_t token) {
    statusObservers_.erase(token);
    timeObservers_.erase(token);
    endObservers_.erase(token);
}

} // namespace services
