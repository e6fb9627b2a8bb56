/*
 * Carries what the sent-proposal popup shows: both sides and an optional sponsor.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesProposalPopupViewModel {
public:
    MarketsPlayTradesProposalPopupViewModel(MarketsPlayTradesProposalPlayersViewModel sent,
                                            MarketsPlayTradesProposalPlayersViewModel received,
                                            std::optional<SectionSponsorItem> sponsor);
    const MarketsPlayTradesProposalPlayersViewModel sentPlayersViewModel;
    const MarketsPlayTradesProposalPlayersViewModel receivedPlayersViewModel;
    // Const like the two sides, so the sponsor loadView laid the card out for is the same one
    // viewDidLoad fetches and tapOnSponsor opens.
    const std::optional<SectionSponsorItem> sponsorItem;
};

} // namespace drovo
