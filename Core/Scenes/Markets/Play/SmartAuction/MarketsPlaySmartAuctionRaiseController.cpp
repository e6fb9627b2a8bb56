/*
 * Builds and binds the screen for raising the bid on a running auction. registerLayout supplies a
 * builder that creates the views and stores them as weak outlets; bindOutputs then lets the view
 * model's streams fill and colour them, and bindInputs sends taps back. The outlets have to be in
 * place before bindOutputs runs, since some are read only at that point. Subscriptions live in
 * disposeBag and reach the controller or its views through weak pointers.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayAutoBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseHeaderViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseTimerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseViewModel.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Sets text and colour together, for any label type with setText and textColor; a label already
// gone is skipped silently.
template <class L>
void raiseText(const std::weak_ptr<L>& weak, const std::string& text, const ui::Color& color) {
    if (auto label = weak.lock()) {
        label->setText(text);
        label->textColor = color;
    }
}

} // namespace

MarketsPlaySmartAuctionRaiseController::MarketsPlaySmartAuctionRaiseController(
    std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> model)
    : MarketsPlayKindBidScreenController(typeName), viewModel(std::move(model)) {}

MarketsPlaySmartAuctionRaiseController::~MarketsPlaySmartAuctionRaiseController() = default;

void MarketsPlaySmartAuctionRaiseController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    prepareScreen("Fai un'offerta");
}

// Hides the bar on each appearance, not once at load, so that it is hidden again after coming back
// from a screen that showed it.
void MarketsPlaySmartAuctionRaiseController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    showNavigationBar(false, animated);
}

// Outlets missing at this point are not picked up later by the promise, auto-bid and bid bindings,
// which take their pointers here; the header and timer callbacks look theirs up anew on each
// value.
void MarketsPlaySmartAuctionRaiseController::bindOutputs() {
    if (auto view = releasePromiseView.lock()) {
        // Visibility is read once, while whether the view reacts to touches is followed through
        // the subscription below.
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
        // A strong capture would let the subscription keep the view alive after the screen has
        // dropped it.
        std::weak_ptr<MarketsPlayReleasePromiseView> weakPromise = view;
        disposeBag.insert(viewModel->isReleasePromiseViewActive().drive([weakPromise](const bool& active) {
            if (auto promise = weakPromise.lock()) promise->setUserInteractionEnabled(active);
        }));
    }
    if (auto view = autoBidView.lock()) view->setHidden(viewModel->isAutoBidViewHidden());
    std::weak_ptr<MarketsPlayAutoBidView> weakAuto = autoBidView;
    disposeBag.insert(viewModel->autoBidViewModel().drive([weakAuto](const std::shared_ptr<MarketsPlayAutoBidViewModel>& model) {
        // A null model is ignored, so the view keeps its last configuration.
        if (auto view = weakAuto.lock(); view && model) view->configure(model);
    }));
    std::weak_ptr<MarketsPlayBidView> weakBid = bidView;
    disposeBag.insert(viewModel->bidViewModel().drive([weakBid](const std::shared_ptr<MarketsPlayBidViewModel>& model) {
        if (auto view = weakBid.lock(); view && model) view->configure(model);
    }));
    // shared_from_this needs a shared_ptr that already owns the controller, so this method cannot
    // be called from the constructor.
    std::weak_ptr<MarketsPlaySmartAuctionRaiseController> weak =
        std::static_pointer_cast<MarketsPlaySmartAuctionRaiseController>(shared_from_this());
    disposeBag.insert(viewModel->headerViewModel().drive(
        [weak](const std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>& header) {
            auto self = weak.lock();
            // Without a header the labels and colours stay as last shown; they are not cleared.
            if (!self || !header) return;
            self->showHeader(*header);
            if (auto box = self->winningBidContainer.lock()) box->setBackgroundColor(header->containerColor);
            // White on the leader's green cannot be read: dark letters there.
            const auto content = readableInk(header->containerColor, header->contentColor);
            raiseText(self->winningBidTitleLabel, "Miglior offerta", content);
            // The icon and the name share this container, so both disappear together when there is
            // no team to show.
            if (auto team = self->winningBidTeamContainer.lock()) team->setHidden(header->isWinningTeamNameHidden);
            // Derived from the adjusted colour, not from the header's own, so the team line
            // follows the switch to dark letters; at 0.7 alpha it stays fainter than the credits.
            const auto faded = content.withAlpha(0.7);
            raiseText(self->winningBidTeamNameLabel, header->winningTeamName.value_or(""), faded);
            if (auto icon = self->winningBidTeamIcon.lock()) icon->setTintColor(faded);
            raiseText(self->winningBidCreditsLabel, header->winningBid, content);
            if (auto icon = self->winningBidCreditsIcon.lock()) icon->setTintColor(content);
        }));
    // Each value repaints the whole box, because the background and the ink derived from it can
    // change along with the remaining time.
    disposeBag.insert(viewModel->timerViewModel().drive([weak](const MarketsPlaySmartAuctionRaiseTimerViewModel& timer) {
        auto self = weak.lock();
        if (!self) return;
        if (auto box = self->timerContainer.lock()) box->setBackgroundColor(timer.containerColor);
        // The yellow of a running timer is too light for text on its box:
        // the same hue, darkened until it reads.
        const auto ink = readableShade(timer.contentColor, timer.containerColor);
        raiseText(self->timerTitleLabel, "Scadenza asta", ink);
        raiseText(self->timerLabel, timer.timer, ink);
        if (auto icon = self->timerIcon.lock()) icon->setTintColor(ink);
    }));
    // The button, the activity indicator and the under view are handed to the base, which binds
    // them for this screen.
    bindScreen(viewModel->isButtonEnabled(), viewModel->showActivityIndicator(), viewModel->underViewModel());
    // Captures nothing, since the toast is shown by the shared presenter; an empty value shows
    // none. The pair holds the type first and the text second.
    disposeBag.insert(viewModel->toastMessage().drive([](const std::optional<MarketsPlayToastMessage>& toast) {
        if (toast) ToastPresenter::shared()->show(toast->second, ToastView::styleOf(toast->first));
    }));
}

void MarketsPlaySmartAuctionRaiseController::bindInputs() {
    // Kept in a named local because bindTaps takes its address; the pointer is good only for the
    // duration of that call.
    const auto close = viewModel->closeButtonTapped();
    bindTaps(viewModel->buttonTapped(), &close);
}

// Ties the builder to the same typeName the constructor gives the base. The builder runs later and
// captures nothing: all it needs comes through owner.
void MarketsPlaySmartAuctionRaiseController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlaySmartAuctionRaiseController>(
        typeName, [](MarketsPlaySmartAuctionRaiseController& owner) {
            namespace layout = markets_layout;
            // The controller's outlets are weak, so each view must hang under root by the time the
            // builder returns; one left out would vanish with its local pointer.
            auto [root, content] = owner.buildFrame();
            auto close = owner.buildCloseButton(*root);
            auto under = owner.outlet<MarketsPlayUnderView>(*root, "underView");
            // The same view is kept as an outlet here and passed to buildHeader below, so both
            // refer to one object.
            owner.underView = under;
            // The best offer and the countdown, side by side in their coloured boxes.
            auto box = [](const layout::Views& lines) {
                // The box gets padding and rounded corners but no colour; that arrives with the
                // first header or timer value in bindOutputs.
                auto column = layout::column(4, lines);
                auto holder = layout::boxed(column, {8, 8, 8, 8});
                holder->layer().cornerRadius = 8;
                return holder;
            };
            // A 16-point icon and its text, centred on one line.
            auto icon = [&](const std::string& name, ui::ImagePtr image) {
                // The name passed in has to match the outlet the icon is stored in, as the two are
                // paired by hand at each call.
                auto view = owner.outlet<ui::ImageView>(*root, name);
                view->image = std::move(image);
                layout::fixSize(*view, 16, 16);
                return view;
            };
            auto line = [](const layout::Views& views) {
                auto row = layout::row(4, views);
                row->alignment = ui::StackView::Alignment::center;
                return row;
            };
            auto bestTitle = owner.outlet<LabelLarge>(*root, "winningBidTitleLabel");
            owner.winningBidTitleLabel = bestTitle;
            auto teamIcon = icon("winningBidTeamIcon", ui::Image::systemNamed("person.fill"));
            owner.winningBidTeamIcon = teamIcon;
            auto teamName = owner.outlet<LabelMedium>(*root, "winningBidTeamNameLabel");
            owner.winningBidTeamNameLabel = teamName;
            auto team = line({teamIcon, teamName});
            // The containers come from the local helpers and not from outlet(), so their
            // identifiers are composed here from the type name and the member's name.
            team->accessibilityIdentifier = std::string(typeName) + ".winningBidTeamContainer";
            owner.winningBidTeamContainer = team;
            auto credits = owner.outlet<TitleMedium>(*root, "winningBidCreditsLabel");
            owner.winningBidCreditsLabel = credits;
            auto creditsIcon = icon("winningBidCreditsIcon", ui::Image::named("markets_play_credits_icon"));
            owner.winningBidCreditsIcon = creditsIcon;
            // The credits line is built in place and has no outlet of its own: only its label and
            // icon are updated later.
            auto best = box({bestTitle, team, line({credits, creditsIcon})});
            best->accessibilityIdentifier = std::string(typeName) + ".winningBidContainer";
            owner.winningBidContainer = best;
            auto timerTitle = owner.outlet<LabelLarge>(*root, "timerTitleLabel");
            owner.timerTitleLabel = timerTitle;
            auto timerIcon = icon("timerIcon", ui::Image::systemNamed("clock"));
            owner.timerIcon = timerIcon;
            auto timerText = owner.outlet<LabelLarge>(*root, "timerLabel");
            owner.timerLabel = timerText;
            auto timer = box({timerTitle, line({timerIcon, timerText})});
            timer->accessibilityIdentifier = std::string(typeName) + ".timerContainer";
            owner.timerContainer = timer;
            auto boxes = layout::row(16, {best, timer});
            // Gives both boxes the same width, so a long team name cannot squeeze the countdown.
            boxes->distribution = ui::StackView::Distribution::fillEqually;
            const auto entry = owner.buildEntry(*root, true);
            // The order here is the order on screen: close button, header, the two boxes, then
            // whatever buildEntry returned.
            layout::Views blocks{close, owner.buildHeader(typeName, under, false), boxes};
            blocks.insert(blocks.end(), entry.begin(), entry.end());
            for (const auto& block : blocks) content->addArrangedSubview(block);
            // Root now carries the whole tree and must be kept by the receiver, as the strong
            // pointers used while building end here.
            return root;
        });
}

} // namespace drovo
