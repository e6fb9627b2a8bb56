/*
 * Runs the market's tab bar on phones and tablets. The controller installs a taller custom bar and
 * lays a sponsor banner on top of it; the banner view binds to a view model that fetches the
 * picture, and the picture's height drives the banner's height. On a tablet the container embeds a
 * tab bar controller, hides its bar and shows a toolbar instead, whose selection comes back
 * through a delegate as the index to show. The builder turns tab descriptions into the
 * controllers' tab items, and the container reads those items to fill the toolbar.
 */
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/TextStyle.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Scene.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

ui::TabBarItemAppearance marketsTabBarItemAppearance() {
    const ui::Color text = assetColor("onBackground");
    const ui::Font font = TextStyle::labelMedium().font;
    ui::TabBarItemAppearance appearance;
    // The normal item in the text's colour at 70 %, the selected one in it whole.
    for (auto [state, ink] : {std::pair{&appearance.normal, text.withAlpha(0.7)}, std::pair{&appearance.selected, text}}) {
        // The pairs hold pointers into the appearance, so these writes change the returned object
        // and not a copy.
        state->iconColor = ink;
        // A positive offset moves the title down, here by 8 points, away from the icon.
        state->titlePositionVertical = 8;
        state->titleTextAttributes.foregroundColor = ink;
        state->titleTextAttributes.font = font;
    }
    return appearance;
}

} // namespace

// ---- bar

MarketsPlayTabBar::MarketsPlayTabBar(ui::Rect frame) : ui::TabBar(frame) {
    accessibilityIdentifier = "MarketsPlayTabBar";
    setBackgroundColor(assetColor("background"));
    isTranslucent = false;
    ui::BarAppearance appearance;
    appearance.backgroundColor = assetColor("background");
    // The stacked, inline and compact inline layouts get equal item styles, so the colours and
    // font hold whichever layout the width selects.
    appearance.stackedLayoutAppearance = marketsTabBarItemAppearance();
    appearance.inlineLayoutAppearance = marketsTabBarItemAppearance();
    appearance.compactInlineLayoutAppearance = marketsTabBarItemAppearance();
    standardAppearance = appearance;
    // The same appearance serves content resting at the bar's edge, so the background does not
    // change as a list scrolls.
    scrollEdgeAppearance = appearance;
    auto indicator = std::make_shared<ui::View>(ui::Rect{0, 0, 62, 32});
    indicator->setBackgroundColor(assetColor("primaryContainer"));
    // Half of the 32-point height, which rounds the 62 by 32 indicator into a pill; it is then
    // drawn into an image because the bar takes its indicator as a picture.
    indicator->layer().cornerRadius = 16;
    selectionIndicatorImage = snapshotImage(*indicator);
}

// ---- banner

MarketsPlayTabBarBannerView::MarketsPlayTabBarBannerView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayTabBarBannerView";
    setBackgroundColor(ui::Color::clear());
    imageView = marketsPlayNamed<ui::ImageView>("MarketsPlayTabBarBannerView.imageView", bounds());
    // The banner has the screen's width but the picture's own height, so the picture is stretched
    // sideways: one of 375 by 50 in a banner 390 wide is drawn 390 by 50.
    imageView->contentMode = ui::ContentMode::scaleToFill;
    // The recognizer's closure holds the relay and not the view; capturing an owning pointer to
    // the view would make a cycle, as the view owns the recognizer.
    auto taps = taps_;
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) { taps.accept(rx::Void{}); });
}

// Runs once per view: the height constraint doubles as the done mark, so the calls from the
// controller's constructor and from each configure add the constraints and the recognizer a single
// time. The height starts at 0, which keeps the banner invisible until a picture arrives.
void MarketsPlayTabBarBannerView::setUp() {
    if (heightConstraint) return;
    heightConstraint = layout::heightOf(*imageView, 0);
    layout::fill(imageView, *this);
    layout::activate({heightConstraint});
    addGestureRecognizer(tapRecognizer);
}

