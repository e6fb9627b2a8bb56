/*
 * Loads the user's coupon archive and feeds it to the header totals, the two carousel pages and
 * the archive screen. viewDidLoad starts the request, fills the header from stored data and
 * becomes the carousel's data source; the reply later replaces dataModel and reloads the carousel.
 * Two pieces of state connect the parts: dataModel, sorted by day, and currentLeagueDay, which
 * decides which coupon counts as the current one. Until a reply arrives, or after a failed one,
 * dataModel stays as it was, so the pages must cope with an empty list.
 */
#include "Core/Scenes/Bet/BetMainController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Bet/BetArchiveController.hpp"
#include "Core/Scenes/Bet/BetArchivePage.hpp"
#include "Core/Scenes/Bet/BetArchiveService.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetErrorText.hpp"
#include "Core/Scenes/Bet/BetPlayPage.hpp"
#include "Core/Scenes/Bet/BetTimerRing.hpp"
#include "Core/Scenes/Shared/Views/CarouselView.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The stored login's fantasy team when it is stored, else 0.
std::int64_t betMainUserTeamId() {
    // Falls back to 0 when the login or its team is missing. BetDay::days then builds days only
    // from elements whose team is 0.
    auto login = RLM_Login::current();
    if (!login) return 0;
    auto team = RLM_Fantasquadre::find(login->id_squadra());
    return team ? team->id() : 0;
}

// Passing no text is allowed and goes on to the label, which is how a missing competition or day
// clears its line.
void betMainSetText(const std::weak_ptr<ui::Label>& weak, std::optional<std::string> text) {
    if (auto label = weak.lock()) label->setText(std::move(text));
}

} // namespace

BetMainController::BetMainController() : BaseViewController(ClassName(typeName), typeName) {}

BetMainController::~BetMainController() = default;

// The order matters at the end: the page nibs are registered and currentLeagueDay is set before
// the data source is handed over, because building a page uses both.
void BetMainController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    loadArchive();
    auto carousel = carouselView.lock();
    if (carousel) {
        // Registered under the type names that carouselControllerPage dequeues with; a page type
        // added there needs its registration here.
        registerNib<BetPlayPage>(*carousel->dataCollectionView());
        registerNib<BetArchivePage>(*carousel->dataCollectionView());
    }
    setupHeader();
    setupNavigationBar();
    setupTimer();
    // shared_from_this yields a pointer to the view controller base. The data source is a separate
    // base class, so a dynamic cast is needed to cross over to it while sharing ownership.
    if (carousel) carousel->setDataSource(std::dynamic_pointer_cast<CarouselViewDataSource>(shared_from_this()));
}

// Requests the archive on a utility queue and takes the reply on the main queue, where views may
// be changed. Without a stored competition the request goes out with id 0.
void BetMainController::loadArchive() {
    ActivityIndicatorView::shared()->show();
    auto competition = RLM_Competizioni::find(0, 0);
    BetArchiveService service(BetArchiveRequest{competition ? competition->id() : 0});
    // Held weakly so that a pending request does not keep a closed screen alive.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [weak](fnd::Result<BetArchiveService::ResponseModel> result) {
                        // Comes before any early return: the indicator is shared, and it would
                        // stay visible after an error or after this screen has gone.
                        ActivityIndicatorView::shared()->hide();
                        if (result.isFailure()) {
                            // Shown even if the controller no longer exists, since the toast
                            // presenter is shared as well. The existing dataModel is kept.
                            ToastPresenter::shared()->show(betRequestErrorText(result.error()), ToastStyle::legacyError);
                            return;
                        }
                        auto self = std::static_pointer_cast<BetMainController>(weak.lock());
                        if (!self) return;
                        // A reply without data counts as an empty archive. The user's team is
                        // looked up now, not when the request was sent, so the days follow the
                        // login stored at reply time.
                        self->dataModel =
                            BetDay::days(result.value().data.value_or(std::vector<BetArchiveElement>{}), betMainUserTeamId());
                        self->updateSummary();
                    });
}

// Sums the played days and refreshes the carousel. With two days that paid 5 each and won 12 and
// 0, the labels read 10, 12 and 2; the balance is negative when more was paid than won.
void BetMainController::updateSummary() {
    std::int64_t paid = 0;
    std::int64_t won = 0;
    for (const auto& day : dataModel) {
        if (!day) continue;
        paid += day->bet.payedAmount;
        won += day->bet.winningAmount;
    }
    betMainSetText(totalPlayedLabel, std::to_string(paid));
    betMainSetText(totalWinLabel, std::to_string(won));
    betMainSetText(balanceLabel, std::to_string(won - paid));
    // The labels are already written here, so a missing carousel does not cost the user the
    // totals.
    auto carousel = carouselView.lock();
    if (!carousel) return;
    // Returns to the start of the carousel before the reload, so the new data is first seen on
    // page 0, the latest coupon.
    carousel->dataCollectionView()->setContentOffset({0, 0});
    carousel->dataCollectionView()->reloadData();
}

