#pragma once
// The archive of the user's coupons: every played matchday as a page of a
// carousel titled by its number ("7ª di LEGA"). The list is the home
// screen's at the moment the archive was opened. Its layout is the file
// "BetArchiveController".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Views/CarouselViewDataSource.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class BetDay;
class CarouselView;

class CORE_EXPORT BetArchiveController : public BaseViewController, public CarouselViewDataSource, public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "BetArchiveController";
    BetArchiveController();
    ~BetArchiveController() override;

    std::optional<std::string> screenName() const override { return "lumbretta_archive"; }

    std::weak_ptr<CarouselView> carouselView;
    // The room the banner takes at the bottom.
    double currentOffset = 0;
    // Set by the creator before the screen shows.
    std::vector<std::shared_ptr<BetDay>> dataModel;

    void viewDidLoad() override;

    int carouselControllerNumberOfElements(CarouselView& carousel) override;
    std::string carouselControllerTitleForPage(CarouselView& carousel, ui::IndexPath indexPath) override;
    std::shared_ptr<CarouselPage> carouselControllerPage(CarouselView& carousel, ui::IndexPath indexPath) override;
    // The banner's height (plus the bottom safe area when shown); the pages go back to the first and reload.
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    static void registerLayout();
};

} // namespace drovo