// Binds the view to a new model and may be called again at any time. With a null model the old
// subscriptions are still dropped, while the last picture and height stay as they were.
void MarketsPlayTabBarBannerView::configure(std::shared_ptr<MarketsPlayTabBarBannerViewModel> model) {
    setUp();
    viewModel = std::move(model);
    // Replacing the bag ends the subscriptions to the previous model; without this, a late picture
    // from it could overwrite the new one, and a tap would reach both models.
    disposeBag = rx::DisposeBag();
    if (!viewModel) return;
    std::weak_ptr<ui::ImageView> image = imageView;
    disposeBag.insert(viewModel->image.drive([image](const ui::ImagePtr& picture) {
        if (auto view = image.lock()) view->image = picture;
    }));
    disposeBag.insert(taps_.asObservable().bind(viewModel->tapOnLink));
    std::weak_ptr<ui::LayoutConstraint> constraint = heightConstraint;
    auto* self = this;
    disposeBag.insert(viewModel->height.drive([constraint, self](double height) {
        if (auto c = constraint.lock()) c->setConstant(height);
        auto frame = self->frame();
        // The bottom edge stays put and the banner grows upwards: a frame at y 700 with height 0
        // becomes y 650 with height 50. The frame is set by hand beside the constraint so that the
        // change shows without waiting for the next layout pass.
        self->setFrame({frame.origin.x, frame.maxY() - height, frame.width(), height});
        self->imageView->setFrame(self->bounds());
    }));
}

// ---- controller

MarketsPlayTabBarController::MarketsPlayTabBarController(std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
                                                         SectionSponsor::Section section)
    : customTabBar(std::make_shared<MarketsPlayTabBar>()),
      bannerView(std::make_shared<MarketsPlayTabBarBannerView>()),
      sponsorUseCase(std::move(sponsor)),
      sponsorSection(section) {
    bannerView->setUp();
}

// The delegate is set here and not in the constructor because shared_from_this needs the
// controller to be owned by a shared pointer already. The custom bar goes in before the banner is
// set up.
void MarketsPlayTabBarController::viewDidLoad() {
    ui::TabBarController::viewDidLoad();
    setTabBar(customTabBar);
    delegate = std::static_pointer_cast<ui::TabBarControllerDelegate>(
        std::dynamic_pointer_cast<MarketsPlayTabBarController>(shared_from_this()));
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    setupSponsorBanner();
}

// Asks the use case for the sponsor again on each call and gives the banner a fresh model, so the
// picture is requested anew. Without a use case, or on anything but a phone, the banner is never
// configured and keeps its height of 0.
void MarketsPlayTabBarController::setupSponsorBanner() {
    if (!sponsorUseCase || !marketsPlayIsPhone()) return;
    auto item = sponsorUseCase->execute(sponsorSection, SectionSponsor::SubSection::secondary);
    bannerView->configure(
        std::make_shared<MarketsPlayTabBarBannerViewModel>(rx::Observable<std::optional<SectionSponsorItem>>::just(item)));
}

// Used as a hook for refreshing the sponsor before a tab is selected; the selection itself is
// never refused.
bool MarketsPlayTabBarController::shouldSelect(ui::TabBarController&, ui::ViewController&) {
    setupSponsorBanner();
    return true;
}

// Makes the bar 16 points taller than its natural height, keeps it on the bottom of the view and
// returns the new height. The caller owns naturalHeight and must pass the same variable on each
// layout pass. With a natural height of 49 in a view 800 high, the bar gets height 65 at y 735.
double marketsPlayRaiseTabBar(ui::TabBarController& controller, std::optional<double>& naturalHeight) {
    auto& bar = controller.tabBar();
    // Measured on the first call only: measuring a bar that is already raised would add the 16
    // again, giving 65, then 81, and so on.
    if (!naturalHeight) naturalHeight = bar->frame().height();
    const double height = *naturalHeight + 16;
    const auto frame = bar->frame();
    bar->setFrame({frame.origin.x, controller.view()->bounds().height() - height, frame.width(), height});
    return height;
}

// Raises the bar first, since the banner's position depends on the height that returns. The banner
// joins the view on the first pass and later passes only move it, so repeated layout adds no
// further constraints.
void MarketsPlayTabBarController::viewDidLayoutSubviews() {
    ui::TabBarController::viewDidLayoutSubviews();
    auto root = view();
    const double barHeight = marketsPlayRaiseTabBar(*this, defaultTabBarHeight_);
    const auto insets = root->safeAreaInsets();
    if (!bannerBottom_) {
        layout::adopt(bannerView, *root);
        // Only the bottom edge is asked for, so the front constraint is that one; it is kept
        // because its constant changes with the bar's height and the safe area.
        bannerBottom_ = layout::safeEdgesTo(*bannerView, *root, {}, layout::edges::bottom).front();
        layout::activate({bannerBottom_, layout::safeEdgesTo(*bannerView, *root, {}, layout::edges::sides)});
    }
    // The constraint starts from the safe area's bottom, so the inset the bar already covers is
    // taken off. With a bar of 99 and an inset of 34 the constant is -65; in a view 800 high the
    // banner then ends at 800 - 34 - 65 = 701, exactly the bar's top.
    bannerBottom_->setConstant(-(barHeight - insets.bottom));
    // No solver: the frame the three constraints describe.
    const double height = bannerView->heightConstraint ? bannerView->heightConstraint->constant() : 0;
    const double bottom = root->bounds().height() - insets.bottom + bannerBottom_->constant();
    bannerView->setFrame({insets.left, bottom - height, root->bounds().width() - insets.left - insets.right, height});
    bannerView->imageView->setFrame(bannerView->bounds());
}

