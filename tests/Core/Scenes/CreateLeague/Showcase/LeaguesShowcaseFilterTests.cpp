// The filter form as a person uses it over the public-league list: the pick
// lists, the age range, the first matchday and the place search change the
// working copy; Done and Reset close the form and the list asks page 1 with
// the filter handed back.
#include <gtest/gtest.h>

#include <set>

#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/ShowcaseTestSupport.hpp"
#include "Core/View/Components/Forms/CustomSingleSlider.hpp"
#include "Core/ViewControllers/MainSearchController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/LocalizedTexts.hpp"

namespace drovo::test {
namespace {

// One place as the search endpoint returns it. The "a" text is what the result row and the search
// field show, "c" becomes the city, and the coordinates are the only part that reaches the list's
// request.
const std::string filterMilan =
    R"({"a":"Milano, MI","c":"Milano","p":"MI","r":"Lombardia","naz":"Italia","coo":{"lat":45.46,"lon":9.19}})";

// The fixture starts with the list already open and its first page asked. A test then repeats one
// cycle: openFilter, change the form, close, and compare lastBody with the expected request. The
// order of keys in those bodies matters, because they are compared as whole strings.
class ShowcaseFilterTest : public ShowcaseScreenTest {
protected:
    void SetUp() override {
        ShowcaseScreenTest::SetUp();
        // The list asks for its first page as it opens, so the answer has to be routed first. An
        // empty page is enough, since only the requests are examined.
        answerPages(showcasePage(1, 1, {}));
        ASSERT_TRUE(openList());
    }
    void TearDown() override {
        form.reset();
        ShowcaseScreenTest::TearDown();
    }
    void openFilter() {
        ASSERT_TRUE(driver().tap("LeaguesShowcaseList.filter"));
        settle();
        // The form has its own navigation controller, presented over the list, so the stack is
        // found first and the form is taken from its top.
        auto stack = std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController());
        ASSERT_TRUE(stack);
        form = std::dynamic_pointer_cast<LeaguesShowcaseFilterController>(stack->topViewController());
        ASSERT_TRUE(form);
    }
    // Done or reset, and the list's next page.
    void close(const std::string& button) {
        // The count is taken before the tap, as the list may ask for its page as soon as the form
        // closes. Waiting for one more and then demanding exactly one more also catches a request
        // sent twice. The form is released at the end, so a test must call openFilter again before
        // it touches the form.
        const auto before = pages().size();
        ASSERT_TRUE(driver().tap(button));
        settle();
        EXPECT_FALSE(navigation->presentedViewController()) << "only the form closes";
        EXPECT_TRUE(list());
        waitForPages(before + 1);
        ASSERT_EQ(pages().size(), before + 1);
        form.reset();
    }
    // At least one page must have been asked, because back() on an empty list is undefined.
    std::string lastBody() const { return pages().back().body; }
    void tap(const std::weak_ptr<ui::CollectionView>& list, int item) {
        ASSERT_TRUE(list.lock()->tapItem(ui::IndexPath::forItem(item, 0)));
        settle(0.1);
    }
    // The selected flags of a pick list, row by row.
    static std::vector<bool> chosen(const std::weak_ptr<ui::CollectionView>& weak) {
        std::vector<bool> out;
        auto list = weak.lock();
        for (int item = 0; item < list->numberOfItems(0); ++item) {
            auto cell = std::dynamic_pointer_cast<OnboardingFormPickCell>(list->cellForItem(ui::IndexPath::forItem(item, 0)));
            // A cell that is missing or of another type counts as not chosen, so the result keeps
            // one flag per item and its positions match the rows.
            out.push_back(cell && cell->hasBeenSelected);
        }
        return out;
    }
    std::vector<std::string> placeRows() const {
        std::vector<std::string> out;
        auto table = form->locationsTableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<LocationAutocompleteCell>(table->cellForRow({0, row}));
            auto label = cell ? cell->locationLabel.lock() : nullptr;
            // A row without a readable place text becomes "?" and is not skipped, so the size of
            // the result is still the number of rows shown.
            out.push_back(label && label->text() ? *label->text() : "?");
        }
        return out;
    }
    void typePlace(const std::string& text) {
        ASSERT_TRUE(driver().type("LeaguesShowcaseFilter.searchField", text));
        // The condition is never true, so the pump runs for its full 0.3: this is time for a
        // delayed search to start, not a wait for a result. Text is added to what the field holds,
        // so "Mi", "l" and "a" typed in turn make "Mila".
        pumpUntil([] { return false; }, 0.3);
        settle(0.1);
    }

