#pragma once
// A side's players of a trade proposal, as a row of cells with an add cell.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// The players one side of a proposal gives. Editable while composing: an add
// item leads the players, each with a remove button that takes the player out
// at once, and "Seleziona" shows while there are none. Read-only for a stored
// proposal: the players only.
// One player of the section: photo, role badges, name, club, the remove
// button while composing and the under-age badge.
class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionCell : public ui::CollectionViewCell,
                                                                       public MarketsPlayRoleBadgeOutlets {
public:
    static constexpr const char* typeName = "MarketPlayTradesProposalDetailPlayersSelectionCell";
    MarketPlayTradesProposalDetailPlayersSelectionCell();
    ~MarketPlayTradesProposalDetailPlayersSelectionCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketPlayTradesProposalDetailPlayersSelectionCellViewModel& model);
    // The previous player's image goes (configure replaces the remove binding).
    void prepareForReuse() override;

    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<LabelMedium> playerNameLabel;
    std::weak_ptr<LabelSmall> teamAbbreviationLabel;
    std::weak_ptr<ui::View> removeButtonContainer;
    std::weak_ptr<ui::Button> removeButton;
    std::weak_ptr<MarketsPlayUnderView> underView;
};

// Leads the players while composing: it opens the players selection.
class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionAddCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketPlayTradesProposalDetailPlayersSelectionAddCell";
    MarketPlayTradesProposalDetailPlayersSelectionAddCell();
    ~MarketPlayTradesProposalDetailPlayersSelectionAddCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> container;
};

// "Seleziona" while the side has no players, else the horizontal collection.
// `name` is its identifier and the prefix of its parts' ("<name>.selectButton"),
// so the two sides of a proposal can be told apart.
class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionView : public ui::View {
public:
    explicit MarketPlayTradesProposalDetailPlayersSelectionView(
        ui::Rect frame = {}, const std::string& name = "MarketPlayTradesProposalDetailPlayersSelectionView");
    ~MarketPlayTradesProposalDetailPlayersSelectionView() override;
    void configure(const std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel>& model);
    // The collection's side inset: narrow content is centred, wide content keeps 16 points.
    static double sideInset(double collectionWidth, double contentWidth);

    std::weak_ptr<ui::View> selectButtonContainer;
    std::weak_ptr<ui::Button> selectButton;
    std::weak_ptr<LabelLarge> selectButtonLabel;
    std::weak_ptr<ui::View> collectionViewContainer;
    std::weak_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