// Phones stay upright; other devices may turn to every orientation except upside down.
unsigned MarketsPlayTabBarController::supportedInterfaceOrientations() const {
    return marketsPlayIsPhone() ? ui::orientationPortrait : ui::orientationAllButUpsideDown;
}

bool MarketsPlayTabBarController::shouldAutorotate() const { return !marketsPlayIsPhone(); }

namespace {

// The first foreground-active window scene and its key window (none when it has none).
std::pair<std::shared_ptr<ui::WindowScene>, std::shared_ptr<ui::Window>> marketsTabBarKeyWindow() {
    for (const auto& scene : ui::connectedScenes()) {
        if (scene->activationState != ui::SceneActivationState::foregroundActive) continue;
        auto windowScene = std::dynamic_pointer_cast<ui::WindowScene>(scene);
        // An active scene that has no windows of its own kind is passed over and the search goes
        // on.
        if (!windowScene) continue;
        for (const auto& window : windowScene->windows())
            if (window->isKeyWindow()) return {windowScene, window};
        // The search ends at the first active window scene even when none of its windows is key;
        // the caller then gets null for both the scene and the window.
        return {};
    }
    return {};
}

} // namespace

// On a tablet the current orientation is kept, so presenting the screen does not turn the device's
// interface. Portrait is the answer when no scene with a key window is found.
ui::InterfaceOrientation MarketsPlayTabBarController::preferredInterfaceOrientationForPresentation() const {
    if (marketsPlayIsPhone()) return ui::InterfaceOrientation::portrait;
    const auto scene = marketsTabBarKeyWindow().first;
    return scene ? scene->interfaceOrientation : ui::InterfaceOrientation::portrait;
}

// Null when no window scene is in the foreground or the first one has no key window, so callers
// have to check.
std::shared_ptr<ui::Window> foregroundKeyWindow() { return marketsTabBarKeyWindow().second; }

// Builds the two drivers and the tap handling from the sponsor stream. The picture stream is
// shared, so binding both image and height costs one fetch and logs the view tag once.
MarketsPlayTabBarBannerViewModel::MarketsPlayTabBarBannerViewModel(
    const rx::Observable<std::optional<SectionSponsorItem>>& sponsor)
    : disposeBag(std::make_shared<rx::DisposeBag>()) {
    auto items = sponsor.filter([](const std::optional<SectionSponsorItem>& item) { return item.has_value(); })
                     .map([](const std::optional<SectionSponsorItem>& item) { return *item; })
                     .share(1);
    auto images =
        items
            .flatMapLatest([](const SectionSponsorItem& item) -> rx::Observable<ui::ImagePtr> {
                const auto url = item.imageURL();
                if (!url) return rx::Observable<ui::ImagePtr>::empty();
                const auto tag = item.analyticsTag;
                return rx::Observable<ui::ImagePtr>::create([url, tag](const rx::Observer<ui::ImagePtr>& o) {
                    pictoran::ImageDownloader::shared()->fetchImage(*url,
                                                                    [o, tag](const std::shared_ptr<ui::Image>& picture, bool) {
                                                                        // Without a picture the tag is not logged, so a view
                                                                        // is counted only when there is something to show.
                                                                        if (!picture) return;
                                                                        logSponsorTag(tag);
                                                                        o.onNext(picture);
                                                                        o.onCompleted();
                                                                    });
                    const fnd::URL address = *url;
                    return rx::Disposable::create([address] { pictoran::ImageDownloader::shared()->cancelFetch(address); });
                });
            })
            .share(1);
    image = images.asDriver(ui::ImagePtr());
    // A null picture counts as height 0, which folds the banner away.
    height = images.map([](const ui::ImagePtr& picture) { return picture ? picture->size().height : 0.0; }).asDriver(0.0);
    // Each tap takes the latest sponsor at that moment; a tap before any sponsor has arrived does
    // nothing.
    disposeBag->insert(tapOnLink.asObservable().withLatestFrom(items).subscribe(
        [](const SectionSponsorItem& item) { marketsPlayOpenSponsor(item); }));
}

