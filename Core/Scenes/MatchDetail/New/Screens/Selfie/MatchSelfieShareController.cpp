/*
 * Shows a photo with a header image across its top and shares the two as one picture. loadView
 * builds the container and both image views, bindOutputs fills them from the view model's two
 * streams, and viewWillLayoutSubviews fits the container under the bar and the header to its
 * image's proportions. Sharing takes a snapshot of the container alone, so a view that should
 * appear in the picture has to sit inside it.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchSelfieShareController.hpp"

#include <algorithm>

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MatchSelfieShareController::MatchSelfieShareController(std::shared_ptr<MatchSelfieShareViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {}

MatchSelfieShareController::~MatchSelfieShareController() = default;

void MatchSelfieShareController::loadView() {
    // Drawn at 360 by 720; the shared picture follows the screen's width.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 360, 720});
    root->setBackgroundColor(ui::Color::black());
    // The shared picture is this container: the photo filling it, the overlay on top.
    containerView = std::make_shared<ui::View>(ui::Rect{0, 100, 360, 480});
    containerView->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    containerView->accessibilityIdentifier = "MatchSelfieShareController.container";
    photoView = std::make_shared<ui::ImageView>();
    photoView->setFrame(containerView->bounds());
    photoView->autoresizingMask = ui::flexibleSize;
    photoView->contentMode = ui::ContentMode::scaleAspectFill;
    // Aspect fill scales the photo until it covers the frame, so one side can overflow; clipping
    // cuts that overflow at the photo's own edges.
    photoView->setClipsToBounds(true);
    photoView->accessibilityIdentifier = "MatchSelfieShareController.photo";
    headerImage = std::make_shared<ui::ImageView>();
    headerImage->setFrame({0, 0, 360, 160});
    headerImage->autoresizingMask = ui::flexibleWidth;
    headerImage->accessibilityIdentifier = "MatchSelfieShareController.header";
    containerView->addSubview(photoView);
    containerView->addSubview(headerImage);
    root->addSubview(containerView);
    setView(std::move(root));
}

void MatchSelfieShareController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The share item belongs to this screen's bar, so a strong capture would let the screen keep
    // itself alive through its own button. shared_from_this also requires the controller to be
    // owned by a shared_ptr by now.
    std::weak_ptr<MatchSelfieShareController> weak = std::static_pointer_cast<MatchSelfieShareController>(shared_from_this());
    auto share = std::make_shared<ui::BarButtonItem>(ui::Image::named("share_icon"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem& sender) {
                                                         if (auto self = weak.lock()) self->shareTapped(sender);
                                                     });
    share->accessibilityIdentifier = "MatchSelfieShareController.share";
    auto league = RLM_Lega::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), "Selfie match", std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{share}, true);
}

void MatchSelfieShareController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The camera below hides the bar; this screen's title and share item live in it.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MatchSelfieShareController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    const auto bounds = view()->bounds();
    const auto safe = view()->safeAreaInsets();
    // From under the bar to the screen's foot: the photo runs under the home
    // indicator instead of leaving a band of the background there.
    containerView->setFrame({0, safe.top, bounds.width(), std::max(0.0, bounds.height() - safe.top)});
    photoView->setFrame(containerView->bounds());
    double height = headerImage->frame().height();
    // The header spans the full width and takes its height from the image's proportions: a 1080 by
    // 480 image on a 360 wide screen gives 360 * 480 / 1080 = 160. With no image yet, or one of
    // zero width, the current height stays and the division is skipped.
    if (const auto& image = headerImage->image; image && image->size().width > 0)
        height = bounds.width() * image->size().height / image->size().width;
    headerImage->setFrame({0, 0, bounds.width(), height});
}

void MatchSelfieShareController::bindOutputs() {
    if (!viewModel) return;
    // The subscriptions capture the image views weakly instead of the controller, so the dispose
    // bag it owns never holds a reference back to it. An image arriving after a view is gone is
    // dropped.
    std::weak_ptr<ui::ImageView> photo = photoView, header = headerImage;
    viewModel->picture
        .subscribe([photo](const ui::ImagePtr& image) {
            if (auto view = photo.lock()) view->image = image;
        })
        .disposed(disposeBag);
    viewModel->header
        .subscribe([header](const ui::ImagePtr& image) {
            if (auto view = header.lock()) view->image = image;
        })
        .disposed(disposeBag);
}

void MatchSelfieShareController::shareTapped(ui::BarButtonItem& sender) {
    // Only the container is drawn, which leaves the navigation bar and the black root background
    // out of the picture. If no snapshot can be made, no sheet opens.
    auto picture = snapshotImage(*containerView);
    if (!picture) return;
    auto sheet = makeShareActivityController(*this, {ui::ActivityItem(picture)});
    sheet->popoverPresentationController().barButtonItem = sender.weak_from_this();
    present(sheet, true);
}

} // namespace drovo
