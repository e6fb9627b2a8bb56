/*
 * Builds the player card's views in code, fills them from the view model's three streams and
 * drives the header from the scroll offset. loadView creates the views and constants, viewDidLoad
 * sets the starting inset and records the full header height, and the first viewDidAppear slides
 * the content into place. Only when that animation completes is the collapse installed, on idioms
 * other than pad. From then on scroll events reach applyCollapse and snap through the Scrolling
 * delegate, and both work in content offsets where -220 is fully open and 0 fully collapsed.
 */
#include "Core/Scenes/Players/PlayerDetailController.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailChartsView.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailChartsViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderView.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailStatsView.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailStatsViewModel.hpp"
#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

namespace {

// The header ends a margin under its figures' captions; all of it but the
// collapsed bar's 60 points scrolls away (the 220 of `topConstant`).
constexpr double playerDetailHeaderHeight = 280;
// Where the season's figures start in the scrolled content: under the header
// at its collapsed height when scrolled to the top, and a little under it
// fully open (220 points lower).
constexpr double playerDetailContentTop = 60;
// The season's two rows of figures under its title, and a margin.
constexpr double playerDetailStatsHeight = 176;

// Both items are empty weak pointers, so the constraint ties no views together. The controller
// keeps numbers in the constants and, for the header height and the scroll view's top, copies them
// into frames itself.
std::shared_ptr<ui::LayoutConstraint> playerDetailConstraint(ui::LayoutAttribute attribute, double constant) {
    return std::make_shared<ui::LayoutConstraint>(std::weak_ptr<ui::View>{}, attribute, ui::LayoutRelation::equal,
                                                  std::weak_ptr<ui::View>{}, attribute, 1, constant);
}

} // namespace

// The scroll view's delegate while the collapse is installed: each offset
// change and each release goes to the card.
class PlayerDetailController::Scrolling : public ui::ScrollViewDelegate {
public:
    // Holds a plain reference, so the delegate must not be called after its controller is gone.
    explicit Scrolling(PlayerDetailController& owner) : owner_(owner) {}
    void scrollViewDidScroll(ui::ScrollView& view) override { owner_.applyCollapse(view.contentOffset().y); }
    // The proposed resting point, the last parameter, is left as it is; snap starts its own
    // animated move instead.
    void scrollViewWillEndDragging(ui::ScrollView& view, ui::Point velocity, ui::Point&) override {
        owner_.snap(view.contentOffset().y, velocity.y);
    }
    // No velocity is left once the deceleration has ended, so the position alone decides where the
    // header goes.
    void scrollViewDidEndDecelerating(ui::ScrollView& view) override { owner_.snap(view.contentOffset().y, std::nullopt); }

private:
    // The card owns this delegate.
    PlayerDetailController& owner_;
};

