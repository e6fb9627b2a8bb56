// The open-league facts driven as a person uses them: the place picked on
// the map, the description typed, the chips and proceed, which opens the
// create-league form with the facts; and the view model's throttled map
// button, checked on a recording router.
#include <gtest/gtest.h>

#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/MapSelectionController.hpp"
#include "CreateLeagueTestSupport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo::test {
namespace {

// The reply holds one place with its city, region, country and coordinates. The "RM" occurs only
// inside the full address, which is why the facts checked later have the city "Roma" and an empty
// province.
const std::string openLeagueRome =
    R"({"success":true,"update":true,"state":1,"data":[{"a":"Roma, RM","c":"Roma","r":"Lazio","naz":"Italia","coo":{"lat":41.9,"lon":12.5}}]})";

// Records the routes instead of performing them.
class RecordingCreateLeagueFlow : public ui::Coordinator<CreateLeagueRoute> {
public:
    RecordingCreateLeagueFlow() : ui::Coordinator<CreateLeagueRoute>(nullptr) {}
    // Returning no transition keeps every screen closed, so the view model can be tested without a
    // window. The whole route is kept, in arrival order, so a test can later call the callback it
    // carries.
    ui::Transition prepareTransition(CreateLeagueRoute route) override {
        routes.push_back(std::move(route));
        return ui::Transition::none();
    }
    std::vector<CreateLeagueRoute> routes;
};

class CreateOpenLeagueFormTest : public CreateLeagueScreenTest {
protected:
    void openForm() {
        start(CreateLeagueRoute::openLeagueData());
        form = std::dynamic_pointer_cast<CreateOpenLeagueFormController>(top());
        ASSERT_TRUE(form);
    }
    // The form is released before the base teardown, which drops the coordinator and then takes
    // down the league fixture, so the test does not hold the screen past its surroundings.
    void TearDown() override {
        form.reset();
        CreateLeagueScreenTest::TearDown();
    }
    // Goes through a full editing session, because the placeholder leaves when editing starts and
    // the model's description is checked once it has ended.
    void describe(const std::string& text) {
        auto view = driver().find<ui::TextView>("CreateOpenLeague.description");
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->becomeFirstResponder());
        // Typing adds to what is there. Without this clearing, describing "123456789" and then
        // "1234567890" would leave 19 characters instead of 10.
        view->setText("");
        if (!text.empty()) {
            ASSERT_TRUE(view->type(text));
        }
        ASSERT_TRUE(view->resignFirstResponder());
        settle(0.1);
    }
    // Opens the map from the place button and confirms the centre.
    void pickRome() {
        // The answer has to be in place before the map opens. It is fixed for this path, so the
        // name "Roma" comes from here, while the pan below moves the map to the same coordinates.
        server.route("/v3_lega/luogo", Route(200, {}, openLeagueRome, "application/json"));
        ASSERT_TRUE(driver().tap("CreateOpenLeague.locationButton"));
        settle();
        auto map = std::dynamic_pointer_cast<MapSelectionController>(navigation->presentedViewController());
        ASSERT_TRUE(map);
        map->mapView.lock()->panTo({41.9, 12.5});
        ASSERT_TRUE(UIDriver(map->view()).tap("MapSelection.confirm"));
        // The lookup goes through the loopback server, so the map's closing is waited for, up to
        // the limit of 10, before the form is used again.
        pumpUntil([this] { return navigation->presentedViewController() == nullptr; }, 10);
        settle();
    }
    // Ends either with an error alert or with the next form on the stack; the caller checks which.
    void proceed() {
        ASSERT_TRUE(driver().tap("CreateOpenLeague.proceed"));
        settle();
    }

    std::shared_ptr<CreateOpenLeagueFormController> form;
};

// Proceed is tried with one more fact corrected each time: no place, no description, nine
// characters, then ten. Each alert is closed before the next try, since the alert reader looks at
// whatever is presented.
TEST_F(CreateOpenLeagueFormTest, ThePlaceIsCheckedFirstThenTheDescription) {
    openForm();
    EXPECT_EQ(form->screenName(), "create_league_open");
    proceed();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle, "create_league.error_title");
    EXPECT_EQ(alert()->message, "create_open_league.location_not_valid") << "even without a description";
    EXPECT_TRUE(logged("League Creation: create_open_league.location_not_valid"));
    closeAlert();

    pickRome();
    EXPECT_EQ(driver().text("CreateOpenLeague.location"), "Roma");
    proceed();
    // The untouched text view shows the placeholder key, 42 characters long, which would pass the
    // ten-character minimum if it counted as typed text.
    EXPECT_EQ(alert()->message, "create_open_league.description_empty") << "the placeholder is no description";
    closeAlert();
    describe("123456789");
    proceed();
    EXPECT_EQ(alert()->message, "create_open_league.description_not_valid");
    closeAlert();
    EXPECT_EQ(top(), form);

    describe("1234567890");
    proceed();
    auto next = std::dynamic_pointer_cast<CreateLeagueFormController>(top());
    ASSERT_TRUE(next) << "ten characters open the create-league form";
    const auto& facts = next->viewModel->openLeagueData();
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->description, "1234567890");
    EXPECT_EQ(facts->marketType, 1) << "the first market kind without a touch";
    EXPECT_EQ(facts->gradesSource, 1);
    EXPECT_EQ(facts->minAge, 16);
    EXPECT_EQ(facts->maxAge, 99);
    EXPECT_EQ(facts->numberOfPlayers, 8);
    EXPECT_EQ(facts->city, "Roma");
    EXPECT_EQ(facts->province, "") << "a place without province";
    EXPECT_EQ(facts->latitude, 41.9);
    // Only the length, 19 characters, is compared, as the test sets no date of its own.
    EXPECT_EQ(facts->marketDate.size(), std::string("dd/MM/yyyy HH:mm:ss").size());

    // Back keeps the values.
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(top(), form);
    EXPECT_EQ(driver().text("CreateOpenLeague.location"), "Roma");
}