    // A tap into the place field, then its return key.
    void pressReturnInField() {
        // The field takes the focus first, because the return key acts on the field being edited.
        ASSERT_TRUE(form->searchTextField.lock()->becomeFirstResponder());
        ASSERT_TRUE(driver().pressReturn("LeaguesShowcaseFilter.searchField"));
    }

    std::shared_ptr<LeaguesShowcaseFilterController> form;
};

TEST_F(ShowcaseFilterTest, TheDefaultFilterShowsNothingChosenAndDoneAsksTheSameBody) {
    openFilter();
    EXPECT_EQ(form->navigationItem().title, form->viewModel->title());
    for (const auto& list :
         {form->gameTypeCollectionView, form->participantsCollectionView, form->playerAvailabilityCollectionView,
          form->rankingSourceCollectionView, form->marketsCollectionView})
        for (bool selected : chosen(list)) EXPECT_FALSE(selected);
    EXPECT_EQ(chosen(form->participantsCollectionView).size(), 5u);
    EXPECT_EQ(chosen(form->marketsCollectionView).size(), 5u);
    // A matchday of 0 means no choice: the label shows "-" and the request leaves the key out.
    EXPECT_EQ(form->startingDaySlider.lock()->value(), 0);
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.startingDay"), "-");
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.minAge"), "16");
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.maxAge"), "99");
    EXPECT_TRUE(form->locationsTableView.lock()->isHidden());
    // The keyboard frame is 344 high, and exactly this height must become the bottom inset; hiding
    // the keyboard takes it back to 0.
    form->keyboardWillShow({0, 500, 390, 344}, 0.25);
    settle(0.3);
    EXPECT_EQ(form->scrollView.lock()->contentInset.bottom, 344) << "the form scrolls above the keyboard";
    form->keyboardWillHide(0.25);
    settle(0.3);
    EXPECT_EQ(form->scrollView.lock()->contentInset.bottom, 0);
    close("LeaguesShowcaseFilter.done");
    // Choices not made are left out of the body altogether. The age range is the exception: it is
    // sent even at its default of 16 to 99.
    EXPECT_EQ(lastBody(), R"({"eta":[16,99]})");
    EXPECT_EQ(queryOf(pages().back())["page"], "1");
}

