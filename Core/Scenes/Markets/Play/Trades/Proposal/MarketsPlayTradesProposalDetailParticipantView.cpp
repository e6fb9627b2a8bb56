/*
 * Turns one side of a proposal into display values and lays out the view that shows them. The view
 * model's two constructors cover a stored proposal, where absent players or credits leave their
 * section hidden, and one being composed, where both sections show so that they can be filled. The
 * view builds its whole tree once in its constructor and keeps weak references to the parts.
 * `configure` then copies the values in and hands the nested players and credits models to their
 * own views.
 */
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailParticipantView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailCreditsView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailPlayersSelectionView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Used by both constructors, so a side carries the same caption while it is composed and once it
// is stored: true gives the offered caption, false the requested one.
const char* marketsTradesPlayersCaption(bool isSender) { return isSender ? "Calciatori offerti" : "Calciatori Richiesti"; }

} // namespace

// The read-only side of a stored proposal. Whatever the proposal lacks keeps its default, a hidden
// section with a null model, so a side that gives only credits shows no players section at all.
MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const MarketsPlayTradesProposal& proposal, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender) {
    // `isSender` picks the team, the players and the credits in three separate choices. They have
    // to agree, or one team would appear with the other team's players or amount.
    const auto& team = isSender ? proposal.senderTeam : proposal.receiverTeam;
    const auto& players = isSender ? proposal.playersOffered : proposal.playersRequested;
    const auto credits = isSender ? proposal.creditsOffered : proposal.creditsRequested;
    teamLogoURL = team.logoURL;
    teamName = team.name;
    if (!players.empty()) {
        isPlayersViewHidden = false;
        playersViewDescription = marketsTradesPlayersCaption(isSender);
        // The counter appears from three players on: with 2 players it stays hidden and
        // `playersCount` stays empty, with 3 it shows "3".
        isPlayersCounterHidden = players.size() < 3;
        if (!isPlayersCounterHidden) playersCount = std::to_string(players.size());
        // Nothing observes the taps of a read-only section.
        playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
            rx::BehaviorRelay<std::vector<MarketsPlayer>>(players), rx::PublishRelay<bool>(), isVelandra, underAge, false,
            isSender);
    }
    // Tests whether an amount is present, not its size: a stored 0 still shows the section, while
    // an absent amount hides it.
    if (credits) {
        isCreditsViewHidden = false;
        // A read-only control has no other side to watch, so a constant false fills that
        // parameter.
        creditsViewModel = std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(
            *credits, false, rx::Observable<bool>::just(false), isSender);
    }
}

// The side being composed. Both sections are visible from the start, even with nothing chosen,
// because they hold the controls for choosing. The counter keeps its hidden default however many
// players are picked.
MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const std::optional<MarketsTeam>& team, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender,
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers, rx::PublishRelay<bool> selectPlayersTapped,
    rx::Observable<bool> isOtherCreditsFilled) {
    teamLogoURL = team ? team->logoURL : std::string();
    // The sender reads "Tu" even when the user has no team. A receiver without a team reads "-",
    // and in both cases the logo URL is empty.
    teamName = isSender ? "Tu" : (team ? team->name : "-");
    isPlayersViewHidden = false;
    playersViewDescription = marketsTradesPlayersCaption(isSender);
    // The players section gets the composing screen's own relays: its list of chosen players and
    // the tap that asks for the selection.
    playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
        std::move(selectedPlayers), std::move(selectPlayersTapped), isVelandra, underAge, true, isSender);
    isCreditsViewHidden = false;
    // Starts from 0 credits, editable. The flag is the opposite side's, and it is what disables
    // this control once that side has an amount.
    creditsViewModel =
        std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, std::move(isOtherCreditsFilled), isSender);
}

