/*
 * Ties the create-bid view model to the screen's views and builds those views in code. The layout
 * builder makes the views and stores them in weak outlets; bindOutputs then fills them from the
 * model, and bindInputs passes the button and close taps to it. The outlets must be set before
 * binding, because one that is empty is skipped silently and nothing fills it later. The frame,
 * the close button, the entry blocks and the header come from the base class.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

MarketsPlayCreateBidController::MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> model)
    : MarketsPlayKindBidScreenController(typeName), viewModel(std::move(model)) {}

MarketsPlayCreateBidController::~MarketsPlayCreateBidController() = default;

void MarketsPlayCreateBidController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto label = endDateDescriptionLabel.lock()) label->setText("Scadenza asta");
    navigationItem().backButtonTitle = "";
    prepareScreen("Crea asta");
}

void MarketsPlayCreateBidController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    showNavigationBar(false, animated);
}

// Each view is locked before use, so a block absent from the layout is left out and the rest is
// still bound.
void MarketsPlayCreateBidController::bindOutputs() {
    showHeader(viewModel->headerViewModel());

    if (auto view = bidView.lock()) view->configure(viewModel->bidViewModel());
    if (auto view = releasePromiseView.lock()) {
        // Visibility and interaction are set even when there is no promise model; configure runs
        // just when there is one. The automatic-bid block below follows the same pattern.
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        view->setUserInteractionEnabled(viewModel->isReleasePromiseViewActive());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
    }
    if (auto view = autoBidView.lock()) {
        view->setHidden(viewModel->isAutoBidViewHidden());
        if (auto model = viewModel->autoBidViewModel()) view->configure(model);
    }
    bindScreen(viewModel->isButtonEnabled(), viewModel->showActivityIndicator(), viewModel->underViewModel());
    // The callback holds the label weakly, so the subscription does not keep the view alive, and
    // it does nothing once the label is gone.
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(viewModel->endDate().drive([weakEnd](const std::string& text) {
        if (auto l = weakEnd.lock()) l->setText(text);
    }));
}

void MarketsPlayCreateBidController::bindInputs() {
    // Kept in a local because bindTaps takes its address; a temporary could not be passed that
    // way.
    const auto close = viewModel->closeButtonTapped();
    bindTaps(viewModel->buttonTapped(), &close);
}

void MarketsPlayCreateBidController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayCreateBidController>(
        typeName, [](MarketsPlayCreateBidController& owner) {
            namespace layout = markets_layout;
            // The outlets are weak, so the returned root has to own the views, directly or through
            // the column, once the locals here go out of scope.
            auto [root, content] = owner.buildFrame();
            auto close = owner.buildCloseButton(*root);
            // Made before the header, because buildHeader receives this badge and places it in the
            // row of role chips.
            auto under = owner.outlet<MarketsPlayUnderView>(*root, "underView");
            owner.underView = under;
            auto endTitle = owner.outlet<LabelLarge>(*root, "endDateDescriptionLabel");
            auto endDate = owner.outlet<LabelLarge>(*root, "endDateLabel");
            endDate->textAlignment = ui::TextAlignment::right;
            owner.endDateDescriptionLabel = endTitle;
            owner.endDateLabel = endDate;
            const auto entry = owner.buildEntry(*root, true);
            // The order of these calls is the order on screen, from top to bottom.
            content->addArrangedSubview(close);
            content->addArrangedSubview(owner.buildHeader(typeName, under, true));
            content->addArrangedSubview(layout::row(8, {endTitle, endDate}));
            for (const auto& block : entry) content->addArrangedSubview(block);
            // Index 2 is the end-date row, after the close button at 0 and the header at 1. A view
            // added above that row would shift the index and give the gap to another one.
            content->setCustomSpacing(24, content->arrangedSubviews()[2]);
            return root;
        });
}

} // namespace drovo
