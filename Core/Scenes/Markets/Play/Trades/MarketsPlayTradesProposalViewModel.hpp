/*
 * Display data for a proposal card, derived in the constructor from the proposal and from which
 * side the user's team is on, so the view needs no trade logic.
 */
#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalParticipantViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalViewModel {
    MarketsPlayTradesProposalParticipantViewModel senderViewModel;
    MarketsPlayTradesProposalParticipantViewModel receiverViewModel;
    // By default the date shows without its icon and the state badge is hidden; the flags are
    // independent of each other.
    bool isDateContainerHidden = false;
    bool isDateIconHidden = true;
    ui::Color dateContainerColor;
    ui::Color dateContentColor;
    std::string dateText;
    bool isStateContainerHidden = true;
    std::vector<ui::Color> stateContainerColors;
    ui::Color stateContentColor;
    std::string stateText;
    std::vector<ui::Color> borderColors;

    // `isSent`: the user's team sent it (an open proposal then waits for an answer).
    MarketsPlayTradesProposalViewModel(const MarketsPlayTradesProposal& proposal, bool isSent);
};

} // namespace drovo