TEST_F(CreateOpenLeagueFormTest, TheChipsSlidersAndDescriptionFollowThePerson) {
    openForm();
    auto model = form->viewModel;
    // Items count from zero, so item 3 is the last of the four market chips and item 2 is the
    // third grades chip.
    ASSERT_TRUE(form->marketCollectionView.lock()->tapItem(ui::IndexPath::forItem(3, 0)));
    ASSERT_TRUE(form->gradesCollectionView.lock()->tapItem(ui::IndexPath::forItem(2, 0)));
    settle();
    EXPECT_EQ(model->dataSource().selectedMarketType, OpenLeagueMarketType::phisically);
    EXPECT_EQ(model->dataSource().selectedGradesType, OpenLeagueRankingSourceType::italy);
    EXPECT_EQ(form->marketCollectionView.lock()->numberOfItems(0), 4) << "no live auction";

    auto day = form->startingDaySlider.lock();
    EXPECT_EQ(day->maximumValue, 2) << "no stored matchdays";
    EXPECT_LE(day->value(), 2);
    auto players = form->playersNumberSlider.lock();
    // The fraction is cut off, not rounded: 12.7 gives 12 players in both the model and the label.
    players->slide(12.7);
    settle();
    EXPECT_EQ(model->selectedNumberOfPlayers().value(), 12);
    EXPECT_EQ(driver().text("CreateOpenLeague.players"), "12");

    auto view = driver().find<ui::TextView>("CreateOpenLeague.description");
    EXPECT_EQ(view->text(), "create_open_league.description_placeholder");
    ASSERT_TRUE(view->becomeFirstResponder());
    EXPECT_EQ(view->text(), "") << "the placeholder goes when editing starts";
    ASSERT_TRUE(view->type(std::string(500, 'a')));
    EXPECT_FALSE(view->type("b")) << "500 characters at most";
    ASSERT_TRUE(view->resignFirstResponder());
    EXPECT_EQ(model->description().value()->size(), 500u);
    view->becomeFirstResponder();
    view->setText("");
    view->resignFirstResponder();
    EXPECT_EQ(model->description().value(), std::nullopt) << "an emptied field is the placeholder again";

    auto picker = form->datePicker;
    ASSERT_TRUE(picker->minimumDate && picker->maximumDate);
    // The span is in seconds, at 86400 a day. Six calendar months last 181 to 184 days depending
    // on the starting month, so they fit between the two bounds.
    const double span = picker->maximumDate->timeIntervalSince1970() - picker->minimumDate->timeIntervalSince1970();
    EXPECT_GT(span, 180.0 * 86400);
    EXPECT_LT(span, 185.0 * 86400);
}

// The test clock is moved by hand: taps fall at 0, 0.03 and 0.06, all within one throttle window.
// The first passes at once, the second is replaced by the third, and the third passes by 0.26,
// giving two routes.
TEST_F(CreateOpenLeagueFormTest, MapTapsAreThrottledAndThePickedPlaceComesBack) {
    settle();
    auto flow = std::make_shared<RecordingCreateLeagueFlow>();
    CreateOpenLeagueFormViewModel model(flow->strongRouter());
    model.locationTapped().accept(rx::Void{});
    dispatch::TestMode::advance(0.03);
    model.locationTapped().accept(rx::Void{});
    dispatch::TestMode::advance(0.03);
    model.locationTapped().accept(rx::Void{});
    dispatch::TestMode::advance(0.2);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(flow->routes.size(), 2u) << "the first at once, the last when the window ends";
    const auto& route = flow->routes.back();
    EXPECT_EQ(route.kind, CreateLeagueRoute::Kind::mapSelection);
    EXPECT_EQ(route.currentPlace, std::nullopt);
    Place rome;
    rome.city = "Roma";
    rome.coordinates = {41.9, 12.5};
    // Calling the route's callback stands in for the map screen handing back its result. A place
    // becomes the selection, and an empty result removes the earlier one instead of leaving it.
    route.placeObserver(rome);
    EXPECT_EQ(model.selectedLocation().value().value(), std::optional<Place>(rome));
    route.placeObserver(std::nullopt);
    EXPECT_EQ(model.selectedLocation().value().value(), std::nullopt) << "no place found clears the choice";
}

} // namespace
} // namespace drovo::test
