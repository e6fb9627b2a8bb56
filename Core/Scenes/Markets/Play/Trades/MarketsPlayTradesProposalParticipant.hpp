#pragma once
// One side of a proposal on its detail: the team, the players it gives with
// their caption ("Calciatori offerti" or "Calciatori Richiesti") and, from
// three players, a counter, and its credits. Read-only for a stored proposal;
// editable while composing, where the sending side reads "Tu".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class LabelLarge;
class LabelSmall;
class MarketPlayTradesProposalDetailCreditsView;
class MarketPlayTradesProposalDetailPlayersSelectionView;
class TitleMedium;

struct MarketsPlayTradesProposal;
class MarketPlayTradesProposalDetailCreditsViewModel;
class MarketPlayTradesProposalDetailPlayersSelectionViewModel;

class CORE_EXPORT MarketsPlayTradesProposalDetailParticipantViewModel {
public:
    MarketsPlayTradesProposalDetailParticipantViewModel(const MarketsPlayTradesProposal& proposal, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender);
    MarketsPlayTradesProposalDetailParticipantViewModel(const std::optional<MarketsTeam>& team, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender,
                                                        rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                        rx::PublishRelay<bool> selectPlayersTapped,
                                                        rx::Observable<bool> isOtherCreditsFilled);

    std::string teamLogoURL;
    std::string teamName;
    bool isPlayersViewHidden = true;
    std::string playersViewDescription;
    bool isPlayersCounterHidden = true;
    std::string playersCount;
    std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel> playersViewModel;
    bool isCreditsViewHidden = true;
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel> creditsViewModel;
};

// Shows one participant model: logo, name, players with caption and counter, credits.
class CORE_EXPORT MarketsPlayTradesProposalDetailParticipantView : public ui::View {
public:
    // `name` prefixes the identifiers of its views ("senderView", "receiverView").
    explicit MarketsPlayTradesProposalDetailParticipantView(const std::string& name, ui::Rect frame = {});
    ~MarketsPlayTradesProposalDetailParticipantView() override;
    void configure(const MarketsPlayTradesProposalDetailParticipantViewModel& model);

    std::weak_ptr<pictoran::DownloadableImageView> teamLogoImage;
    std::weak_ptr<LabelLarge> teamNameLabel;
    std::weak_ptr<ui::View> playersViewContainer;
    std::weak_ptr<TitleMedium> playersViewDescriptionLabel;
    std::weak_ptr<ui::View> playersCounterContainer;
    std::weak_ptr<LabelSmall> playersCounterLabel;
    std::weak_ptr<MarketPlayTradesProposalDetailPlayersSelectionView> playersView;
    std::weak_ptr<ui::View> creditsViewContainer;
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> creditsView;
};

} // namespace drovo