// Reads the competition and the current matchday from storage, without waiting for the archive.
void BetMainController::setupHeader() {
    auto competition = RLM_Competizioni::find(0, 0);
    betMainSetText(competitionNameLabel, competition ? std::optional<std::string>(competition->nome()) : std::nullopt);
    auto timer = RLM_Timer::latest();
    // The latest timer gives the Serie A round, and the stored calendar maps it to the league's
    // own matchday. The two numbers can differ, and it is the league's number that BetDay uses.
    auto day = RLM_Calendario_Incontri::roundOfSerieADay(timer ? timer->giornata() : 0, 0, 0);
    // Kept for carouselControllerPage, which compares it with the archive's days. Changing it
    // later has no visible effect until the carousel is reloaded.
    currentLeagueDay = day ? day->giornata_lega() : 0;
    betMainSetText(currentDayLabel, day ? std::optional<std::string>(day->title()) : std::nullopt);
}

// The bar button's handler holds the controller weakly, because the controller's navigation bar
// holds the button and a strong capture would close a cycle.
void BetMainController::setupNavigationBar() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto archive = std::make_shared<ui::BarButtonItem>(
        ui::Image::named("Archivio"), ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
            if (auto self = std::static_pointer_cast<BetMainController>(weak.lock())) self->archiveButtonPressed();
        });
    archive->accessibilityIdentifier = "BetMainController.archive";
    auto league = RLM_Drovo::current();
    // Without a stored league the title is an empty text, while the localized "bet" line and the
    // archive button are still set.
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("bet"), std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{archive}, true);
}

void BetMainController::archiveButtonPressed() { showArchive(); }

// Does nothing while there are no played days, so a tap before the reply or after a failed load
// opens no empty screen.
void BetMainController::showArchive() {
    auto navigation = navigationController();
    if (dataModel.empty() || !navigation) return;
    auto archive = std::make_shared<BetArchiveController>();
    // Copies the list but shares the BetDay objects. A later reload here replaces this
    // controller's list and leaves the pushed screen's list alone, whereas a change inside a day
    // shows in both.
    archive->dataModel = dataModel;
    navigation->pushViewController(archive, true);
}

// Takes one reading of the deadline and draws it; nothing in this method schedules another, so the
// display changes only when it is called again.
void BetMainController::setupTimer() {
    auto countdown = TimerManager::shared().deadlineTimer();
    auto ring = timerView.lock();
    auto text = timerDescriptionLabel.lock();
    // Hides ring and text when there is no countdown or its four parts are below 1. With 0 days, 0
    // hours, 0 minutes and 30 seconds left, the seconds alone keep them visible.
    if (!countdown || (countdown->day < 1 && countdown->hour < 1 && countdown->minute < 1 && countdown->second < 1)) {
        if (ring) ring->setHidden(true);
        if (text) text->setHidden(true);
        return;
    }
    // Computed once from the countdown's angle and used for both the ring's value and its stroke
    // end, so the two cannot disagree.
    const double percentage = betRingPercentage(countdown->angle);
    if (ring) {
        ring->setRingPercentual(percentage);
        ring->progressRingLayer()->strokeEnd = betRingStrokeEnd(percentage);
        ring->setProgressRingColor(countdown->color);
        // The ring layer and the text take the same countdown colour, which keeps them matched as
        // the colour changes.
        ring->progressRingLayer()->strokeColor = countdown->color;
    }
    if (text) {
        text->setText(countdown->description);
        text->textColor = countdown->color;
    }
}

// The count has to agree with the title and page methods, which treat row 0 as the latest coupon
// and any other row as the current one.
int BetMainController::carouselControllerNumberOfElements(CarouselView&) { return 2; }

std::string BetMainController::carouselControllerTitleForPage(CarouselView&, ui::IndexPath indexPath) {
    return localizedString(indexPath.row() == 0 ? "lastBet" : "playBet");
}

// With days 3, 7 and 8 and current day 8, both pages get day 8 and the first is told it is the
// current one. With current day 9, the first still gets day 8 but with false, and the second gets
// no day.
std::shared_ptr<CarouselPage> BetMainController::carouselControllerPage(CarouselView& carousel, ui::IndexPath indexPath) {
    auto& pages = *carousel.dataCollectionView();
    if (indexPath.row() == 0) {
        auto page = pages.dequeue<BetArchivePage>(BetArchivePage::typeName, indexPath);
        // An empty archive returns the page unconfigured; this check also protects the call to
        // back(), which is undefined on an empty vector.
        if (page && !dataModel.empty()) {
            // The last element is the latest day because BetDay::days sorts ascending; another
            // order in dataModel would show the wrong coupon here.
            const auto& latest = dataModel.back();
            page->configure(latest, latest && latest->day == currentLeagueDay, 0);
        }
        return page;
    }
    auto page = pages.dequeue<BetPlayPage>(BetPlayPage::typeName, indexPath);
    if (page) {
        // A search by number, since the current matchday may be absent from the user's played
        // days. When it is, the page is configured with a null day.
        auto current = std::find_if(dataModel.begin(), dataModel.end(),
                                    [this](const std::shared_ptr<BetDay>& day) { return day && day->day == currentLeagueDay; });
        page->configure(current != dataModel.end() ? *current : nullptr);
    }
    return page;
}