// On a phone the five-chip rows do not fit one line once each chip holds its
// text with room inside its border: the chips wrap (the market kinds, the
// longest texts, two to a line), every one inside the screen's margins and
// whole, its text clear of its border, the list as tall as its lines so
// nothing under it is covered; the wrapped chip reads and a tap chooses it.
// So do the three grade sources ("Voti redazione" would touch its border
// three to a line); the two game types keep one line.
TEST_F(ShowcaseFilterTest, ARowTooWideForTheScreenWrapsSoEveryChipShowsWhole) {
    // The real Italian texts are loaded before the form opens, because the wrapping depends on
    // their widths; bare keys would break the lines elsewhere.
    ItalianTexts texts;
    ASSERT_TRUE(texts.loaded());
    openFilter();
    struct Case {
        std::weak_ptr<ui::CollectionView> list;
        std::size_t lines;
    };
    for (const auto& c : {Case{form->participantsCollectionView, 2}, Case{form->marketsCollectionView, 3},
                          Case{form->gameTypeCollectionView, 1}, Case{form->rankingSourceCollectionView, 2}}) {
        auto row = c.list.lock();
        ASSERT_TRUE(row);
        // The layout is forced before a frame is read, or the positions could still be those from
        // before the wrap.
        form->view()->layoutIfNeeded();
        const int count = row->numberOfItems(0);
        const double width = row->frame().width();
        double lowest = 0, firstTop = 0;
        std::set<double> lines;
        for (int item = 0; item < count; ++item) {
            auto chip = row->layoutAttributesForItem(ui::IndexPath::forItem(item, 0));
            ASSERT_TRUE(chip) << item;
            // The margin is 16 on both sides, and the 1e-6 only absorbs floating-point rounding.
            EXPECT_GE(chip->frame.minX(), 16 - 1e-6) << "chip " << item;
            EXPECT_LE(chip->frame.maxX(), width - 16 + 1e-6) << "chip " << item << " of " << count << " cut at the edge";
            EXPECT_GE(chip->frame.width(), 60 - 1e-6);
            auto cell = std::dynamic_pointer_cast<OnboardingFormPickCell>(row->cellForItem(ui::IndexPath::forItem(item, 0)));
            ASSERT_TRUE(cell && cell->label && cell->label->text()) << item;
            // The text is measured in the cell's own font and needs 12 free on each side, so a
            // text 50 wide calls for a chip of at least 74.
            const double text = ui::GraphicsContext::measureText(*cell->label->text(), OnboardingFormPickCell::font()).width;
            EXPECT_LE(text + 2 * 12, chip->frame.width() + 1e-6) << "\"" << *cell->label->text() << "\" runs into its border";
            // Chips on one line share their top edge, so the number of different tops is the
            // number of lines.
            lines.insert(chip->frame.minY());
            lowest = std::max(lowest, chip->frame.maxY());
            if (item == 0) firstTop = chip->frame.minY();
        }
        EXPECT_DOUBLE_EQ(firstTop, 0);
        EXPECT_EQ(lines.size(), c.lines) << count << " chips";
        // Any lower and the last line would be cut off or cover what follows; any taller and a gap
        // would open under the chips.
        EXPECT_NEAR(row->frame().height(), lowest, 1e-6) << "the list as tall as its lines";
        // A zero offset shows that the chips fit by wrapping and that the row has not been
        // scrolled sideways.
        EXPECT_DOUBLE_EQ(row->contentOffset().x, 0);
        auto cell = std::dynamic_pointer_cast<OnboardingFormPickCell>(row->cellForItem(ui::IndexPath::forItem(count - 1, 0)));
        ASSERT_TRUE(cell && cell->label && cell->label->text());
        EXPECT_FALSE(cell->label->text()->empty());
        // The last chip sits on the last line, so choosing it proves that a wrapped line also
        // receives taps.
        tap(c.list, count - 1);
        EXPECT_TRUE(chosen(c.list).back());
    }
}

TEST_F(ShowcaseFilterTest, ChoicesGoIntoTheBodyInCaseOrder) {
    openFilter();
    tap(form->gameTypeCollectionView, 0);
    // The game type holds one choice at most: the same chip tapped twice clears it, and tapping
    // the other one moves the choice.
    tap(form->gameTypeCollectionView, 0);
    EXPECT_EQ(chosen(form->gameTypeCollectionView), (std::vector<bool>{false, false})) << "a second tap clears";
    tap(form->gameTypeCollectionView, 0);
    tap(form->gameTypeCollectionView, 1);
    EXPECT_EQ(chosen(form->gameTypeCollectionView), (std::vector<bool>{false, true}));
    // The bands are tapped from last to first, and band 2 is then removed and added again. The
    // body must still list them from [0,8] to [12,1000], so the order comes from the bands
    // themselves and not from the taps.
    for (int band = 4; band >= 0; --band) tap(form->participantsCollectionView, band);
    tap(form->participantsCollectionView, 2);
    tap(form->participantsCollectionView, 2);
    EXPECT_EQ(chosen(form->participantsCollectionView), (std::vector<bool>(5, true)));
    tap(form->playerAvailabilityCollectionView, 0);
    // Here too the taps go backwards, 4 before 3, and the body has 6 before 7.
    tap(form->marketsCollectionView, 4);
    tap(form->marketsCollectionView, 3);
    tap(form->rankingSourceCollectionView, 2);
    EXPECT_EQ(form->startingDaySlider.lock()->maximumValue, static_cast<double>(seasonMatchDays()));
    // 1.7 tells cutting from rounding: the form keeps 1, where rounding would give 2.
    ASSERT_TRUE(form->startingDaySlider.lock()->slide(1.7));
    settle(0.1);
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.startingDay"), "1") << "the whole part";
    close("LeaguesShowcaseFilter.done");
    // The body carries codes and not row numbers: game type row 1 is sent as 2, grade source row 2
    // as 3, and equal-players row 0 as 0. That last 0 is a real choice and must not be mistaken
    // for "nothing chosen".
    EXPECT_EQ(lastBody(), R"({"tipoMercato":[6,7],"numeroPartecipanti":[[0,8],[8,8],[9,10],[11,12],[12,1000]],)"
                          R"("eta":[16,99],"giornata":1,"tipoGioco":2,"calciatoriUguali":0,"fonteVoti":[3]})");

    // Reopened on the applied filter; then the equal-players choice is cleared and the matchday slid back to 0.
    openFilter();
    // This is a new form, so its flags and slider can only come from the filter that the list kept
    // after Done.
    EXPECT_EQ(chosen(form->playerAvailabilityCollectionView), (std::vector<bool>{true, false}));
    EXPECT_EQ(form->startingDaySlider.lock()->value(), 1);
    // Tapping the chosen chip clears it, and the matchday goes back to 0. Both keys must then
    // disappear from the body, not be sent with an empty or zero value.
    tap(form->playerAvailabilityCollectionView, 0);
    ASSERT_TRUE(form->startingDaySlider.lock()->slide(0));
    settle(0.1);
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.startingDay"), "-");
    close("LeaguesShowcaseFilter.done");
    EXPECT_EQ(lastBody().find("calciatoriUguali"), std::string::npos) << lastBody();
    EXPECT_EQ(lastBody().find("giornata"), std::string::npos);
}