// Builds the tree from the inside out. The members are weak, so until the last line adds the
// column to this view, the local shared pointers are what keep the parts alive. A part left out of
// the tree would be gone once the constructor returns.
MarketsPlayTradesProposalDetailParticipantView::MarketsPlayTradesProposalDetailParticipantView(const std::string& name,
                                                                                               ui::Rect frame)
    : ui::View(frame) {
    accessibilityIdentifier = name;
    auto logo = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(*this, name, "teamLogoImage", {});
    teamLogoImage = logo;
    layout::fixSize(*logo, 40, 40);
    auto team = marketsPlayFramedOutlet<LabelLarge>(*this, name, "teamNameLabel", {});
    team->numberOfLines = 0;
    teamNameLabel = team;
    auto heading = layout::row(8, {logo, team});
    heading->alignment = ui::StackView::Alignment::center;
    auto players = marketsPlayFramedOutlet<ui::View>(*this, name, "playersViewContainer", {});
    playersViewContainer = players;
    auto description = marketsPlayFramedOutlet<TitleMedium>(*players, name, "playersViewDescriptionLabel", {});
    description->numberOfLines = 0;
    playersViewDescriptionLabel = description;
    auto counter = marketsPlayFramedOutlet<ui::View>(*players, name, "playersCounterContainer", {});
    counter->layer().cornerRadius = 8;
    counter->setBackgroundColor(assetColor("primaryContainer"));
    playersCounterContainer = counter;
    auto count = marketsPlayFramedOutlet<LabelSmall>(*counter, name, "playersCounterLabel", {});
    count->textColor = assetColor("onPrimaryContainer");
    count->textAlignment = ui::TextAlignment::center;
    playersCounterLabel = count;
    layout::pin(count, *counter, {3, 8, 3, 8});
    auto title = layout::row(8, {description, counter});
    title->alignment = ui::StackView::Alignment::center;
    // The nested views extend this view's identifier: with the name "senderView" this one is
    // "senderView.playersView" and the credits control "senderView.creditsView". The name
    // therefore has to differ between the two sides of a screen.
    auto section = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionView>(ui::Rect{}, name + ".playersView");
    playersView = section;
    layout::pinContent(*section);
    // The insets of 16 are on the caption row alone; the players section is placed in the column
    // without any.
    layout::pin(layout::column(8, {layout::boxed(title, {0, 16, 0, 16}), section}), *players);
    auto credits = marketsPlayFramedOutlet<ui::View>(*this, name, "creditsViewContainer", {});
    creditsViewContainer = credits;
    auto control = MarketPlayTradesProposalDetailCreditsView::make(name + ".creditsView");
    layout::pin(control, *credits, {0, 16, 0, 16});
    creditsView = control;
    // Pinned to the view by its maker (pinContent), once the view is owned.
    addSubview(layout::column(8, {layout::boxed(heading, {8, 16, 0, 16}), players, credits}));
}

MarketsPlayTradesProposalDetailParticipantView::~MarketsPlayTradesProposalDetailParticipantView() = default;

// Writes every value, including empty texts and hidden flags, so configuring again leaves nothing
// behind from the previous model in these labels and containers. A part that no longer exists is
// skipped by its failed lock.
void MarketsPlayTradesProposalDetailParticipantView::configure(const MarketsPlayTradesProposalDetailParticipantViewModel& model) {
    if (auto logo = teamLogoImage.lock()) logo->fetchImage(model.teamLogoURL, pictoran::ImageDownloader::shared());
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    // Hiding the container takes the caption, the counter and the players section with it, so none
    // of them needs a flag of its own for an empty side.
    if (auto players = playersViewContainer.lock()) players->setHidden(model.isPlayersViewHidden);
    if (auto label = playersViewDescriptionLabel.lock()) label->setText(model.playersViewDescription);
    if (auto counter = playersCounterContainer.lock()) counter->setHidden(model.isPlayersCounterHidden);
    if (auto label = playersCounterLabel.lock()) label->setText(model.playersCount);
    // The model passed here is null when a stored proposal has no players on this side; the
    // container was hidden just before. The credits below follow the same pattern.
    if (auto section = playersView.lock()) section->configure(model.playersViewModel);
    if (auto credits = creditsViewContainer.lock()) credits->setHidden(model.isCreditsViewHidden);
    if (auto credits = creditsView.lock()) credits->configure(model.creditsViewModel);
}

} // namespace drovo