// The controllers get their tab items before the bar's view is loaded by anyone else, and the bar
// keeps the order of the given list.
std::shared_ptr<MarketsPlayTabBarController> MarketsPlayTabBarBuilder::build(
    const std::vector<MarketsPlayTab>& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
    SectionSponsor::Section section) {
    auto bar = std::make_shared<MarketsPlayTabBarController>(std::move(sponsorUseCase), section);
    bar->setViewControllers(tabItems(tabs), true);
    return bar;
}

// Changes the given controllers in place and returns them in the same order. Each tab's controller
// must be non-null, and an empty list gives an empty result.
std::vector<std::shared_ptr<ui::ViewController>> MarketsPlayTabBarBuilder::tabItems(const std::vector<MarketsPlayTab>& tabs) {
    std::vector<std::shared_ptr<ui::ViewController>> controllers;
    for (const auto& tab : tabs) {
        // Replaces the whole item, so the insets and the tag are written after it or they would be
        // lost.
        tab.controller->tabBarItem() = ui::TabBarItem(tab.title, ui::Image::named(tab.image));
        // Equal and opposite insets shift the image down by 6 without changing its height.
        tab.controller->tabBarItem().imageInsets = {6, 0, -6, 0};
        tab.controller->tabBarItem().tag = tab.tag;
        controllers.push_back(tab.controller);
    }
    return controllers;
}

std::shared_ptr<MarketsPlayTabBarController> MarketsPlayTabBarBuilder::build(
    std::shared_ptr<ui::ViewController> hub, std::shared_ptr<ui::ViewController> purchase,
    std::shared_ptr<ui::ViewController> release, std::shared_ptr<ui::ViewController> movements,
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, SectionSponsor::Section section) {
    // The last three tabs share tag 1, so a tag tells the hub from the rest but not those three
    // from each other; position does that.
    return build({{std::move(hub), "Hub", "markets_play_hub_tabbar_icon", 0},
                  {std::move(purchase), "Acquista", "markets_play_purchase_tabbar_icon", 1},
                  {std::move(release), "Svincola", "markets_play_release_tabbar_icon", 1},
                  {std::move(movements), "Movimenti", "markets_play_movements_tabbar_icon", 1}},
                 std::move(sponsorUseCase), section);
}

// ---- toolbar

MarketsPlayTabletToolBar::MarketsPlayTabletToolBar(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayTabletToolBar";
    const char* names[] = {"firstItem", "secondItem", "thirdItem", "fourthItem", "fifthItem"};
    std::vector<ui::ViewPtr> views;
    // All five places are made hidden up front, and configure reveals as many as there are tabs.
    for (int i = 0; i < 5; ++i) {
        auto item = std::make_shared<MarketsListToolbarItem>(std::string("MarketsPlayTabletToolBar.") + names[i]);
        item->setHidden(true);
        items_.push_back(item);
        views.push_back(item);
    }
    // The shown items share the bar's width equally, whatever the bar's width,
    // 8 points apart and from its four sides, as the markets list's toolbar:
    // the bar of 64 leaves its items their 48.
    stackView = layout::evenRow(8, views);
    const auto area = bounds();
    // The bar may be made with no width, as the container's layout does with 0 by 64; the lower
    // bound of 0 keeps 0 - 16 from becoming a negative width.
    stackView->setFrame({8, 8, std::max(0.0, area.width() - 16), std::max(0.0, area.height() - 16)});
    stackView->autoresizingMask = ui::flexibleSize;
    addSubview(stackView);
    auto* self = this;
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>(
        [self](ui::GestureRecognizer& recognizer) { self->tapRecognized(recognizer.location()); });
}

void MarketsPlayTabletToolBar::layoutSubviews() {
    ui::View::layoutSubviews();
    // 8 points in from every side at whatever width the bar is given (a bar
    // made before its width would otherwise carry its first margins along).
    const auto area = bounds();
    stackView->setFrame({8, 8, std::max(0.0, area.width() - 16), std::max(0.0, area.height() - 16)});
}

void MarketsPlayTabletToolBar::setUp() { addGestureRecognizer(tapGestureRecognizer); }

// Fills places from the left and stops at the shorter of the two lists: four tabs leave the fifth
// place hidden, and a sixth tab would be ignored. A missing tab or title shows as a dash. Places
// revealed by an earlier, longer list are not hidden again.
void MarketsPlayTabletToolBar::configure(const std::vector<std::shared_ptr<ui::TabBarItem>>& tabItems) {
    for (std::size_t i = 0; i < tabItems.size() && i < items_.size(); ++i) {
        const auto& tab = tabItems[i];
        auto& item = items_[i];
        item->setText(tab && tab->title ? *tab->title : "-");
        item->image = tab ? tab->image : nullptr;
        item->iconImageView->image = item->image;
        item->setHidden(false);
    }
    // Reapplies the selected look to the current place without telling the delegate; the range
    // check covers an index that names no place.
    if (selectedItem_ >= 0 && selectedItem_ < static_cast<int>(items_.size())) {
        items_[static_cast<std::size_t>(selectedItem_)]->isSelected = true;
        items_[static_cast<std::size_t>(selectedItem_)]->updateAppearance();
    }
}