TEST_F(ShowcaseFilterTest, ReopeningKeepsTheChosenAgesAndResetRestoresTheDefaultWithTheSearchText) {
    list()->searchController->searchBar()->type("abc");
    // Advancing the test clock lets the delayed search run without a real wait. It produces the
    // second page request; the first came from opening the list.
    dispatch::TestMode::advance(0.25);
    waitForPages(2);
    // The one search text is sent twice, as name and as description.
    EXPECT_EQ(lastBody(), R"({"nome":"abc","descrizione":"abc","eta":[16,99]})");

    openFilter();
    auto ages = form->ageRangeSlider.lock();
    // The handles stop between whole years. 20.8 must give 20, which rounding would turn into 21,
    // and 40.2 gives 40.
    ASSERT_TRUE(ages->drag(ui::RangeSliderHandle::lower, 20.8));
    ASSERT_TRUE(ages->drag(ui::RangeSliderHandle::upper, 40.2));
    settle(0.1);
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.minAge"), "20");
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.maxAge"), "40");
    close("LeaguesShowcaseFilter.done");
    EXPECT_EQ(lastBody(), R"({"nome":"abc","descrizione":"abc","eta":[20,40]})") << "the form carries the search text";

    openFilter();
    // The handles return to 20 and 40, not to 20.8 and 40.2: the whole numbers are what the filter
    // stores.
    EXPECT_EQ(form->ageRangeSlider.lock()->selectedMinValue(), 20) << "the handles show the applied range";
    EXPECT_EQ(form->ageRangeSlider.lock()->selectedMaxValue(), 40);
    EXPECT_EQ(driver().text("LeaguesShowcaseFilter.minAge"), "20");
    // A choice is made just before the reset to show that it is thrown away with the rest: the
    // body has neither a game type nor the search text "abc".
    tap(form->gameTypeCollectionView, 0);
    close("LeaguesShowcaseFilter.reset");
    EXPECT_EQ(lastBody(), R"({"eta":[16,99]})");
    // The list's own filter is checked too, so a later page request starts from the default as
    // well.
    EXPECT_EQ(list()->viewModel->filterRelay().value(), LeaguesShowcaseFilterDataModel{});
}

