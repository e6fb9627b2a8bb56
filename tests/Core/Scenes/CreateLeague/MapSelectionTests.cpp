// The map picker driven as a person uses it: typing a place, choosing a row,
// moving to the own position, confirming or closing, with the lookups going
// to a loopback server and the location permission answered by the test.
#include <algorithm>

#include <gtest/gtest.h>

#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"
#include "Core/Scenes/CreateLeague/Map/MapSelectionController.hpp"
#include "Core/Scenes/CreateLeague/Map/MapSelectionViewModel.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Platform/Services/RecordingLocationManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {
namespace {

using services::LocationAuthorizationStatus;

// Puts already serialized place objects between the brackets of "data" in a successful answer.
// Nothing is added between them, so a caller with two places joins them with a comma itself, and
// an empty string gives an empty list: an answer that succeeded but holds no place.
std::string mapPlacesAnswer(const std::string& places) {
    return R"({"success":true,"update":true,"state":1,"data":[)" + places + "]}";
}

// Carries the city and nation fields as well as the address, so the confirming tests can read
// "Roma" and "Italia" back from the place they receive.
const std::string mapRome = R"({"a":"Roma, RM","c":"Roma","p":"RM","r":"Lazio","naz":"Italia","coo":{"lat":41.9,"lon":12.5}})";
// The camera expected when the picker opens without a place. It is compared whole, so the distance
// and both zeros count as much as the centre.
const ui::MapCamera italy = ui::MapCamera::lookingAtCenter({42.5, 12.5}, 1600000, 0, 0);
// Only an address and coordinates, which is enough for a row and for moving the camera; tests that
// receive this place check its complete address, not its city.
const std::string mapMilan = R"({"a":"Milano, MI","coo":{"lat":45.46,"lon":9.19}})";

class MapSelectionTest : public LeagueScreenTest {
protected:
    // The maker has to be in place before open() creates the picker. It hands out the one recorder
    // kept in the fixture, so a test can count and answer the prompts the picker causes.
    void SetUp() override {
        LeagueScreenTest::SetUp();
        location = std::make_shared<services::RecordingLocationManager>();
        services::LocationManager::setMaker([this] { return location; });
    }
    // Takes things down in reverse: the picker and its coordinator go first, then the maker, whose
    // lambda captures this fixture and must not outlive it. The base class comes last, since the
    // screen was built on what it set up.
    void TearDown() override {
        picker.reset();
        creation.reset();
        services::LocationManager::setMaker(nullptr);
        location.reset();
        LeagueScreenTest::TearDown();
    }
    // Opens the picker through the coordinator's route, so presenting, closing and handing over
    // are tested together. An empty `received` means the callback never ran, while an entry of
    // nullopt means it ran without a place; several tests depend on that difference.
    void open(std::optional<Place> current = std::nullopt) {
        creation = std::make_shared<CreateLeagueCoordinator>(navigation);
        creation->trigger(CreateLeagueRoute::mapSelection(
            std::move(current), [this](const std::optional<Place>& place) { received.push_back(place); }));
        settle();
        picker = std::dynamic_pointer_cast<MapSelectionController>(navigation->presentedViewController());
        ASSERT_TRUE(picker);
    }
    // Types into the search field and lets the debounce and the lookup run.
    void search(const std::string& text) {
        auto field = driver().find<ui::TextField>("MapSelection.search");
        ASSERT_TRUE(field);
        // Emptied first, so that a second search in the same test holds only its own text: "Rom"
        // and then "Roma" must send "Roma".
        field->clear();
        // An empty text ends with the clear, which is how a test reaches the empty field.
        if (!text.empty()) {
            ASSERT_TRUE(driver().type("MapSelection.search", text));
        }
        settle(0.6);
        // The condition is never true, so this runs its full 0.3. A short text sends no request,
        // which leaves no event common to all searches that could be waited for instead.
        pumpUntil([] { return false; }, 0.3);
        settle(0.1);
    }
    // Keeps the requests whose path matches exactly, in the order the server lists them. They are
    // copies, so a result can be held while more requests arrive.
    std::vector<RecordedRequest> sent(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }
    // The picker's view references are weak and are locked anew at each call. These helpers
    // therefore need an open picker whose view still exists.
    std::shared_ptr<ui::TableView> table() const { return picker->placesTableView.lock(); }
    std::shared_ptr<ui::MapView> map() const { return picker->mapView.lock(); }
    // Reads the rows through the table's own cells, so what is compared is what a person would
    // see. A cell of another type, or a label without text, becomes "?" and fails the comparison
    // visibly instead of dereferencing null.
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> out;
        auto list = table();
        for (int row = 0; row < list->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<LocationAutocompleteCell>(list->cellForRow(ui::IndexPath::forRow(row, 0)));
            auto label = cell ? cell->locationLabel.lock() : nullptr;
            out.push_back(label && label->text() ? *label->text() : "?");
        }
        return out;
    }
    // The list is shown and hidden through its alpha, 0 or 1, so this is the value to check rather
    // than a hidden flag.
    double placesAlpha() const { return picker->placesContainer.lock()->alpha(); }

