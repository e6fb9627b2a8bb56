#pragma once
// The tab bar screen of a running market. Its bar (MarketsPlayTabBar) is 16
// points taller than the bar's natural height, read once at the first layout
// pass, and stays at the bottom; on a phone the sponsor banner of the kind's
// section rests on the bar, asked again at every tab tap (the selected tab's
// too), so the section's sponsors rotate. Tablets show no banner.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// The sponsor banner above a market's tab bar: the latest sponsor's picture
// (its small light picture on a phone, its large one elsewhere) fetched once
// for the image and the height, its view tag logged when it arrives, and the
// taps, which open the sponsor's link and log its tap tag. Included by .cpp
// files only.
struct CORE_EXPORT MarketsPlayTabBarBannerViewModel {
    rx::Driver<ui::ImagePtr> image;
    rx::Driver<double> height;
    rx::PublishRelay<rx::Void> tapOnLink;
    std::shared_ptr<rx::DisposeBag> disposeBag;

    explicit MarketsPlayTabBarBannerViewModel(const rx::Observable<std::optional<SectionSponsorItem>>& sponsor);
};

// A market's tab bar over the kind's sponsor section, its tabs in order: each
// screen under its title, image (inset 6 from the top and -6 from the bottom)
// and tag. The four-tab bar the standard and quotation markets show as their
// main screen is "Hub" (tag 0), "Acquista", "Svincola" and "Movimenti" (tag 1).
// Wrapping it for a tablet and pushing it stay with the module.
class MarketsPlayTabBarController;

struct MarketsPlayTab {
    std::shared_ptr<ui::ViewController> controller;
    const char* title = "";
    const char* image = "";
    int tag = 0;
};

struct CORE_EXPORT MarketsPlayTabBarBuilder {
    // Each tab's screen under its item, in order.
    static std::vector<std::shared_ptr<ui::ViewController>> tabItems(const std::vector<MarketsPlayTab>& tabs);
    static std::shared_ptr<MarketsPlayTabBarController> build(const std::vector<MarketsPlayTab>& tabs,
                                                              std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                                              SectionSponsor::Section section);
    static std::shared_ptr<MarketsPlayTabBarController> build(std::shared_ptr<ui::ViewController> hub,
                                                              std::shared_ptr<ui::ViewController> purchase,
                                                              std::shared_ptr<ui::ViewController> release,
                                                              std::shared_ptr<ui::ViewController> movements,
                                                              std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                                              SectionSponsor::Section section);
};

class CORE_EXPORT MarketsPlayTabBar : public ui::TabBar {
public:
    // Background "background", opaque; items "onBackground" at 70 % and in
    // full when selected, titles 8 points down in the label-medium font; the
    // selection drawn as a 62 × 32 rounded "primaryContainer" shape.
    explicit MarketsPlayTabBar(ui::Rect frame = {0, 844 - 83, 390, 83});
};

class CORE_EXPORT MarketsPlayTabBarBannerView : public ui::View {
public:
    explicit MarketsPlayTabBarBannerView(ui::Rect frame = {});
    // The image view's height constraint (0) and its pinning; once the view is owned.
    void setUp();
    // Keeps the model; its image and height drive the picture and the height
    // constraint, the view's taps go into its tap relay.
    void configure(std::shared_ptr<MarketsPlayTabBarBannerViewModel> model);

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::LayoutConstraint> heightConstraint;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;
    std::shared_ptr<MarketsPlayTabBarBannerViewModel> viewModel;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> taps_;
};

class CORE_EXPORT MarketsPlayTabBarController : public ui::TabBarController, public ui::TabBarControllerDelegate {
public:
    MarketsPlayTabBarController(std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                SectionSponsor::Section sponsorSection);
    std::string className() const override { return "MarketsPlayTabBarController"; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool shouldSelect(ui::TabBarController&, ui::ViewController&) override;
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

    const std::shared_ptr<MarketsPlayTabBar> customTabBar;
    const std::shared_ptr<MarketsPlayTabBarBannerView> bannerView;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    const SectionSponsor::Section sponsorSection;

private:
    void setupSponsorBanner();
    std::optional<double> defaultTabBarHeight_;
    std::shared_ptr<ui::LayoutConstraint> bannerBottom_;
};

// Lays the controller's bar 16 points taller than its natural height (read
// into `naturalHeight` at the first call) at the bottom; that height.
CORE_EXPORT double marketsPlayRaiseTabBar(ui::TabBarController& controller, std::optional<double>& naturalHeight);

// The key window of the first window scene active in the foreground; none.
CORE_EXPORT std::shared_ptr<ui::Window> foregroundKeyWindow();

// A running market on a tablet: the market's tab bar screen embedded with its
// own bar hidden, under a toolbar of up to five items (the markets list's
// item views) that select its tabs, after a back button; the navigation bar
// is hidden too.
class MarketsListToolbarItem;

class MarketsPlayTabletToolBarDelegate {
public:
    virtual ~MarketsPlayTabletToolBarDelegate() = default;
    virtual void didSelectItem(int index) = 0;
};

class CORE_EXPORT MarketsPlayTabletToolBar : public ui::View {
public:
    explicit MarketsPlayTabletToolBar(ui::Rect frame = {0, 0, 820, 64});
    // The tap recogniser on the toolbar; once the view is owned.
    void setUp();
    // Each tab item's title ("-" without one) and image, its item shown; the
    // selected item marked. Items past the fifth have no view.
    void configure(const std::vector<std::shared_ptr<ui::TabBarItem>>& tabItems);
    // The item under the tap (in the toolbar's coordinates) becomes the selection.
    void tapRecognized(ui::Point location);
    void layoutSubviews() override;

    int selectedItem() const { return selectedItem_; }
    // Within the items and another than the current one: the items redrawn
    // and the delegate told; otherwise nothing.
    void setSelectedItem(int index);
    const std::vector<std::shared_ptr<MarketsListToolbarItem>>& items() const { return items_; }

    std::shared_ptr<ui::StackView> stackView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    std::weak_ptr<MarketsPlayTabletToolBarDelegate> delegate;

private:
    std::vector<std::shared_ptr<MarketsListToolbarItem>> items_;
    int selectedItem_ = 0;
};

class CORE_EXPORT MarketsPlayTabletContainerController : public BaseXIBController, public MarketsPlayTabletToolBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayTabletContainerController";
    explicit MarketsPlayTabletContainerController(std::shared_ptr<ui::TabBarController> tabBarContentController);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didSelectItem(int index) override;
    static void registerLayout();

    std::weak_ptr<ui::View> tabBarControllerContainer;
    std::weak_ptr<MarketsPlayTabletToolBar> toolBar;
    // Before the toolbar: the way out of the market, the navigation bar being hidden.
    std::weak_ptr<ui::Button> backButton;
    const std::shared_ptr<ui::TabBarController> tabBarContentController;
};

} // namespace drovo
