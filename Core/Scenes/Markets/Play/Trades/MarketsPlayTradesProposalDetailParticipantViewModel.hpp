/*
 * Declares the values one side of a proposal puts on screen, set by two constructors: one from a
 * stored proposal, one for composing. The composing one takes relays from its caller, so the inner
 * models work on the caller's selection and taps.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketPlayTradesProposalDetailCreditsViewModel;
class MarketPlayTradesProposalDetailPlayersSelectionViewModel;
struct MarketsPlayTradesProposal;

class CORE_EXPORT MarketsPlayTradesProposalDetailParticipantViewModel {
public:
    // `isSender` picks the offered side, otherwise the requested one; a side without players or
    // credits keeps that section's hidden default.
    MarketsPlayTradesProposalDetailParticipantViewModel(const MarketsPlayTradesProposal& proposal, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender);
    MarketsPlayTradesProposalDetailParticipantViewModel(const std::optional<MarketsTeam>& team, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender,
                                                        rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                        rx::PublishRelay<bool> selectPlayersTapped,
                                                        rx::Observable<bool> isOtherCreditsFilled);

    std::string teamLogoURL;
    std::string teamName;
    // Hidden by default, so a constructor only has to reveal what it fills.
    bool isPlayersViewHidden = true;
    std::string playersViewDescription;
    bool isPlayersCounterHidden = true;
    std::string playersCount;
    // Null while `isPlayersViewHidden` is true; creditsViewModel follows its own flag likewise.
    std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel> playersViewModel;
    bool isCreditsViewHidden = true;
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel> creditsViewModel;
};

} // namespace drovo