    std::shared_ptr<services::RecordingLocationManager> location;
    std::shared_ptr<CreateLeagueCoordinator> creation;
    std::shared_ptr<MapSelectionController> picker;
    // One entry for each call of the picker's callback, in order.
    std::vector<std::optional<Place>> received;
};

TEST_F(MapSelectionTest, ShortTextsShowTheNoResultsRowWithoutARequest) {
    open();
    EXPECT_EQ(picker->screenName(), "maps");
    EXPECT_EQ(picker->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(placesAlpha(), 0) << "the list starts hidden";
    ASSERT_TRUE(driver().find<ui::TextField>("MapSelection.search")->becomeFirstResponder());
    settle();
    EXPECT_EQ(placesAlpha(), 1) << "focusing the field shows the list";

    // Two characters stay below the length that starts a lookup; the next test shows that the
    // three of "Rom" are enough.
    search("Ro");
    // The texts appear as their keys here, so the row is recognised by its key.
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"leagues_showcase_filter.places_no_results"});
    auto cell = std::dynamic_pointer_cast<LocationAutocompleteCell>(table()->cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    // The message sits in the table as an ordinary cell, so it must refuse touches and show no
    // selection, or it could be taken for a place.
    EXPECT_FALSE(cell->isUserInteractionEnabled()) << "the no-results row cannot be chosen";
    EXPECT_EQ(cell->selectionStyle, ui::TableViewCellSelectionStyle::none);
    EXPECT_TRUE(sent("/v3_lega/coordinate").empty());
    // Empty and too short are different cases: no rows at all here, one message row above.
    search("");
    EXPECT_EQ(table()->numberOfRows(0), 0) << "an empty field shows no rows";
}

TEST_F(MapSelectionTest, ASearchListsPlacesAndAChosenOneMovesTheMap) {
    // The answer is the same whatever text is sent, so the rows below prove the order of the list,
    // not any filtering by name.
    server.route("/v3_lega/coordinate", Route(200, {}, mapPlacesAnswer(mapRome + "," + mapMilan), "application/json"));
    open();
    ASSERT_TRUE(driver().find<ui::TextField>("MapSelection.search")->becomeFirstResponder());
    search("Rom");
    // The helper waits after each text, so "Rom" and "Roma" both settle and both are sent. Typed
    // without that pause they would not show what one settled text does.
    search("Roma");
    auto lookups = sent("/v3_lega/coordinate");
    ASSERT_EQ(lookups.size(), 2u) << "each settled text searches";
    EXPECT_EQ(lookups[1].method, "POST");
    // Compared as a whole string: another field or other spacing in the body fails here. The empty
    // query below shows that the text travels in the body alone.
    EXPECT_EQ(lookups[1].body, R"({"search":"Roma"})");
    EXPECT_EQ(lookups[1].query, "");
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Roma, RM", "Milano, MI"}));

    // The second row is tapped on purpose; an index that was ignored or off by one would move the
    // map to Rome instead of Milan.
    ASSERT_TRUE(table()->tapRow(ui::IndexPath::forRow(1, 0)));
    settle();
    EXPECT_EQ(placesAlpha(), 0) << "choosing hides the list";
    EXPECT_EQ(driver().find<ui::TextField>("MapSelection.search")->text(), "Milano, MI");
    // A chosen place is shown from a distance of 500, against 1600000 for the opening view of
    // Italy, and the move is animated.
    EXPECT_EQ(map()->camera(), ui::MapCamera::lookingAtCenter({45.46, 9.19}, 500, 0, 0));
    EXPECT_TRUE(map()->lastCameraChangeAnimated());
}

