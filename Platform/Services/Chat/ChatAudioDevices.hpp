#pragma once
// The voice messages' audio devices over the program's microphone and
// speaker (audio::AudioDevice): the shared audio session (category, mode,
// activation, the microphone's record permission, whose request the program
// answers by its option or a test answers, and the output override to the
// loudspeaker, which can be scripted to fail), a recorder that hears the
// microphone and writes AAC into its .m4a file when stopped, and an item
// player (one current item, time-control status, seeks, a periodic time
// observer on the main queue, the end-of-item callback) that decodes its
// item's file and plays it through the speaker. Main thread only, as the
// platform's audio objects are used.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioFile.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "ServicesExport.hpp"

namespace dispatch {
class Timer;
}

namespace services {

enum class ChatRecordPermission { undetermined, denied, granted };

class SERVICES_EXPORT ChatAudioSession {
public:
    static ChatAudioSession& shared();

    std::string category() const { return category_; }
    std::string mode() const { return mode_; }
    bool isActive() const { return active_; }
    // A failure scripted by the test answers the next calls.
    std::optional<fnd::Error> setCategory(const std::string& category, const std::string& mode);
    std::optional<fnd::Error> setActive(bool active);
    std::optional<fnd::Error> overrideOutputToSpeaker();
    bool isOutputOverriddenToSpeaker() const { return speaker_; }

    ChatRecordPermission recordPermission() const { return permission_; }
    // Asks the person; the answer comes on a later main-queue turn where the
    // program set one (answerRequestsWith), else when the test gives it.
    void requestRecordPermission(std::function<void(bool granted)> answer);
    // The program's answer to every request (its option); none: a test answers.
    void answerRequestsWith(std::optional<bool> granted) { automaticAnswer_ = granted; }

    // -- The test --
    void setRecordPermission(ChatRecordPermission permission) { permission_ = permission; }
    // Answers the pending requests (the permission becomes granted or denied).
    void answerRecordPermission(bool granted);
    std::size_t pendingPermissionRequests() const { return requests_.size(); }
    void scriptCategoryFailure(std::optional<fnd::Error> error) { categoryFailure_ = std::move(error); }
    void scriptSpeakerFailure(std::optional<fnd::Error> error) { speakerFailure_ = std::move(error); }
    void reset();

    static constexpr const char* categoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";
    static constexpr const char* categorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
    static constexpr const char* modeDefault = "AVAudioSessionModeDefault";

private:
    std::string category_ = categorySoloAmbient, mode_ = modeDefault;
    bool active_ = false, speaker_ = false;
    ChatRecordPermission permission_ = ChatRecordPermission::undetermined;
    std::vector<std::function<void(bool)>> requests_;
    std::optional<fnd::Error> categoryFailure_, speakerFailure_;
    std::optional<bool> automaticAnswer_;
};

struct ChatAudioRecorderSettings {
    std::int64_t formatID = 0;
    std::int64_t sampleRate = 0;
    std::int64_t numberOfChannels = 0;
    std::int64_t encoderAudioQuality = 0;
    bool operator==(const ChatAudioRecorderSettings&) const = default;
};

// Records the microphone between record() and stop() and writes what it
// heard into its file as AAC at the settings' rate, mono. Refuses to record
// while the session is not active or the machine has no microphone.
class SERVICES_EXPORT ChatAudioRecorder {
public:
    ChatAudioRecorder(std::string filePath, ChatAudioRecorderSettings settings);
    // A recorder the test can see among recorders().
    static std::shared_ptr<ChatAudioRecorder> make(std::string filePath, ChatAudioRecorderSettings settings);
    bool record();
    void stop();
    bool isRecording() const { return recordingSince_.has_value(); }
    // Seconds recorded so far (the last length after a stop).
    double currentTime() const;
    const std::string& filePath() const { return path_; }
    const ChatAudioRecorderSettings& settings() const { return settings_; }

    // A recording of that length: silence as AAC at 12 kHz mono (what tests
    // and the sample back-end serve as a voice message).
    static fnd::Data recordingBytes(double seconds);
    // The length of a recording's sound; none for bytes that are no sound.
    static std::optional<double> recordedLength(const fnd::Data& bytes);
    // Every recorder made so far, oldest first (the test's view).
    static std::vector<std::shared_ptr<ChatAudioRecorder>> recorders();
    static void forgetRecorders();

private:
    std::string path_;
    ChatAudioRecorderSettings settings_;
    std::optional<double> recordingSince_;
    double recorded_ = 0;
    std::vector<std::int16_t> heard_;
};

enum class ChatTimeControlStatus { paused, waitingToPlayAtSpecifiedRate, playing };

// One media file at an address; its duration comes from the bytes there.
class SERVICES_EXPORT ChatPlayerItem {
public:
    explicit ChatPlayerItem(std::string address);
    const std::string& address() const { return address_; }
    // Seconds; infinity while unknown (bytes that are no recording).
    double duration() const;
    double currentTime() const { return position_; }
    bool hasFailed() const { return failed_; }
    void seek(double seconds);
    // The decoded sound (at the speaker's rate); none for bytes that are no sound.
    const std::optional<audio::AudioClip>& sound() const;

    // Bytes the test serves for an address that is no file (a remote message).
    static void serve(const std::string& address, fnd::Data bytes);
    static void forgetServed();

private:
    friend class ChatAudioPlayer;
    std::string address_;
    double position_ = 0;
    bool failed_ = false;
    mutable bool decoded_ = false;
    mutable std::optional<audio::AudioClip> sound_;
};

class SERVICES_EXPORT ChatAudioPlayer : public std::enable_shared_from_this<ChatAudioPlayer> {
public:
    using StatusObserver = std::function<void(ChatTimeControlStatus status, const std::shared_ptr<ChatPlayerItem>& item)>;
    using TimeObserver = std::function<void(double seconds, const std::shared_ptr<ChatPlayerItem>& item)>;
    using EndObserver = std::function<void(const std::shared_ptr<ChatPlayerItem>& item)>;

    ChatAudioPlayer();
    ~ChatAudioPlayer();
    std::shared_ptr<ChatPlayerItem> currentItem() const { return item_; }
    void replaceCurrentItem(std::shared_ptr<ChatPlayerItem> item);
    ChatTimeControlStatus timeControlStatus() const { return status_; }
    void play();
    void pause();

    // Every status change (with the item current then); the token removes it.
    std::size_t observeStatus(StatusObserver observer);
    // Every `interval` seconds of the main queue's clock while time moves.
    std::size_t addPeriodicTimeObserver(double interval, TimeObserver observer);
    std::size_t observeItemEnd(EndObserver observer);
    void removeObserver(std::size_t token);

    // The test: items that buffer before they play (waiting, then playing after `seconds`).
    static void setBufferingTime(double seconds);

private:
    void setStatus(ChatTimeControlStatus status);
    // Fetches a remote item's file, then plays it (or fails the item).
    void download();
    void advance();
    void tick();
    std::shared_ptr<ChatPlayerItem> item_;
    ChatTimeControlStatus status_ = ChatTimeControlStatus::paused;
    std::optional<double> playingSince_;
    double positionAtStart_ = 0;
    std::size_t nextToken_ = 0;
    std::map<std::size_t, StatusObserver> statusObservers_;
    std::map<std::size_t, std::pair<double, TimeObserver>> timeObservers_;
    std::map<std::size_t, EndObserver> endObservers_;
    std::shared_ptr<dispatch::Timer> timer_;
    std::uint64_t generation_ = 0;
};

} // namespace services
