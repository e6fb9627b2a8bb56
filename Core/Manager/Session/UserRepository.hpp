#pragma once
// Who the current user is, for the use cases of every feature.
#include <cstdint>

namespace drovo {

class UserRepository {
public:
    virtual ~UserRepository() = default;
    // 0 before any login.
    virtual std::int64_t userIdentifier() const = 0;
};

} // namespace drovo