TEST_F(MapSelectionTest, AFailedSearchShowsNoResultsAndTheNextTextSearchesAgain) {
    server.route("/v3_lega/coordinate", Route(500, {}, "", "text/plain"));
    open();
    search("Roma");
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"leagues_showcase_filter.places_no_results"});
    // Replaces the failing answer for the same path, so only the next search can succeed.
    server.route("/v3_lega/coordinate", Route(200, {}, mapPlacesAnswer(mapRome), "application/json"));
    // The trailing space makes this a new text. Two requests in all show that it is looked up and
    // that the earlier failure does not block it.
    search("Roma ");
    EXPECT_EQ(sent("/v3_lega/coordinate").size(), 2u);
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"Roma, RM"});
}

TEST_F(MapSelectionTest, ConfirmingLooksUpTheCentreClosesAndHandsThePlaceOver) {
    // Two places come back for one point; the first in the list is the one handed over, as the
    // check for "Roma" shows.
    server.route("/v3_lega/luogo", Route(200, {}, mapPlacesAnswer(mapRome + "," + mapMilan), "application/json"));
    open();
    // Confirming takes no chosen row, only the centre of the map, so panning is enough to decide
    // which coordinates the lookup sends.
    map()->panTo({41.9, 12.5});
    ASSERT_TRUE(driver().tap("MapSelection.confirm"));
    // Waits for the callback rather than for the request, since the answer has to come back from
    // the server first. The settle after it lets the closing finish before the presented
    // controller is checked.
    pumpUntil([this] { return !received.empty(); });
    settle();
    auto lookups = sent("/v3_lega/luogo");
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].method, "POST");
    EXPECT_EQ(lookups[0].body, R"({"lat":41.9,"lon":12.5})");
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0]);
    EXPECT_EQ(received[0]->city, "Roma");
    EXPECT_EQ(received[0]->nation, "Italia");
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "the picker is closed";
}