PlayerDetailController::PlayerDetailController(std::shared_ptr<PlayerDetailViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

PlayerDetailController::~PlayerDetailController() = default;

void PlayerDetailController::loadView() {
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    // The starting frames are computed from this width; the autoresizing masks and the layout
    // constraints follow later changes.
    const double width = root->bounds().width();
    scrollView = std::make_shared<ui::ScrollView>(root->bounds());
    scrollView->autoresizingMask = ui::flexibleSize;
    scrollView->accessibilityIdentifier = "PlayerDetail.scrollView";
    // Automatic inset adjustment would add to the top inset and shift the resting offset away from
    // -220, the value collapseProgress takes as fully open.
    scrollView->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    statsView =
        std::make_shared<PlayerDetailStatsView>(ui::Rect{16, playerDetailContentTop, width - 32, playerDetailStatsHeight});
    // Starts with no height; the content pinned on the next line is what gives the view its height
    // in the column.
    chartsView = std::make_shared<PlayerDetailChartsView>(ui::Rect{0, 0, width, 0});
    layout::pinContent(*chartsView);
    // The season's figures, then the charts, each as tall as it needs; the
    // card's parts follow the screen's width and the content scrolls down only,
    // as far as the last of them.
    layout::fixSize(*statsView, -1, playerDetailStatsHeight);
    auto parts = layout::column(16, {layout::boxed(statsView, {0, 16, 0, 16}), chartsView});
    scrollView->addSubview(parts);
    layout::activate({
        layout::edgesTo(*parts, scrollView->contentLayoutGuide(), {playerDetailContentTop, 0, 0, 0}),
        layout::widthAs(*parts, scrollView->frameLayoutGuide()),
    });
    headerView = std::make_shared<PlayerDetailHeaderView>(ui::Rect{0, 0, width, playerDetailHeaderHeight});
    headerView->autoresizingMask = ui::flexibleWidth;
    // The scroll view goes in before the header, so the header is drawn over the content that
    // passes beneath it.
    root->addSubview(scrollView);
    root->addSubview(headerView);
    // These constants start at the open state: height 280, name 16 from the leading edge, no shift
    // of the centre. applyCollapse moves them from there.
    headerViewHeight = playerDetailConstraint(ui::LayoutAttribute::height, playerDetailHeaderHeight);
    playerNameLeading = playerDetailConstraint(ui::LayoutAttribute::leading, 16);
    horizontalPlayerCenter = playerDetailConstraint(ui::LayoutAttribute::centerX, 0);
    scrollViewToTopConstraint = playerDetailConstraint(ui::LayoutAttribute::top, 0);
    setView(root);
}

void PlayerDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setNavigationTitle(*this, viewModel_->playerName(), localizedString("satistics_navbar"), std::nullopt, std::nullopt, false);
    // topConstant is a double, so the division keeps its fraction. The offset is set to the
    // negated inset so that the content rests exactly at its top edge, about 73 points lower than
    // its final place.
    scrollView->contentInset.top = topConstant * 4 / 3;
    scrollView->setContentOffset({0, -scrollView->contentInset.top});
    // Must be read before any collapse changes the constant: applyCollapse interpolates from this
    // full height each time, and starting from an already reduced one would shrink the header
    // further with every scroll event.
    headerViewHeightConstant = headerViewHeight->constant();
}

// Each subscription captures its view weakly and locks it on delivery, so the closures held by the
// dispose bag don't keep the views alive, and a value arriving after a view is gone is dropped.
void PlayerDetailController::bindOutputs() {
    std::weak_ptr<PlayerDetailHeaderView> header = headerView;
    viewModel_->headerViewModel()
        .subscribe([header](const PlayerDetailHeaderViewModel& model) {
            if (auto view = header.lock()) view->bind(model);
        })
        .disposed(disposeBag);
    std::weak_ptr<PlayerDetailStatsView> stats = statsView;
    viewModel_->statsViewModel()
        .subscribe([stats](const PlayerDetailStatsViewModel& model) {
            if (auto view = stats.lock()) view->bind(model);
        })
        .disposed(disposeBag);
    std::weak_ptr<PlayerDetailChartsView> charts = chartsView;
    viewModel_->chartsViewModel()
        .subscribe([charts](const std::shared_ptr<const PlayerDetailChartsViewModel>& model) {
            // The charts arrive as a shared pointer, so a null model is possible and leaves the
            // view unbound.
            if (auto view = charts.lock(); view && model) view->bind(*model);
        })
        .disposed(disposeBag);
}

// Restores the bar on each appearance, since another screen on the same stack may have hidden or
// restyled it. Without a navigation controller there is no bar to set up.
void PlayerDetailController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->setNavigationBarHidden(false, false);
    // An empty image of zero size replaces the bar's default shadow line.
    navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    navigation->navigationBar()->barTintColor = assetColor("azul");
}

