#pragma once
// Keeps one observation alive; ending the token (or destroying it) stops
// delivery at once, also of notifications already queued.
#include <memory>
#include <string>
#include <vector>

#include "ObjectStoreExport.hpp"

namespace odb {

namespace detail {
struct Observer;
}

// What an object observer is told.
struct ObjectChange {
    enum class Kind { initial, changed, deleted };
    Kind kind = Kind::initial;
    std::vector<std::string> properties; // names of the changed properties (changed only)
};

class OBJECTSTORE_EXPORT NotificationToken {
public:
    NotificationToken() = default;
    explicit NotificationToken(std::shared_ptr<detail::Observer> observer) : observer_(std::move(observer)) {}
    NotificationToken(NotificationToken&&) noexcept = default;
    NotificationToken& operator=(NotificationToken&& other) noexcept;
    NotificationToken(const NotificationToken&) = delete;
    NotificationToken& operator=(const NotificationToken&) = delete;
    ~NotificationToken();

    void invalidate();
    bool isValid() const;
    const std::shared_ptr<detail::Observer>& observer() const { return observer_; }

private:
    std::shared_ptr<detail::Observer> observer_;
};

} // namespace odb