TEST_F(MapSelectionTest, AFingerDragsThePlaceUnderThePinTheWheelZoomsAndTheMapIsDrawn) {
    server.route("/v3_lega/luogo", Route(200, {}, mapPlacesAnswer(mapRome), "application/json"));
    open();
    auto shown = map();
    // Rome lies 0.2 degrees of longitude east of this centre on the same latitude, so it is drawn
    // to the right of the pin and the drag is level.
    shown->setCamera(ui::MapCamera::lookingAtCenter({41.9, 12.3}, 100000, 0, 0));
    // Laid out first, because the conversions between coordinates, view points and window points
    // depend on the final bounds.
    window->layoutIfNeeded();
    // Rome, drawn east of the pin, dragged onto it.
    const auto rome = shown->convertToWindow(shown->pointFor({41.9, 12.5}));
    // The pin marks the middle of the map's bounds. Both points are in window coordinates, which
    // the finger and the picture below use too.
    const auto pin = shown->convertToWindow({shown->bounds().midX(), shown->bounds().midY()});
    ASSERT_TRUE(window->bounds().contains(rome)) << "Rome is on the screen";
    ui::TouchInput finger(window);
    // The map follows the finger, so moving Rome's point onto the pin makes Rome the centre:
    // longitude goes from 12.3 to 12.5 and latitude stays at 41.9.
    finger.stroke(rome, pin, {});
    // A small tolerance is left, as the position has been through screen points and back to
    // degrees.
    EXPECT_NEAR(shown->centerCoordinate().latitude, 41.9, 1e-6);
    EXPECT_NEAR(shown->centerCoordinate().longitude, 12.5, 1e-6);

    // The wheel towards the person shows more of the map.
    ASSERT_TRUE(finger.scroll(rome, 80));
    // Scrolling by 80 doubles the distance, from 100000 to 200000.
    EXPECT_DOUBLE_EQ(shown->camera().centerCoordinateDistance, 200000);

    // The pin's head is drawn red over the land.
    const auto picture = ui::renderWindow(*window, window->bounds().size, 1);
    // The picture is rendered at scale 1, so window points serve directly as pixel positions. The
    // head is looked for 30 points above the spot the pin marks.
    const auto head = picture.pixel(static_cast<int>(pin.x), static_cast<int>(pin.y - 30));
    EXPECT_GT(head.red, 0.8);
    EXPECT_LT(head.green, 0.4);
    // Rome, now under the pin, is named beside it in the towns' dark ink.
    int ink = 0;
    // A box of 16 rows by 34 columns that begins 6 pixels right of the pin, which keeps the pin's
    // own stem out of the count.
    for (int y = static_cast<int>(pin.y) - 8; y < static_cast<int>(pin.y) + 8; ++y)
        for (int x = static_cast<int>(pin.x) + 6; x < static_cast<int>(pin.x) + 40; ++x) {
            const auto p = picture.pixel(x, y);
            // All three channels must be low, so the red of the pin and the lighter land do not
            // count as ink.
            if (p.red < 0.35 && p.green < 0.35 && p.blue < 0.35) ++ink;
        }
    // More than 20 of the 544 pixels looked at, which leaves room for differences in how the
    // letters are drawn.
    EXPECT_GT(ink, 20) << "the name \"Roma\" beside the pin";

    ASSERT_TRUE(driver().tap("MapSelection.confirm"));
    pumpUntil([this] { return !received.empty(); });
    settle();
    // Still a single lookup: dragging and zooming ask the server nothing, only confirming does.
    ASSERT_EQ(sent("/v3_lega/luogo").size(), 1u);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0]);
    EXPECT_EQ(received[0]->city, "Roma") << "the place under the pin";
}

TEST_F(MapSelectionTest, WithoutAPlaceTheMapOpensOverItalyAndTheListCoversThePin) {
    server.route("/v3_lega/luogo", Route(200, {}, mapPlacesAnswer(mapRome), "application/json"));
    open();
    EXPECT_EQ(map()->camera(), italy);
    // The list of places, once shown, lies over the pin: drawn after it.
    ASSERT_TRUE(driver().find<ui::TextField>("MapSelection.search")->becomeFirstResponder());
    settle();
    // Subviews are drawn in order, so a later position in this list means lying on top.
    const auto& shown = picker->view()->subviews();
    const auto at = [&](const std::shared_ptr<ui::View>& view) {
        return std::find(shown.begin(), shown.end(), view) - shown.begin();
    };
    EXPECT_LT(at(picker->selectPositionButton.lock()), at(picker->placesContainer.lock()));
    EXPECT_LT(at(picker->selectPositionButton.lock()), at(picker->searchContainerView.lock()));
    // Gives up the focus before confirming, with nothing typed and the map never moved.
    picker->searchTextField.lock()->resignFirstResponder();
    settle();
    // Confirmed untouched, the lookup asks for the map's centre.
    ASSERT_TRUE(driver().tap("MapSelection.confirm"));
    pumpUntil([this] { return !received.empty(); });
    const auto lookups = sent("/v3_lega/luogo");
    ASSERT_EQ(lookups.size(), 1u);
    // The same centre as the `italy` camera above.
    EXPECT_EQ(lookups[0].body, R"({"lat":42.5,"lon":12.5})");
}

