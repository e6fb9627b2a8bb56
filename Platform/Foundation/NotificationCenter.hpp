#pragma once
// Posting and observing application notifications by name.
//
// Observers are called in the order they were added. An observer added with
// no queue is called synchronously on the posting thread before post()
// returns; one added with a queue is called asynchronously on that queue. An
// observer removed (its token destroyed or passed to removeObserver) is not
// called again, not even for a delivery already queued; a call already running
// on another thread is not waited for.
#include <functional>
#include <memory>
#include <string>

#include "FoundationExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd {

// A posted notification: a name and user information (notifications carry no
// sender object).
struct Notification {
    std::string name;
    Value::Object userInfo;

    bool operator==(const Notification& other) const = default;
};

class FOUNDATION_EXPORT NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;
    struct Impl;
    struct Entry;

    // The registration of one observer; destroying it removes the observer.
    class FOUNDATION_EXPORT Observer {
    public:
        Observer(std::weak_ptr<Impl> center, std::shared_ptr<Entry> entry);
        ~Observer();
        Observer(const Observer&) = delete;
        Observer& operator=(const Observer&) = delete;
        void remove();
        const std::string& name() const;

    private:
        std::weak_ptr<Impl> center_;
        std::shared_ptr<Entry> entry_;
    };
    using ObserverToken = std::shared_ptr<Observer>;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The process-wide centre (never destroyed).
    static NotificationCenter& defaultCenter();

    void post(const Notification& notification);
    void post(std::string name, Value::Object userInfo = {});

    // Observes notifications named `name`. `queue` null: synchronous delivery on
    // the poster's thread; otherwise asynchronous delivery on `queue`. Keep the
    // token: the observer lives as long as it does.
    [[nodiscard]] ObserverToken addObserver(std::string name, dispatch::QueuePtr queue, Block block);
    void removeObserver(const ObserverToken& token);

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace fnd
