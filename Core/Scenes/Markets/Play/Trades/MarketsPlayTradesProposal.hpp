#pragma once
// A trade proposal: as the item record lists it (identifiers only), and
// resolved into stored teams and players for every screen of the market.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsPlayTradesProposalDTO;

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

} // namespace drovo