TEST_F(MapSelectionTest, OpenSeaHandsNoPlaceAndClosesTheMap) {
    server.route("/v3_lega/luogo", Route(200, {}, mapPlacesAnswer(""), "application/json"));
    open();
    ASSERT_TRUE(driver().tap("MapSelection.confirm"));
    // The callback runs here too, with nullopt. Finding no place is an answer of its own, unlike a
    // failed lookup, where the callback is not called.
    pumpUntil([this] { return !received.empty(); });
    settle();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::nullopt);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(MapSelectionTest, AFailedLookupKeepsThePlaceAndTheMapAndToasts) {
    server.route("/v3_lega/luogo", Route(500, {}, "", "text/plain"));
    open();
    ASSERT_TRUE(driver().tap("MapSelection.confirm"));
    // The callback must stay silent in this case, so the request and the toast are what can be
    // waited for.
    pumpUntil([this] { return sent("/v3_lega/luogo").size() == 1 && !toastText().empty(); });
    settle();
    EXPECT_TRUE(received.empty()) << "the form keeps its place";
    EXPECT_EQ(navigation->presentedViewController(), picker) << "the map stays open";
    EXPECT_NE(toastText(), "");
    // Another try goes through.
    ToastView::hideBanner(false);
    // The old toast is hidden and the route replaced, so the same open picker can be confirmed a
    // second time.
    server.route("/v3_lega/luogo", Route(200, {}, mapPlacesAnswer(mapMilan), "application/json"));
    ASSERT_TRUE(driver().tap("MapSelection.confirm"));
    pumpUntil([this] { return !received.empty(); });
    settle();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0]);
    EXPECT_EQ(received[0]->completeAddress, "Milano, MI");
}

TEST_F(MapSelectionTest, TheCurrentPlaceFillsTheFieldAndPlacesTheCameraAndCloseSendsNothing) {
    Place current;
    current.completeAddress = "Torino, TO";
    current.coordinates = {45.07, 7.69};
    open(current);
    EXPECT_EQ(driver().find<ui::TextField>("MapSelection.search")->text(), "Torino, TO");
    // The same close distance of 500 as for a chosen row, but set without animation, since the map
    // opens there instead of travelling to it.
    EXPECT_EQ(map()->camera(), ui::MapCamera::lookingAtCenter({45.07, 7.69}, 500, 0, 0));
    EXPECT_FALSE(map()->lastCameraChangeAnimated());
    ASSERT_TRUE(driver().tap("MapSelection.close"));
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // Closing must not run the callback at all; an entry of nullopt would tell the form that no
    // place was found.
    EXPECT_TRUE(received.empty());
}

