#pragma once
// League options as the players list and the simulator read them.
#include <cstdint>
#include <optional>

namespace drovo {

class OptionsRepository {
public:
    virtual ~OptionsRepository() = default;
    // The current league's under-age roster option when it is at least 1.
    virtual std::optional<std::int64_t> underA() const = 0;
    // The roster options' `calciatori_uguali` (a player in several teams of a
    // division) and `rose_invisibili` (rosters hidden); false without them.
    virtual bool samePlayersAllowed() const = 0;
    virtual bool rostersHidden() const = 0;
};

} // namespace drovo
