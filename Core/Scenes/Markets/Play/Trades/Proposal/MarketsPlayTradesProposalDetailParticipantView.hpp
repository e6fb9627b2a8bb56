#pragma once
// One side of a trade proposal: its team, its players and its credits.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailCreditsView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailPlayersSelectionView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// One side of a proposal on its detail: the team, the players it gives with
// their caption ("Calciatori offerti" or "Calciatori Richiesti") and, from
// three players, a counter, and its credits. Read-only for a stored proposal;
// editable while composing, where the sending side reads "Tu".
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
