#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> createBidOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string(MarketsPlayCreateBidController::typeName) + "." + outlet;
    holder.addSubview(view);
    return view;
}

} // namespace

MarketsPlayCreateBidController::MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayCreateBidController::~MarketsPlayCreateBidController() = default;

void MarketsPlayCreateBidController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto label = endDateDescriptionLabel.lock()) label->setText("Scadenza asta");
    if (auto b = button.lock()) b->setTitle("Crea asta");
    marketsPlayBidScreenPrepareScroll(scrollView);
    navigationItem().backButtonTitle = "";
    observeKeyboardNotifications();
}

void MarketsPlayCreateBidController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayCreateBidController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

void MarketsPlayCreateBidController::keyboardWillHide(double duration) { marketsPlayBidScreenFollowKeyboard(scrollView, 0, duration); }

void MarketsPlayCreateBidController::bindOutputs() {
    showHeader(viewModel->headerViewModel());

    if (auto view = bidView.lock()) view->configure(viewModel->bidViewModel());
    if (auto view = releasePromiseView.lock()) {
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        view->setUserInteractionEnabled(viewModel->isReleasePromiseViewActive());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
    }
    if (auto view = autoBidView.lock()) {
        view->setHidden(viewModel->isAutoBidViewHidden());
        if (auto model = viewModel->autoBidViewModel()) view->configure(model);
    }
    std::weak_ptr<PrimaryLargeWithShadowButton> weakButton = button;
    disposeBag.insert(viewModel->isButtonEnabled().drive([weakButton](bool enabled) {
        if (auto b = weakButton.lock()) b->setEnabled(enabled);
    }));
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(viewModel->endDate().drive([weakEnd](const std::string& text) {
        if (auto l = weakEnd.lock()) l->setText(text);
    }));
    disposeBag.insert(viewModel->showActivityIndicator().distinctUntilChanged().drive([](bool show) {
        if (show)
            ActivityIndicatorView::shared()->show();
        else
            ActivityIndicatorView::shared()->hide();
    }));
    if (auto under = underView.lock()) {
        const auto model = viewModel->underViewModel();
        under->setHidden(!model);
        if (model) under->configure(*model);
    }
}

void MarketsPlayCreateBidController::bindInputs() {
    if (auto b = button.lock())
        disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(b)).bind(viewModel->buttonTapped()));
    if (auto b = closeButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->closeButtonTapped()));
}

void MarketsPlayCreateBidController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayCreateBidController>(
        typeName, [](MarketsPlayCreateBidController& owner) {
            namespace layout = markets_layout;
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto scroll = createBidOutlet<ui::ScrollView>(*root, "scrollView", {});
            owner.scrollView = scroll;
            auto confirm = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{});
            confirm->accessibilityIdentifier = std::string(typeName) + ".button";
            owner.button = confirm;
            auto content = layout::bidScreen(*root, scroll, confirm);
            auto close = createBidOutlet<ui::Button>(*root, "closeButton", {});
            marketsPlayBidScreenCloseButton(*close);
            owner.closeButton = close;
            auto under = createBidOutlet<MarketsPlayUnderView>(*root, "underView", {});
            owner.underView = under;
            auto endTitle = createBidOutlet<LabelLarge>(*root, "endDateDescriptionLabel", {});
            auto endDate = createBidOutlet<LabelLarge>(*root, "endDateLabel", {});
            endDate->textAlignment = ui::TextAlignment::right;
            owner.endDateDescriptionLabel = endTitle;
            owner.endDateLabel = endDate;
            auto bid = createBidOutlet<MarketsPlayBidView>(*root, "bidView", {});
            owner.bidView = bid;
            auto promise = createBidOutlet<MarketsPlayReleasePromiseView>(*root, "releasePromiseView", {});
            layout::fixSize(*promise, -1, 120);
            owner.releasePromiseView = promise;
            auto autoBid = createBidOutlet<MarketsPlayAutoBidView>(*root, "autoBidView", {});
            owner.autoBidView = autoBid;
            content->addArrangedSubview(layout::atTrailingEdge(close, 32, 32));
            content->addArrangedSubview(owner.buildHeader(typeName, under, true));
            content->addArrangedSubview(layout::row(8, {endTitle, endDate}));
            for (const auto& block : layout::Views{bid, promise, autoBid}) content->addArrangedSubview(block);
            content->setCustomSpacing(24, content->arrangedSubviews()[2]);
            return root;
        });
}

} // namespace drovo
