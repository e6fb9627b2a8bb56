#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalParticipant.hpp"

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCredits.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayersSection.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

const char* marketsTradesPlayersCaption(bool isSender) { return isSender ? "Calciatori offerti" : "Calciatori Richiesti"; }

} // namespace

MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const MarketsPlayTradesProposal& proposal, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender) {
    const auto& team = isSender ? proposal.senderTeam : proposal.receiverTeam;
    const auto& players = isSender ? proposal.playersOffered : proposal.playersRequested;
    const auto credits = isSender ? proposal.creditsOffered : proposal.creditsRequested;
    teamLogoURL = team.logoURL;
    teamName = team.name;
    if (!players.empty()) {
        isPlayersViewHidden = false;
        playersViewDescription = marketsTradesPlayersCaption(isSender);
        isPlayersCounterHidden = players.size() < 3;
        if (!isPlayersCounterHidden) playersCount = std::to_string(players.size());
        // Nothing observes the taps of a read-only section.
        playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
            rx::BehaviorRelay<std::vector<MarketsPlayer>>(players), rx::PublishRelay<bool>(), isVelandra, underAge, false,
            isSender);
    }
    if (credits) {
        isCreditsViewHidden = false;
        creditsViewModel = std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(
            *credits, false, rx::Observable<bool>::just(false), isSender);
    }
}

MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const std::optional<MarketsTeam>& team, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender,
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers, rx::PublishRelay<bool> selectPlayersTapped,
    rx::Observable<bool> isOtherCreditsFilled) {
    teamLogoURL = team ? team->logoURL : std::string();
    teamName = isSender ? "Tu" : (team ? team->name : "-");
    isPlayersViewHidden = false;
    playersViewDescription = marketsTradesPlayersCaption(isSender);
    playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
        std::move(selectedPlayers), std::move(selectPlayersTapped), isVelandra, underAge, true, isSender);
    isCreditsViewHidden = false;
    creditsViewModel =
        std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, std::move(isOtherCreditsFilled), isSender);
}

} // namespace drovo