// Registers the builder that creates the screen's views and connects them to the owner; it has to
// run before the controller loads its view.
void BetMainController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<BetMainController>(typeName, [](BetMainController& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(ui::Color::white());
        auto header = std::make_shared<ui::View>(ui::fromNib);
        header->accessibilityIdentifier = "BetMainController.header";
        // The divisor is a floating-point number on purpose: with integers each of these divisions
        // would give 0 and the header would be black.
        header->setBackgroundColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
        auto makeLabel = [](ui::Identifier::Set identifier, double size) {
            auto label = std::make_shared<ui::Label>(ui::fromNib);
            label->accessibilityIdentifier = std::move(identifier);
            label->font = latoFont(LatoFace::bold, size);
            label->textColor = ui::Color::white();
            return label;
        };
        auto competition = makeLabel("BetMainController.competitionName", 17);
        auto day = makeLabel("BetMainController.currentDay", 13);
        auto ring = std::make_shared<CircleRingView>(ui::fromNib);
        ring->accessibilityIdentifier = "BetMainController.timer";
        auto timerText = makeLabel("BetMainController.timerDescription", 12);
        timerText->textAlignment = ui::TextAlignment::center;
        auto played = makeLabel("BetMainController.totalPlayed", 20);
        auto won = makeLabel("BetMainController.totalWin", 20);
        auto balance = makeLabel("BetMainController.balance", 20);
        // The three totals share the header's width.
        for (const auto& label : {played, won, balance}) {
            // Large totals shrink to fit their share of the width instead of being cut, down to
            // half of the 20-point font, which is 10.
            label->adjustsFontSizeToFitWidth = true;
            label->minimumScaleFactor = 0.5;
        }
        // At 28 high and 22 above the bottom of the 180-point header, the totals span 130 to 158.
        // The ring ends at 92 and its text starts at 96, which leaves 34 points for that text; a
        // larger ring or font needs a taller header.
        auto totals = layout::evenRow(14, {played, won, balance});
        for (ui::ViewPtr v :
             {ui::ViewPtr(competition), ui::ViewPtr(day), ui::ViewPtr(ring), ui::ViewPtr(timerText), ui::ViewPtr(totals)})
            header->addSubview(v);
        auto carousel = std::make_shared<CarouselView>(ui::fromNib);
        carousel->accessibilityIdentifier = "BetMainController.carousel";
        // Header and carousel join the root before the constraints that tie them to it and to each
        // other are activated.
        root->addSubview(header);
        root->addSubview(carousel);
        // The competition and the day at the leading side, the deadline's ring
        // and its text at the trailing side, the totals along the header's
        // bottom; the carousel under the header down to the bottom.
        layout::activate({
            layout::safeEdgesTo(*header, *root, {}, layout::edges::top),
            layout::edgesTo(*header, *root, {}, layout::edges::sides),
            layout::heightOf(*header, 180),
            layout::edgesTo(*competition, *header, {12, 16, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::before(*competition, *ring, 16),
            layout::below(*day, *competition, 4),
            layout::edgesTo(*day, *competition, {}, layout::edges::sides),
            layout::edgesTo(*ring, *header, {12, 0, 0, 16}, layout::edges::top | layout::edges::trailing),
            layout::sizeOf(*ring, 80, 80),
            layout::below(*timerText, *ring, 4),
            layout::edgesTo(*timerText, *ring, {}, layout::edges::centerX),
            layout::atLeast(timerText->widthAnchor(), ring->widthAnchor()),
            layout::edgesTo(*totals, *header, {0, 16, 22, 16}, layout::edges::sides | layout::edges::bottom),
            layout::heightOf(*totals, 28),
            layout::below(*carousel, *header),
            layout::edgesTo(*carousel, *root, {}, layout::edges::sides | layout::edges::bottom),
        });
        // The owner's outlets are weak; the views stay alive through the returned root, which
        // holds the header and the carousel.
        owner.competitionNameLabel = competition;
        owner.currentDayLabel = day;
        owner.timerView = ring;
        owner.timerDescriptionLabel = timerText;
        owner.totalPlayedLabel = played;
        owner.totalWinLabel = won;
        owner.balanceLabel = balance;
        owner.carouselView = carousel;
        return root;
    });
}

} // namespace drovo
