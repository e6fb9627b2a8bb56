#pragma once
// The home screen of the coupon game for the current league and competition:
// the competition's name, the current calendar day, a countdown ring to the
// line-up deadline, the user's totals (paid, won, balance) and a carousel of
// two pages: the latest played coupon and the coupon of the current matchday.
// The archive bar button opens every played matchday. The archive is loaded
// once, when the view loads. Its layout is the file "BetMainController";
// made with its plain initialiser and pushed on a navigation stack.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Views/CarouselViewDataSource.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class BetDay;
class CarouselView;
class CircleRingView;

class CORE_EXPORT BetMainController : public BaseViewController, public CarouselViewDataSource {
public:
    static constexpr const char* typeName = "BetMainController";
    BetMainController();
    ~BetMainController() override;

    std::optional<std::string> screenName() const override { return "lumbretta_home"; }

    std::weak_ptr<CircleRingView> timerView;
    std::weak_ptr<ui::Label> currentDayLabel;
    std::weak_ptr<ui::Label> timerDescriptionLabel;
    std::weak_ptr<ui::Label> competitionNameLabel;
    std::weak_ptr<ui::Label> totalPlayedLabel;
    std::weak_ptr<ui::Label> totalWinLabel;
    std::weak_ptr<ui::Label> balanceLabel;
    std::weak_ptr<CarouselView> carouselView;

    // The user's played matchdays, ascending.
    std::vector<std::shared_ptr<BetDay>> dataModel;
    // The league matchday of the current calendar day; 0 without one.
    std::int64_t currentLeagueDay = 0;

    void viewDidLoad() override;

    void loadArchive();
    void updateSummary();
    void setupHeader();
    void setupNavigationBar();
    void showArchive();
    void setupTimer();
    void archiveButtonPressed();

    int carouselControllerNumberOfElements(CarouselView& carousel) override;
    std::string carouselControllerTitleForPage(CarouselView& carousel, ui::IndexPath indexPath) override;
    std::shared_ptr<CarouselPage> carouselControllerPage(CarouselView& carousel, ui::IndexPath indexPath) override;

    static void registerLayout();
};

} // namespace drovo
