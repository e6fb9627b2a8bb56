/*
 * Runs the screen on which a sealed-bid offer is entered, confirmed or deleted. The registered
 * layout builder creates the views and fills the outlets; viewDidLoad then sets the fixed texts,
 * bindOutputs shows the view model's values and bindInputs passes the main button's taps back to
 * it. The controller decides nothing about the offer itself: taps go to the view model, and
 * results return as toasts, of which a success also closes the screen. Outlets are locked before
 * use, so a view that is absent is skipped.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The name given to the base is the one registerLayout registers the builder under, so both must
// keep using typeName.
MarketsPlaySealedBidOfferController::MarketsPlaySealedBidOfferController(std::shared_ptr<MarketsPlaySealedBidOfferViewModel> model)
    : MarketsPlayKindBidScreenController(typeName), viewModel(std::move(model)) {}

MarketsPlaySealedBidOfferController::~MarketsPlaySealedBidOfferController() = default;

std::optional<std::string> MarketsPlaySealedBidOfferController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlaySealedBidOfferController::viewDidLoad() {
    // The call names BaseXIBController directly, so an override in the class between would not run
    // here.
    BaseXIBController::viewDidLoad();
    if (auto view = bidView.lock()) view->canEnterZero = false;
    if (auto label = endDateDescriptionLabel.lock()) label->setText("Scadenza tornata");
    if (auto label = envelopeIndicatorDescriptionLabel.lock()) label->setText("Calciatore presente in altre buste");
    auto& item = navigationItem();
    item.title = viewModel->title();
    marketsPlayApplyStandardAppearance(item);
    prepareScreen(viewModel->buttonTitle());
}

void MarketsPlaySealedBidOfferController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Asked for on every appearance and not just once at load, so the bar is back even if another
    // screen hid it in the meantime.
    showNavigationBar(true, animated);
}

// Only reports the tap. Nothing is removed or closed here; the outcome comes back through the
// toast stream bound in bindOutputs.
void MarketsPlaySealedBidOfferController::deleteOffer() { viewModel->deleteButtonTapped().accept(rx::Void{}); }

void MarketsPlaySealedBidOfferController::bindOutputs() {
    showHeader(viewModel->headerViewModel());

    if (auto view = bidView.lock()) view->configure(viewModel->bidViewModel());
    // Visibility and content are set apart from each other: the view is configured only when there
    // is a model, whatever the hidden flag says.
    if (auto view = releasePromiseView.lock()) {
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
    }
    // Read once while binding, so a later change of this value neither adds nor removes the
    // button.
    if (!viewModel->isDeleteButtonHidden()) {
        // The button's handler holds the controller weakly, since a strong pointer would let the
        // controller's own bar button keep it alive. shared_from_this needs a controller already
        // owned by a shared_ptr, so this cannot move into the constructor.
        std::weak_ptr<MarketsPlaySealedBidOfferController> weak =
            std::static_pointer_cast<MarketsPlaySealedBidOfferController>(shared_from_this());
        auto item = std::make_shared<ui::BarButtonItem>(ui::Image::named("markets_play_delete"), ui::BarButtonItem::Style::plain,
                                                        [weak](ui::BarButtonItem&) {
                                                            if (auto self = weak.lock()) self->deleteOffer();
                                                        });
        item->tintColor = assetColor("error");
        item->accessibilityIdentifier = std::string(typeName) + ".deleteButton";
        navigationItem().setRightBarButtonItem(item);
    }
    bindScreen(viewModel->isButtonEnabled(), viewModel->showActivityIndicator(), viewModel->underViewModel());
    // The subscriptions capture weak pointers, so a binding does not prolong a view's life and an
    // update that arrives after the view has gone does nothing.
    std::weak_ptr<ui::View> indicator = envelopeIndicatorContainer;
    disposeBag.insert(viewModel->isEnvelopeIndicatorHidden().drive([indicator](bool hidden) {
        if (auto v = indicator.lock()) v->setHidden(hidden);
    }));
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(viewModel->endDate().drive([weakEnd](const std::string& text) {
        if (auto l = weakEnd.lock()) l->setText(text);
    }));
    // Held weakly because the closure is attached to a stream of this same view model, which would
    // otherwise help keep itself alive.
    std::weak_ptr<MarketsPlaySealedBidOfferViewModel> weakModel = viewModel;
    disposeBag.insert(viewModel->toastMessage().drive([weakModel](const MarketsPlaySealedBidToast& toast) {
        // An empty value means there is no message to show.
        if (!toast) return;
        std::function<void()> done;
        // A change or deletion closes the screen once its toast has gone.
        if (toast->first == ToastView::ToastType::marketsSuccess)
            done = [weakModel] {
                // Runs only after the toast, by which time the view model may be gone; then there
                // is nothing left to close.
                if (auto model = weakModel.lock()) model->close();
            };
        // For types other than marketsSuccess the callback is still empty, so after an error the
        // screen stays open and the user can try again.
        ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr, std::move(done));
    }));
}

// Only the main button is wired here; the delete button gets its handler where it is created, in
// bindOutputs.
void MarketsPlaySealedBidOfferController::bindInputs() { bindTaps(viewModel->buttonTapped(), nullptr); }

void MarketsPlaySealedBidOfferController::registerLayout() {
    // The builder receives the controller as owner and stores the views it makes in the owner's
    // outlets. It must set each outlet that viewDidLoad and the bindings use, or their updates are
    // silently skipped.
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlaySealedBidOfferController>(
        typeName, [](MarketsPlaySealedBidOfferController& owner) {
            namespace layout = markets_layout;
            auto [root, content] = owner.buildFrame();
            auto endTitle = owner.outlet<LabelLarge>(*root, "endDateDescriptionLabel");
            auto endDate = owner.outlet<LabelLarge>(*root, "endDateLabel");
            endDate->textAlignment = ui::TextAlignment::right;
            owner.endDateDescriptionLabel = endTitle;
            owner.endDateLabel = endDate;
            auto end = layout::row(8, {endTitle, endDate});
            end->accessibilityIdentifier = std::string(typeName) + ".endDateContainer";
            owner.endDateContainer = end;
            auto under = owner.outlet<MarketsPlayUnderView>(*root, "underView");
            owner.underView = under;
            auto indicatorText = owner.outlet<LabelMedium>(*root, "envelopeIndicatorDescriptionLabel");
            // Zero means no line limit, so a long text wraps instead of being cut off.
            indicatorText->numberOfLines = 0;
            owner.envelopeIndicatorDescriptionLabel = indicatorText;
            // The box, not the label, becomes the container outlet, so hiding it takes the padding
            // and rounded background shape away together with the text.
            auto indicator = layout::boxed(indicatorText, {4, 8, 4, 8});
            indicator->accessibilityIdentifier = std::string(typeName) + ".envelopeIndicatorContainer";
            indicator->layer().cornerRadius = 8;
            owner.envelopeIndicatorContainer = indicator;
            const auto entry = owner.buildEntry(*root, false);
            // The order here is the order on screen: end date row, header, envelope notice, then
            // the entry views. The under-age badge is handed to buildHeader and is not a block of
            // its own.
            layout::Views blocks{end, owner.buildHeader(typeName, under, true), indicator};
            blocks.insert(blocks.end(), entry.begin(), entry.end());
            for (const auto& block : blocks) content->addArrangedSubview(block);
            // The root is returned, while the blocks were added to content, the inner view that
            // buildFrame supplied with it.
            return root;
        });
}

} // namespace drovo
