#pragma once
// Cloud messaging that answers nothing by itself: every call is recorded with
// its completion, and the test releases the completions, in any order, with
// success or a failure. Calls and releases are safe from any thread; a
// completion runs on the releasing thread, outside the lock.
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Messaging.hpp"

namespace services {

class SERVICES_EXPORT RecordingMessaging : public Messaging {
public:
    enum class Kind { subscribe, unsubscribe };
    struct Call {
        Kind kind;
        std::string topic;
        bool released = false;
    };

    void subscribe(const std::string& topic, Completion completion) override;
    void unsubscribe(const std::string& topic, Completion completion) override;

    // Every call so far, in call order (released ones included).
    std::vector<Call> calls() const;
    std::size_t pendingCount() const;
    // Runs the completion of call `index` (call order) with the outcome; false
    // when there is no such call or it was released already.
    bool release(std::size_t index, std::optional<fnd::Error> error = std::nullopt);
    // Releases every pending call, oldest first; answers how many.
    std::size_t releaseAll(std::optional<fnd::Error> error = std::nullopt);

private:
    void record(Kind kind, const std::string& topic, Completion completion);

    struct Entry {
        Call call;
        Completion completion;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace services
