#pragma once
// Which players may be chosen for one side of a switch: nobody (and why),
// the bench players the switch engine allows (each with the formations his
// entry allows), or a plain list of identifiers.
#include <cstdint>
#include <variant>
#include <vector>

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersEmptyState.hpp"
#include "CoreExport.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"

namespace drovo {

class CORE_EXPORT SetLineupSwitchAvailablePlayersState {
public:
    using Benchwarmer = tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer;
    struct Empty {
        SetLineupSwitchAvailablePlayersEmptyState state;
        bool operator==(const Empty&) const = default;
    };
    struct Full {
        std::vector<Benchwarmer> players;
        bool operator==(const Full&) const = default;
    };
    struct OnlyId {
        std::vector<std::int64_t> ids;
        bool operator==(const OnlyId&) const = default;
    };

    static SetLineupSwitchAvailablePlayersState empty(SetLineupSwitchAvailablePlayersEmptyState state) {
        return SetLineupSwitchAvailablePlayersState(Empty{state});
    }
    static SetLineupSwitchAvailablePlayersState full(std::vector<Benchwarmer> players) {
        return SetLineupSwitchAvailablePlayersState(Full{std::move(players)});
    }
    static SetLineupSwitchAvailablePlayersState onlyId(std::vector<std::int64_t> ids) {
        return SetLineupSwitchAvailablePlayersState(OnlyId{std::move(ids)});
    }

    const std::variant<Empty, Full, OnlyId>& value() const { return value_; }
    // Empty: none; full: the engine's players' identifiers in its order; only-id: the list.
    std::vector<std::int64_t> allowedPlayerIds() const;

    bool operator==(const SetLineupSwitchAvailablePlayersState&) const = default;

private:
    template <class Case>
    explicit SetLineupSwitchAvailablePlayersState(Case value) : value_(std::move(value)) {}
    std::variant<Empty, Full, OnlyId> value_;
};

} // namespace drovo