void PlayerDetailController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // The opening slide runs once per controller. Coming back from a screen pushed on top must not
    // reset the reader's scroll position or repeat the set-up in the completion.
    if (appeared_) return;
    appeared_ = true;
    // shared_from_this requires the controller to be owned by a shared_ptr already. The animation
    // closures keep only the weak pointer, so a card closed during the slide can be released.
    std::weak_ptr<PlayerDetailController> weak = std::static_pointer_cast<PlayerDetailController>(shared_from_this());
    ui::View::animate(
        0.2,
        [weak] {
            // Inset and offset move together; changing just one would leave the content away from
            // its resting edge.
            if (auto self = weak.lock()) {
                self->scrollView->contentInset.top = topConstant;
                self->scrollView->setContentOffset({0, -topConstant});
            }
        },
        [weak](bool) {
            auto self = weak.lock();
            if (!self) return;
            // Tablets get no scroll delegate, so the header stays open. The inset that made room
            // for it is dropped and the scroll view itself moves down instead.
            if (self->traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) {
                self->scrollView->contentInset.top = 0;
                self->scrollView->setContentOffset({0, 0});
                // The constant goes from 0 to 220. With the content's own 60 points of top
                // padding, the figures then start at 280, the full header height.
                self->scrollViewToTopConstraint->setConstant(self->scrollViewToTopConstraint->constant() + (topConstant));
                // The list starts under the full header and still ends at the screen's bottom.
                auto frame = self->scrollView->frame();
                frame.origin.y = self->scrollViewToTopConstraint->constant();
                // On a view 1000 points high the list gets 780. The lower bound of 0 prevents a
                // negative height when the view is shorter than the offset.
                frame.size.height = std::max(0.0, self->view()->bounds().height() - frame.origin.y);
                self->scrollView->setFrame(frame);
                self->view()->layoutIfNeeded();
            } else {
                self->installCollapse();
            }
            // Runs after either branch, once the card has its final geometry.
            self->chartsView->scrollToLastMatchday();
        });
}

// Maps the offset to a share of the 220 points that scroll away: -220 gives 0, -110 gives 0.5, -55
// gives 0.75 and 0 gives 1. Both ends are clamped, so pulling the content below its resting place
// doesn't stretch the header, and scrolling on through the charts doesn't shrink it past its
// collapsed height.
double PlayerDetailController::collapseProgress(double offsetY) {
    const double s = offsetY + topConstant;
    if (s <= 0.001) return 0;
    if (s >= topConstant) return 1;
    return s / topConstant;
}

// Safe to repeat, as the flag lets the set-up through once. scrolling_ holds the delegate for the
// life of the card. The closing call brings the header in line with the present offset without
// waiting for a first scroll event.
void PlayerDetailController::installCollapse() {
    if (collapseInstalled_) return;
    collapseInstalled_ = true;
    scrolling_ = std::make_shared<Scrolling>(*this);
    scrollView->scrollDelegate = scrolling_;
    applyCollapse(scrollView->contentOffset().y);
}

// Derives the whole header state from the offset alone, so it can run in any order and any number
// of times. Halfway, at offset -110 with p = 0.5 and a view 390 points wide, the height is 280 -
// 0.5 * 220 = 170, the name's leading constant 64 and the centre constant 65.
void PlayerDetailController::applyCollapse(double offsetY) {
    const double p = collapseProgress(offsetY);
    const double full = headerViewHeightConstant;
    headerViewHeight->setConstant(full - p * (full - collapsedHeaderHeight));
    // Doubling p brings the name to its final 64 points at half the collapse; the minimum holds it
    // there for the second half.
    playerNameLeading->setConstant(16 + 48 * std::min(2 * p, 1.0));
    horizontalPlayerCenter->setConstant(view()->bounds().width() / 3 * p);
    // The height constant is tied to no view, so it takes effect only through this frame. The
    // frame is set before the header lays out its parts for p.
    auto frame = headerView->frame();
    frame.size.height = headerViewHeight->constant();
    headerView->setFrame(frame);
    headerView->applyCollapseProgress(p);
    view()->layoutIfNeeded();
}

// Acts strictly between the two end states. At -220 or above 0 the header is already settled, and
// moving the offset there would pull the reader out of the charts.
void PlayerDetailController::snap(double offsetY, std::optional<double> velocityY) {
    if (!(offsetY > -topConstant && offsetY < 0)) return;
    double target = 0;
    if (velocityY && *velocityY != 0) target = *velocityY < 0 ? 0 : -topConstant;
    else target = offsetY < snapThreshold ? -topConstant : 0;
    // Keeps the horizontal offset and animates, so the header follows through the scroll
    // callbacks.
    scrollView->setContentOffset({scrollView->contentOffset().x, target}, true);
}

ui::Color PlayerDetailController::topSheetColor() const { return ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0); }

} // namespace drovo
