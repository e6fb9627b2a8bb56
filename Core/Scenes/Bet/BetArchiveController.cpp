/*
 * Feeds a carousel with one page per entry of dataModel. viewDidLoad registers the page type and
 * then names this controller as the data source; the carousel asks it for the count, the titles
 * and the pages by row. A change in the banner's height sends the carousel back to its start and
 * reloads it.
 */
#include "Core/Scenes/Bet/BetArchiveController.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Bet/BetArchivePage.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Shared/Views/CarouselView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

BetArchiveController::BetArchiveController() : BaseViewController(ClassName(typeName), typeName) {}

BetArchiveController::~BetArchiveController() = default;

void BetArchiveController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto carousel = carouselView.lock();
    // Registered before the data source is set, so the type is known by the time
    // carouselControllerPage dequeues a page.
    if (carousel) registerNib<BetArchivePage>(*carousel->dataCollectionView());
    auto league = RLM_Lega::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("betArchive"), std::nullopt, std::nullopt,
                       false);
    // The cast crosses from the controller's base to the data source interface. shared_from_this
    // needs a controller already owned by a shared_ptr, so this could not be done in the
    // constructor.
    if (carousel) carousel->setDataSource(std::dynamic_pointer_cast<CarouselViewDataSource>(shared_from_this()));
}

int BetArchiveController::carouselControllerNumberOfElements(CarouselView&) { return static_cast<int>(dataModel.size()); }

std::string BetArchiveController::carouselControllerTitleForPage(CarouselView&, ui::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    // A negative row became a very large value in the cast above, so this one comparison rejects
    // both ends of the range.
    if (row >= dataModel.size() || !dataModel[row]) return {};
    return std::to_string(dataModel[row]->day) + "ª di LEGA";
}

std::shared_ptr<CarouselPage> BetArchiveController::carouselControllerPage(CarouselView& carousel, ui::IndexPath indexPath) {
    auto page = carousel.dataCollectionView()->dequeue<BetArchivePage>(BetArchivePage::typeName, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.row());
    // A null day may be passed on: configure then shows a page without sections.
    if (page && row < dataModel.size()) page->configure(dataModel[row], false, 0);
    return page;
}

void BetArchiveController::adsBannerViewWithHeightDidChangeTo(double height) {
    // A banner of 50 points over a bottom inset of 34 gives 84; a height of 0 means no banner and
    // drops the inset too.
    currentOffset = height == 0 ? 0 : height + view()->safeAreaInsets().bottom;
    auto carousel = carouselView.lock();
    if (!carousel) return;
    carousel->dataCollectionView()->setContentOffset({0, 0});
    carousel->dataCollectionView()->reloadData();
}

void BetArchiveController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<BetArchiveController>(typeName, [](BetArchiveController& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(ui::Color::white());
        auto carousel = std::make_shared<CarouselView>(ui::fromNib);
        carousel->accessibilityIdentifier = "BetArchiveController.carousel";
        layout::fill(carousel, *root);
        owner.carouselView = carousel;
        return root;
    });
}

} // namespace drovo