TEST_F(ShowcaseFilterTest, APickedPlaceSendsOnlyItsCentreAndAFailedSearchLetsTheNextOneWork) {
    openFilter();
    // Focus alone, before any letter is typed, puts the table of places in place of the form's
    // other choices.
    ASSERT_TRUE(form->searchTextField.lock()->becomeFirstResponder());
    settle(0.1);
    EXPECT_FALSE(form->locationsTableView.lock()->isHidden());
    EXPECT_TRUE(form->gameView.lock()->isHidden());

    // Two letters are too few for a search: the table shows its single no-results row and no
    // request leaves.
    typePlace("Mi");
    EXPECT_EQ(placeRows().size(), 1u) << "the no-results row";
    EXPECT_TRUE(sent("/v3_lega/coordinate").empty());

    server.route("/v3_lega/coordinate", Route(500, {}, "", "text/plain"));
    // The third letter makes "Mil" and starts the search that is set to fail.
    typePlace("l");
    pumpUntil([this] { return !sent("/v3_lega/coordinate").empty(); }, 5);
    // The first wait ends as soon as the request is recorded; this one leaves time for its failure
    // to come back and be shown.
    pumpUntil([] { return false; }, 0.3);
    settle(0.1);
    EXPECT_FALSE(toastText().empty()) << "the failure is told";
    ToastView::hideBanner(false);

    server.route("/v3_lega/coordinate",
                 Route(200, {}, R"({"success":true,"update":true,"data":[)" + filterMilan + "]}", "application/json"));
    typePlace("a");
    // The wait may also end by running out of time, so the assertion below gives the verdict.
    pumpUntil([this] { return placeRows() == std::vector<std::string>{"Milano, MI"}; }, 5);
    ASSERT_EQ(placeRows(), (std::vector<std::string>{"Milano, MI"})) << "a later search works";
    auto searches = sent("/v3_lega/coordinate");
    // The failed "Mil" and the successful "Mila" are the only two searches, so the failure is not
    // repeated by itself and does not block the next text.
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[1].body, R"({"search":"Mila"})");

    ASSERT_TRUE(form->locationsTableView.lock()->tapRow({0, 0}));
    settle(0.1);
    // Picking a row does three things at once: it writes the address into the field, gives up the
    // focus and closes the table.
    EXPECT_EQ(form->searchTextField.lock()->text(), "Milano, MI");
    EXPECT_FALSE(form->searchTextField.lock()->isFirstResponder());
    EXPECT_TRUE(form->locationsTableView.lock()->isHidden());
    close("LeaguesShowcaseFilter.done");
    // Only the coordinates are sent, under "centroide"; the address, city and region stay in the
    // form.
    EXPECT_EQ(lastBody(), R"({"centroide":{"lat":45.46,"lon":9.19},"eta":[16,99]})");
}

TEST_F(ShowcaseFilterTest, ReturnWithAnEmptyFieldDropsThePlaceAndOtherwiseRestoresItsAddress) {
    server.route("/v3_lega/coordinate",
                 Route(200, {}, R"({"success":true,"update":true,"data":[)" + filterMilan + "]}", "application/json"));
    openFilter();
    pressReturnInField(); // nothing picked yet: nothing happens
    EXPECT_FALSE(form->viewModel->dataModel().selectedPlace.has_value());
    typePlace("Mil");
    pumpUntil([this] { return placeRows() == std::vector<std::string>{"Milano, MI"}; }, 5);
    ASSERT_TRUE(form->locationsTableView.lock()->tapRow({0, 0}));
    settle(0.1);
    // Reading through the optional needs a picked place, which the row tap above has just set.
    ASSERT_EQ(form->viewModel->dataModel().selectedPlace->city, "Milano");

    // The letter is added to the address in the field, but editing alone does not give up the
    // chosen place. Return then writes its address back.
    typePlace("x");
    pressReturnInField();
    settle(0.1);
    EXPECT_EQ(form->searchTextField.lock()->text(), "Milano, MI") << "back to the chosen place";
    EXPECT_TRUE(form->viewModel->dataModel().selectedPlace.has_value());
    // The count is taken only now, so a search caused by the typed "x" is not blamed on the
    // clearing below.
    const auto searches = sent("/v3_lega/coordinate").size();

    form->searchTextField.lock()->clear();
    settle(0.1);
    // The check follows the return key, which is where an empty field is taken to mean that no
    // place is wanted.
    pressReturnInField();
    settle(0.1);
    EXPECT_FALSE(form->viewModel->dataModel().selectedPlace.has_value()) << "an empty field drops the place";
    EXPECT_EQ(sent("/v3_lega/coordinate").size(), searches) << "an empty text searches nothing";
    close("LeaguesShowcaseFilter.done");
    // With the place dropped, "centroide" is gone and the body is the default one again.
    EXPECT_EQ(lastBody(), R"({"eta":[16,99]})");
}

} // namespace
} // namespace drovo::test