void MarketsPlayTabletToolBar::tapRecognized(ui::Point location) {
    // The items' frames are the stack view's, inside the toolbar's margins.
    const auto at = convert(location, stackView.get());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]->isHidden() && items_[i]->frame().contains(at)) {
            setSelectedItem(static_cast<int>(i));
            return;
        }
    }
}

// The delegate is told only when marketsSelectToolbarItem reports true, and it is held weakly, so
// a container that is gone is simply not called.
void MarketsPlayTabletToolBar::setSelectedItem(int index) {
    if (!marketsSelectToolbarItem(items_, selectedItem_, index)) return;
    if (auto d = delegate.lock()) d->didSelectItem(index);
}

// ---- container

MarketsPlayTabletContainerController::MarketsPlayTabletContainerController(std::shared_ptr<ui::TabBarController> content)
    : BaseXIBController(ClassName(typeName)), tabBarContentController(std::move(content)) {}

void MarketsPlayTabletContainerController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The content's own bar exists once its view is loaded.
    addChild(tabBarContentController);
    if (auto area = tabBarControllerContainer.lock()) layout::fill(tabBarContentController->view(), *area);
    tabBarContentController->didMoveToParent(this);
    tabBarContentController->tabBar()->setHidden(true);
    // The button's action holds the container weakly; a strong pointer would form a cycle through
    // the view that owns the button.
    std::weak_ptr<MarketsPlayTabletContainerController> weak =
        std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(shared_from_this());
    if (auto back = backButton.lock())
        back->addAction(ui::touchUpInside, [weak](ui::Control&) {
            auto self = weak.lock();
            if (auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
        });
    auto bar = toolBar.lock();
    if (bar) {
        // The delegate has to be in place before the first selection below, which reaches the
        // content controller through didSelectItem.
        bar->delegate = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(shared_from_this());
        // The items come from the hidden bar, so it must be filled already; with no items the
        // toolbar keeps its places hidden.
        if (!tabBarContentController->tabBar()->items.empty()) bar->configure(tabBarContentController->tabBar()->items);
        bar->setSelectedItem(0);
    }
}

void MarketsPlayTabletContainerController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

// Toolbar places and content tabs share one numbering from 0, so the index passes straight
// through.
void MarketsPlayTabletContainerController::didSelectItem(int index) {
    tabBarContentController->setSelectedIndex(static_cast<std::size_t>(index));
}

// Registers the builder for this class's layout under typeName; it has to run before the container
// loads its view.
void MarketsPlayTabletContainerController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayTabletContainerController>(
        typeName, [](MarketsPlayTabletContainerController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto bar = std::make_shared<MarketsPlayTabletToolBar>(ui::Rect{0, 0, 0, 64});
            bar->setUp();
            auto area = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            area->accessibilityIdentifier = "MarketsPlayTabletContainer.tabBarControllerContainer";
            auto back = marketsPlayNamed<ui::Button>("MarketsPlayTabletContainer.backButton");
            back->accessibilityLabel = "Indietro";
            back->setImage(ui::Image::named("markets_nav_bar_back_icon"), ui::controlStateNormal);
            back->setTintColor(assetColor("primary"));
            // The back button and the bar under the status bar across the screen, the content below them to the bottom.
            namespace e = layout::edges;
            // The 44-point button sits 10 from the top, leaving 10 below it in the 64-point bar,
            // so it is centred beside the items.
            layout::pinToSafeArea(back, *root, {10, 8, 0, 0}, e::top | e::leading);
            layout::pinToSafeArea(bar, *root, {}, e::top | e::trailing);
            layout::pin(area, *root, {}, e::sides | e::bottom);
            layout::activate({
                layout::sizeOf(*back, 44, 44),
                layout::after(*bar, *back),
                layout::heightOf(*bar, 64),
                layout::below(*area, *bar),
            });
            // The owner's references are weak, as the locks in viewDidLoad show, so the returned
            // root has to keep these views alive.
            owner.backButton = back;
            owner.toolBar = bar;
            owner.tabBarControllerContainer = area;
            return root;
        });
}

} // namespace drovo
