/*
 * Builds the model of one side of a proposal and the view that shows it. One constructor reads a
 * stored proposal and leaves a section hidden when that side has nothing for it; the other takes
 * the composing screen's relays and shows both sections as editable. The view creates its subviews
 * with fixed frames in its constructor, and configure later copies a finished model into them.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalParticipant.hpp"

#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailPlayersSelectionViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCredits.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailParticipantViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayersSection.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

const char* marketsTradesPlayersCaption(bool isSender) { return isSender ? "Calciatori offerti" : "Calciatori Richiesti"; }

} // namespace

MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const MarketsPlayTradesProposal& proposal, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender) {
    // The one flag selects team, players and credits together, so the two sides cannot mix. The
    // first two are references into the proposal and are used only inside this constructor.
    const auto& team = isSender ? proposal.senderTeam : proposal.receiverTeam;
    const auto& players = isSender ? proposal.playersOffered : proposal.playersRequested;
    const auto credits = isSender ? proposal.creditsOffered : proposal.creditsRequested;
    teamLogoURL = team.logoURL;
    teamName = team.name;
    // With no players the defaults stand: section hidden, caption empty, playersViewModel null.
    if (!players.empty()) {
        isPlayersViewHidden = false;
        playersViewDescription = marketsTradesPlayersCaption(isSender);
        // Two players leave the counter hidden and playersCount empty; three show it with "3".
        isPlayersCounterHidden = players.size() < 3;
        if (!isPlayersCounterHidden) playersCount = std::to_string(players.size());
        // Nothing observes the taps of a read-only section.
        playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
            rx::BehaviorRelay<std::vector<MarketsPlayer>>(players), rx::PublishRelay<bool>(), isVelandra, underAge, false,
            isSender);
    }
    // Tests presence, not amount: a stored 0 still shows the section, and only absent credits hide
    // it.
    if (credits) {
        isCreditsViewHidden = false;
        // Not editable, so the other side's credits do not matter here and a constant false takes
        // the place of that stream.
        creditsViewModel = std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(
            *credits, false, rx::Observable<bool>::just(false), isSender);
    }
}

MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const std::optional<MarketsTeam>& team, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender,
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers, rx::PublishRelay<bool> selectPlayersTapped,
    rx::Observable<bool> isOtherCreditsFilled) {
    // A missing team is allowed while composing: the logo URL is then empty and the receiver's
    // name reads "-". The sender reads "Tu" with or without a team.
    teamLogoURL = team ? team->logoURL : std::string();
    teamName = isSender ? "Tu" : (team ? team->name : "-");
    isPlayersViewHidden = false;
    playersViewDescription = marketsTradesPlayersCaption(isSender);
    // The caller's relay is handed on, so the section follows the selection as it changes. The
    // counter is left hidden here, however many players get selected, because its text is computed
    // only for stored proposals.
    playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
        std::move(selectedPlayers), std::move(selectPlayersTapped), isVelandra, underAge, true, isSender);
    isCreditsViewHidden = false;
    // Composing starts from 0 credits, and the other side's filled state comes from the caller.
    creditsViewModel =
        std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, std::move(isOtherCreditsFilled), isSender);
}

namespace {

// Creates a view, names it "owner.outlet" (for example "senderView.teamLogoImage") and adds it to
// its parent. The outlets that receive the result are weak, so after construction it is the parent
// that has to keep the view alive.
template <class V>
std::shared_ptr<V> participantOutlet(ui::View& parent, const std::string& owner, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = owner + "." + outlet;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayTradesProposalDetailParticipantView::MarketsPlayTradesProposalDetailParticipantView(const std::string& name,
                                                                                               ui::Rect frame)
    : ui::View(frame) {
    accessibilityIdentifier = name;
    teamLogoImage = participantOutlet<pictoran::DownloadableImageView>(*this, name, "teamLogoImage", {16, 8, 40, 40});
    teamNameLabel = participantOutlet<LabelLarge>(*this, name, "teamNameLabel", {64, 18, 294, 20});
    // Caption, counter and players section go inside this container, so hiding it hides them all,
    // and their frames are relative to it. It spans 56 to 228, which leaves a gap of 8 before the
    // credits at 236; a change to one height has to be carried to the frames below.
    auto players = participantOutlet<ui::View>(*this, name, "playersViewContainer", {0, 56, 390, 172});
    playersViewContainer = players;
    playersViewDescriptionLabel = participantOutlet<TitleMedium>(*players, name, "playersViewDescriptionLabel", {16, 0, 300, 22});
    auto counter = participantOutlet<ui::View>(*players, name, "playersCounterContainer", {330, 0, 44, 22});
    playersCounterContainer = counter;
    playersCounterLabel = participantOutlet<LabelSmall>(*counter, name, "playersCounterLabel", {0, 3, 44, 16});
    // Built without participantOutlet because this constructor also takes the name. At 30 with a
    // height of 140 it ends at 170, within the container's 172.
    auto section =
        std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionView>(ui::Rect{0, 30, 390, 140}, name + ".playersView");
    players->addSubview(section);
    playersView = section;
    auto credits = participantOutlet<ui::View>(*this, name, "creditsViewContainer", {16, 236, 358, 56});
    creditsViewContainer = credits;
    // The factory takes only a name, so the frame is set afterwards, filling the credits
    // container.
    auto control = MarketPlayTradesProposalDetailCreditsView::make(name + ".creditsView");
    control->setFrame({0, 0, 358, 56});
    credits->addSubview(control);
    creditsView = control;
}

MarketsPlayTradesProposalDetailParticipantView::~MarketsPlayTradesProposalDetailParticipantView() = default;

// Writes every value, hidden or not, so a second call leaves no text from the earlier model. Each
// outlet is locked first, and one whose view is gone is skipped.
void MarketsPlayTradesProposalDetailParticipantView::configure(const MarketsPlayTradesProposalDetailParticipantViewModel& model) {
    if (auto logo = teamLogoImage.lock()) logo->fetchImage(model.teamLogoURL, pictoran::ImageDownloader::shared());
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    if (auto players = playersViewContainer.lock()) players->setHidden(model.isPlayersViewHidden);
    if (auto label = playersViewDescriptionLabel.lock()) label->setText(model.playersViewDescription);
    if (auto counter = playersCounterContainer.lock()) counter->setHidden(model.isPlayersCounterHidden);
    if (auto label = playersCounterLabel.lock()) label->setText(model.playersCount);
    // The inner model is null when a stored proposal has no players on this side; the credits call
    // below can pass null in the same way.
    if (auto section = playersView.lock()) section->configure(model.playersViewModel);
    if (auto credits = creditsViewContainer.lock()) credits->setHidden(model.isCreditsViewHidden);
    if (auto credits = creditsView.lock()) credits->configure(model.creditsViewModel);
}

} // namespace drovo
