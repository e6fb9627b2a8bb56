/*
 * Holds what a proposal's card shows as ready texts, colours and hidden flags, so the view needs
 * no trade rules of its own. The participant struct is used twice, once for each side.
 */
#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPlayersViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalParticipantViewModel {
    std::string teamLogoURL;
    std::string teamName;
    std::string managerName;
    MarketsPlayTradesProposalPlayersViewModel playersViewModel;
};

// Declaring a constructor removes the implicit default one: a struct holding this model must be
// given one built from a proposal.
struct CORE_EXPORT MarketsPlayTradesProposalViewModel {
    MarketsPlayTradesProposalParticipantViewModel senderViewModel;
    MarketsPlayTradesProposalParticipantViewModel receiverViewModel;
    bool isDateContainerHidden = false;
    bool isDateIconHidden = true;
    ui::Color dateContainerColor;
    ui::Color dateContentColor;
    std::string dateText;
    // Starts hidden, unlike the date container, which starts visible without its icon.
    bool isStateContainerHidden = true;
    std::vector<ui::Color> stateContainerColors;
    ui::Color stateContentColor;
    std::string stateText;
    std::vector<ui::Color> borderColors;

    // `isSent`: the user's team sent it (an open proposal then waits for an answer).
    MarketsPlayTradesProposalViewModel(const MarketsPlayTradesProposal& proposal, bool isSent);
};

} // namespace drovo