TEST_F(MapSelectionTest, TheLocationButtonAsksOnceShowsOneOverlayAndMovesAtTheFirstLocation) {
    open();
    ASSERT_TRUE(driver().tap("MapSelection.location"));
    // The second tap comes while the prompt is still unanswered, and must add neither a prompt nor
    // an overlay.
    ASSERT_TRUE(driver().tap("MapSelection.location"));
    settle(0.1);
    EXPECT_EQ(location->promptCount(), 1u);
    EXPECT_EQ(overlayCount(), 1) << "one overlay per wait";
    EXPECT_TRUE(map()->showsUserLocation());
    ASSERT_TRUE(location->answerPrompt(LocationAuthorizationStatus::authorizedWhenInUse));
    settle(0.1);
    // The permission alone moves nothing; the wait ends when the map reports its first location.
    ASSERT_TRUE(map()->locateUser({40.85, 14.27}));
    settle();
    EXPECT_EQ(map()->camera(), ui::MapCamera::lookingAtCenter({40.85, 14.27}, 500, 0, 0));
    EXPECT_TRUE(map()->lastCameraChangeAnimated());
    EXPECT_EQ(overlayCount(), 0);
    // Moves the map far from the user, so that a second location followed by mistake would show in
    // the centre.
    map()->panTo({1, 1});
    ASSERT_TRUE(map()->locateUser({40.86, 14.28}));
    settle();
    EXPECT_EQ(map()->centerCoordinate(), (ui::LocationCoordinate2D{1, 1})) << "later locations leave the map alone";

    // A failure to locate ends the wait too.
    ASSERT_TRUE(driver().tap("MapSelection.location"));
    // The permission is already given, so this tap starts a new wait without a prompt to answer.
    settle(0.1);
    EXPECT_EQ(overlayCount(), 1);
    ASSERT_TRUE(map()->failToLocateUser(fnd::Error("kCLErrorDomain", 0)));
    settle();
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(MapSelectionTest, ARefusalHidesTheOverlayAndThenTheButtonShowsTheSettingsAlert) {
    open();
    ASSERT_TRUE(driver().tap("MapSelection.location"));
    settle(0.1);
    EXPECT_EQ(overlayCount(), 1);
    ASSERT_TRUE(location->answerPrompt(LocationAuthorizationStatus::denied));
    settle();
    EXPECT_EQ(overlayCount(), 0) << "the refusal ends the wait";

    // The refusal is now known, so the same button leads to the alert and starts no wait.
    ASSERT_TRUE(driver().tap("MapSelection.location"));
    settle();
    EXPECT_EQ(overlayCount(), 0);
    // Looked up on the picker itself, as the alert is presented over it while the picker stays
    // open.
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(picker->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle, "map.location_not_enabled_title");
    EXPECT_EQ(alert->message, "map.location_not_enabled_message");
    ASSERT_TRUE(alert->tapAction("map.location_not_enabled_go_to_settings"));
    settle();
    EXPECT_EQ(map()->camera(), italy) << "the map did not move";
}

TEST_F(MapSelectionTest, AClosedPickerWhileWaitingLeavesNoOverlay) {
    open();
    ASSERT_TRUE(driver().tap("MapSelection.location"));
    settle(0.1);
    EXPECT_EQ(overlayCount(), 1);
    // The prompt is left unanswered, so closing is the only thing that can end this wait.
    ASSERT_TRUE(driver().tap("MapSelection.close"));
    settle();
    // The fixture's own references are dropped as well, so the overlay is checked with nothing
    // here keeping the picker alive.
    picker.reset();
    creation.reset();
    settle();
    EXPECT_EQ(overlayCount(), 0);
}

// A place whose address takes two lines reads whole in its row, beside its
// pin: the look check finds nothing cut.
TEST_F(MapSelectionTest, ALongAddressReadsWholeOnTwoLines) {
    const std::string reggio = R"({"a":"Reggio Emilia (RE), Emilia-Romagna, Italia","coo":{"lat":44.7,"lon":10.63}})";
    server.route("/v3_lega/coordinate", Route(200, {}, mapPlacesAnswer(reggio), "application/json"));
    open();
    ASSERT_TRUE(driver().find<ui::TextField>("MapSelection.search")->becomeFirstResponder());
    search("Reggio");
    ASSERT_EQ(rowTexts(), std::vector<std::string>{"Reggio Emilia (RE), Emilia-Romagna, Italia"});
    window->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<LocationAutocompleteCell>(table()->cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    auto label = cell->locationLabel.lock();
    const auto frame = label->frame();
    // At a width of 1e6 the text cannot wrap, which gives the height of one line. One line at the
    // real width would make the ratio 1 and two lines about 2, so 1.5 separates them.
    EXPECT_GT(label->textSizeFitting(frame.width()).height, label->textSizeFitting(1e6).height * 1.5) << "it takes two lines";
    // Half a point is allowed for rounding in the layout.
    EXPECT_GE(frame.height() + 0.5, label->textSizeFitting(frame.width()).height) << "and has the room for them";
    EXPECT_GE(frame.minY(), 0);
    EXPECT_LE(frame.maxY(), cell->contentView()->bounds().height());
    // The check covers the whole window, but only cut text inside this kind of cell fails the
    // test; other findings are passed over.
    for (const auto& fault : ui::checkLooks(*window))
        EXPECT_FALSE(fault.kind == "cut-text" && fault.view.find("LocationAutocompleteCell") != std::string::npos)
            << fault.kind << " " << fault.view << " " << fault.detail;
}

} // namespace
} // namespace drovo::test
