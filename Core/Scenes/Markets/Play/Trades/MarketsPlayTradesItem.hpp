#pragma once
// A running trades market as the user's team plays it: what every play item
// shows, the team's credits and remaining trades, the latest proposals the
// server lists with the market, the roster rules and the configured maximum
// of trades. A plain value: every reload makes a new one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsPlayTradesItemDTO;

// A trade proposal: as the item record lists it (identifiers only), and
// resolved into stored teams and players for every screen of the market.
// Wire numbers 1 to 4.
enum class MarketsPlayTradesProposalStatus { open = 1, rejected = 2, canceled = 3, accepted = 4 };

// None outside 1 to 4.
CORE_EXPORT std::optional<MarketsPlayTradesProposalStatus> marketsPlayTradesProposalStatusFromRaw(std::int64_t raw);
// A record's status: absent or unknown is open.
CORE_EXPORT MarketsPlayTradesProposalStatus marketsPlayTradesProposalStatus(const std::optional<std::int64_t>& raw);
// A proposal date ("yyyyMMddHHmmss", UTC, strict); `now` when absent or unreadable.
CORE_EXPORT fnd::Date marketsPlayTradesProposalDate(const std::optional<std::string>& text, fnd::Date now);

struct CORE_EXPORT MarketsPlayTradesItemProposal {
    std::string id;
    std::int64_t senderTeamId = 0;
    std::int64_t receiverTeamId = 0;
    std::optional<std::int64_t> creditsOffered;
    std::vector<std::int64_t> playersOfferedId;
    std::optional<std::int64_t> creditsRequested;
    std::vector<std::int64_t> playersRequestedId;
    fnd::Date proposalDate;
    fnd::Date acceptanceDate;
    MarketsPlayTradesProposalStatus status = MarketsPlayTradesProposalStatus::open;

    MarketsPlayTradesItemProposal() = default;
    // Never fails: defaults for every missing key, `now` for a missing date.
    explicit MarketsPlayTradesItemProposal(const MarketsPlayTradesProposalDTO& dto, fnd::Date now = fnd::Date::now());
    bool operator==(const MarketsPlayTradesItemProposal&) const = default;
};

struct CORE_EXPORT MarketsPlayTradesProposal {
    std::string id;
    MarketsTeam senderTeam;
    MarketsTeam receiverTeam;
    std::optional<std::int64_t> creditsOffered;
    std::vector<MarketsPlayer> playersOffered;
    std::optional<std::int64_t> creditsRequested;
    std::vector<MarketsPlayer> playersRequested;
    fnd::Date date;
    MarketsPlayTradesProposalStatus status = MarketsPlayTradesProposalStatus::open;
    bool operator==(const MarketsPlayTradesProposal&) const = default;
};

struct CORE_EXPORT MarketsPlayTradesItem : MarketsPlayItem {
    using RemainingOperations = MarketsPlayRemainingOperations;

    std::int64_t remainingCredits = 0;
    RemainingOperations remainingOpertions = RemainingOperations::unlimited();
    std::vector<MarketsPlayTradesItemProposal> proposals;
    MarketsPlayRosterOptions rosterOptions;
    MarketsCreateMaxTradesNumberType maxTradesNumber = MarketsCreateMaxTradesNumberType::free();

    MarketsPlayTradesItem() { type = MarketsType::trades; }
    // Never fails: a missing value takes its default, a missing or unreadable
    // date `now`; the team's "prchs" 10000 (or none) is unlimited, any other
    // number a limit; the market's "prchs" with "pType" 1 is a fixed maximum.
    explicit MarketsPlayTradesItem(const MarketsPlayTradesItemDTO& dto, fnd::Date now = fnd::Date::now());
};

} // namespace drovo
