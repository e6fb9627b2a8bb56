// The videos tab driven headlessly: stored categories in a real database
// file, the feed from a loopback server, the screen's bar, rows and taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoCells.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoFeedService.hpp"
#include "Core/Scenes/Sponsors/Videos/VideosViewModel.hpp"
#include "Core/Scenes/Sponsors/VideosController.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "SponsorsTestSupport.hpp"
#include "support/VideoCategoryJson.hpp"

namespace drovo::test {
namespace {

// Each pair is a video's id and its duration text: {10, "1:30"} becomes a record titled "Video 10"
// lasting 1:30. The date and the picture address are the same for every video, so rows differ only
// by id, title and duration. The duration goes in unescaped and must hold no quote or backslash.
std::string videosFeedJson(const std::vector<std::pair<std::int64_t, std::string>>& videos) {
    std::string list = "[";
    // The comma goes before each record but the first, so an empty list still gives a valid
    // "data":[].
    for (std::size_t i = 0; i < videos.size(); ++i)
        list += (i ? "," : "") + std::string("{\"id\":") + std::to_string(videos[i].first) + ",\"t\":\"Video " +
                std::to_string(videos[i].first) + "\",\"du\":\"" + videos[i].second +
                "\",\"d\":1700000000000,\"imd\":\"https://img.example/v.jpg\",\"h3\":\"https://p.example/h3\"}";
    return R"({"success":true,"update":true,"data":)" + list + "]}";
}

// Parts worth zero are left out, so "2:00" speaks only of minutes and "0:00" gives an empty text
// without even the leading "Durata". One is spoken as a word, "un minuto" or "un secondo", larger
// numbers as digits.
TEST(VideosSpokenDuration, MinutesAndSecondsInWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"1:30", "Durata, un minuto e 30 secondi"},
        {"0:45", "Durata, 45 secondi"},
        {"2:00", "Durata, 2 minuti"},
        {"0:00", ""},
        {"1:02:03", "Durata, un minuto e 2 secondi e 3 secondi"},
        {"1:05", "Durata, un minuto e 5 secondi"},
        {"0:01", "Durata, un secondo"},
        {"3:00", "Durata, 3 minuti"},
        {"", ""},
        {"x:7", "Durata, 7 minuti"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the streamed text names the case
    // that failed.
    for (const auto& [text, spoken] : cases) EXPECT_EQ(spokenDuration(text), spoken) << text;
}

// One record goes through decode, encode and decode again. Then records with a single deviation
// each show which keys may be missing and that a wrong type is refused.
TEST(VideosCategoryRecord, EveryKeyButTheBannersIsRequired) {
    auto full = decodeRecord<VideoCategoryObject>(
        std::string_view(videoCategoryJson(4, "Gol", true, "https://img.example/b.gif", "https://sponsor.example")));
    ASSERT_TRUE(full.isSuccess()) << full.error().localizedDescription();
    EXPECT_EQ(full.value()->title(), "Gol");
    EXPECT_EQ(full.value()->monoIconColorLight(), "#FF0000");
    EXPECT_EQ(full.value()->watchColorDark(), "#555555");
    EXPECT_EQ(full.value()->imageURI(), "https://sponsor.example");
    // The second decode reads what the encoder wrote, so the two must agree on key names and
    // types.
    auto again = decodeRecord<VideoCategoryObject>(std::string_view(encodeRecord(*full.value()).value()));
    ASSERT_TRUE(again.isSuccess());
    EXPECT_EQ(again.value()->imageURL(), "https://img.example/b.gif");

    // With no banner arguments the record still decodes, and its image address is simply absent.
    auto bare = decodeRecord<VideoCategoryObject>(std::string_view(videoCategoryJson(5)));
    ASSERT_TRUE(bare.isSuccess());
    EXPECT_FALSE(bare.value()->imageURL());
    std::string withoutVisible = videoCategoryJson(6);
    // The 16 characters are the comma, the quoted key, the colon and "true". Taking the comma
    // along leaves valid JSON, so the failure comes from the missing key and not from broken
    // syntax.
    withoutVisible.replace(withoutVisible.find(",\"visibile\":true"), 16, "");
    EXPECT_TRUE(decodeRecord<VideoCategoryObject>(std::string_view(withoutVisible)).isFailure());
    std::string wrongType = videoCategoryJson(7);
    // A string where a boolean belongs fails the record instead of being converted.
    wrongType.replace(wrongType.find("\"visibile\":true"), 15, "\"visibile\":\"yes\"");
    EXPECT_TRUE(decodeRecord<VideoCategoryObject>(std::string_view(wrongType)).isFailure());
}

// Shared ground for the tab's tests: addresses that point at the loopback server, a fixed time
// zone and ready feeds for a few categories. Stored categories are left to each test, because the
// number of visible ones changes the layout.
class VideosTab : public SponsorTest {
protected:
    // The base set-up comes first and the rest builds on it. Row dates are formatted in local
    // time, so the zone is fixed to keep the expected texts the same on every machine.
    void SetUp() override {
        SponsorTest::SetUp();
        registerUIKitResources();
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        // The feed address is a template with the category id in two places, so category 3 asks
        // for /feed/3/list-3.json.
        applyServerConfiguration({{"host", server.url("/")},
                                  {"video_sky", server.url("/feed/{id}/list-{id}.json")},
                                  {"sky_video_ios", "https://player.example/video"}});
        // Category 1 gets videos 10 and 11, category 3 gets 30 and 31, category 5 gets 50 and 51.
        // The second of each pair lasts "0:00", the case with no spoken duration.
        for (int id : {1, 3, 5}) serveFeed(id, {{id * 10, "1:30"}, {id * 10 + 1, "0:00"}});
    }
    // The zone is set through a static call and outlives the fixture, so it is put back here
    // before the next test runs.
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        SponsorTest::TearDown();
    }
    // May be called again within a test to change what the server answers for that category from
    // then on.
    void serveFeed(int id, const std::vector<std::pair<std::int64_t, std::string>>& videos) {
        const std::string path = "/feed/" + std::to_string(id) + "/list-" + std::to_string(id) + ".json";
        server.route(path, Route(200, {}, videosFeedJson(videos), "application/json"));
    }
    // Decodes the records as one array and adds them in a single write. The tests call it before
    // they make the screen or its view model. An ASSERT that fails here leaves only this helper,
    // and the calling test goes on.
    static void storeCategories(const std::vector<std::string>& records) {
        std::string list = "[";
        for (std::size_t i = 0; i < records.size(); ++i) list += (i ? "," : "") + records[i];
        const std::string text = list + "]";
        auto decoded = decodeRecords<VideoCategoryObject>(std::string_view(text));
        ASSERT_TRUE(decoded.isSuccess());
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm->write([&] { (void)realm->add(decoded.value()); }).isSuccess());
    }
    // Counts the requests received so far whose path is exactly this category's feed. Each
    // comparison adds 0 or 1.
    std::size_t feedRequests(int id) const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            n += r.path == "/feed/" + std::to_string(id) + "/list-" + std::to_string(id) + ".json";
        return n;
    }
    // The latest rows once they have come.
    static std::vector<VideoListSection> latestRows(VideosViewModel& model, std::vector<VideoListSection>& sink,
                                                    rx::DisposeBag& bag) {
        // The sink is overwritten by each later emission for as long as the bag lives, so callers
        // poll the sink and ignore the returned copy. The sink is captured by reference and has to
        // outlive the bag: declare it first, so that it is destroyed last.
        model.data().subscribe([&sink](const std::vector<VideoListSection>& s) { sink = s; }).disposed(bag);
        return sink;
    }
    std::vector<std::string> categoryEvents() const {
        std::vector<std::string> names;
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        for (const auto& e : analytics->events())
            if (e.name.rfind("screen_video_", 0) == 0) names.push_back(e.name);
        return names;
    }
};

// Nothing is stored and the view is never loaded, so making the controller is enough to send the
// first request.
TEST_F(VideosTab, TheFeedOfCategoryOneIsAskedWhenTheScreenIsMadeAndBothPlaceholdersAreFilled) {
    auto screen = std::make_shared<VideosController>();
    EXPECT_TRUE(pumpUntil([&] { return feedRequests(1) == 1; }));
    EXPECT_EQ(screen->screenName(), "dashboard_video");

    // A service on its own shows the address being built: 42 replaces both placeholders.
    VideoFeedService service;
    service.categoryId = 42;
    EXPECT_EQ(service.url(), server.url("/feed/42/list-42.json"));
}

// Two categories are stored but the second is not visible, which leaves one and therefore nothing
// to choose between. The bar then collapses: height 0, table moved up, container hidden.
TEST_F(VideosTab, OneVisibleCategoryHidesTheBarAndTheFirstRowGetsItsMargin) {
    storeCategories({videoCategoryJson(1, "Gol"), videoCategoryJson(2, "Hidden", false)});
    auto screen = std::make_shared<VideosController>();
    // Loads the view without a window, since the outlets locked below belong to it.
    screen->loadViewIfNeeded();
    std::vector<VideoListSection> rows;
    rx::DisposeBag bag;
    latestRows(*screen->viewModel, rows, bag);
    // Waits for items and not just for a section, because a "Videos" section can also arrive
    // empty.
    ASSERT_TRUE(pumpUntil([&] { return !rows.empty() && !rows.back().items.empty(); }));
    EXPECT_EQ(screen->collectionContainerHeightConstraint.lock()->constant(), 0);
    EXPECT_EQ(screen->tableViewTopContraint.lock()->constant(), 0);
    EXPECT_TRUE(screen->collectionViewContainer.lock()->isHidden());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].model, "Videos");
    ASSERT_EQ(rows[0].items.size(), 2u);
    const auto& first = rows[0].items[0].videoViewModel;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->imageTopMargin, 16);
    EXPECT_EQ(first->dateText, "14/11/23 - 23:13") << "1700000000000 ms in Rome";
    EXPECT_EQ(first->accesibilityLabel, "Video 10, Durata, un minuto e 30 secondi, 14/11/23 - 23:13");
    // Video 11 lasts "0:00", whose spoken form is empty, so the label keeps both separators with
    // nothing between them.
    EXPECT_EQ(rows[0].items[1].videoViewModel->accesibilityLabel, "Video 11, , 14/11/23 - 23:13");
}

// The counterpart of the single category case: with two visible categories the first row's margin
// is 0 instead of 16, while the rows after it keep 16. The test selects nothing itself, so
// category 1 is the one selected from the start.
TEST_F(VideosTab, WithTheBarShownTheFirstRowIsFlushAndChipsShowTheSelection) {
    storeCategories({videoCategoryJson(1, "Gol"), videoCategoryJson(3, "Gol e Highlights")});
    VideosViewModel model(std::make_shared<VideoFeedService>());
    std::vector<VideoListSection> rows;
    std::vector<VideosCategoryCellViewModel> chips;
    rx::DisposeBag bag;
    latestRows(model, rows, bag);
    model.categories().subscribe([&](const std::vector<VideosCategoryCellViewModel>& c) { chips = c; }).disposed(bag);
    ASSERT_TRUE(pumpUntil([&] { return !rows.empty(); }));
    EXPECT_EQ(rows[0].items[0].videoViewModel->imageTopMargin, 0);
    EXPECT_EQ(rows[0].items[1].videoViewModel->imageTopMargin, 16);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].backgroundColor, ui::Color::hex(0x0000FF)) << "the selected chip takes its watch colour";
    EXPECT_EQ(chips[0].descriptionColor, ui::Color::hex(0xFF0000));
    EXPECT_EQ(chips[1].descriptionColor, ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
}

// The event name comes from the category's title, in lower case and with underscores for spaces:
// "Gol e Highlights" ends in gol_e_highlights.
TEST_F(VideosTab, GoingToThreeAndBackToOneLogsTwoEventsAndTheStartNone) {
    storeCategories({videoCategoryJson(1, "Gol"), videoCategoryJson(3, "Gol e Highlights")});
    VideosViewModel model(std::make_shared<VideoFeedService>());
    // Waiting for the first feed request shows that the start has really happened before the
    // events are found empty.
    ASSERT_TRUE(pumpUntil([&] { return feedRequests(1) == 1; }));
    EXPECT_TRUE(categoryEvents().empty());
    model.selectedCategoryId().accept(3);
    model.selectedCategoryId().accept(3); // the chip already selected changes nothing
    model.selectedCategoryId().accept(1);
    // Read straight after the selections without pumping, so the events must be logged as part of
    // the change itself.
    EXPECT_EQ(categoryEvents(), (std::vector<std::string>{"screen_video_gol_e_highlights", "screen_video_gol"}));
    // Feed 3 is asked once although 3 was accepted twice. Feed 1 is asked a second time on the way
    // back, so returning to a category loads it again.
    EXPECT_TRUE(pumpUntil([&] { return feedRequests(3) == 1 && feedRequests(1) == 2; }));
}

// The banner forms a section of its own ahead of the videos, so the list has two sections here and
// one after the switch to category 3.
TEST_F(VideosTab, ACategoryWithAnImageHeadsTheListWithOneBannerThatOpensItsAddressOutside) {
    storeCategories({videoCategoryJson(1, "Gol", true, "https://img.example/banner.gif", "https://sponsor.example/landing"),
                     videoCategoryJson(3, "Other")});
    VideosViewModel model(std::make_shared<VideoFeedService>());
    std::vector<VideoListSection> rows;
    rx::DisposeBag bag;
    latestRows(model, rows, bag);
    ASSERT_TRUE(pumpUntil([&] { return !rows.empty(); }));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].model, "adv");
    ASSERT_EQ(rows[0].items.size(), 1u);
    ASSERT_TRUE(rows[0].items[0].advViewModel);
    // A banner row is identified by its image address, where a video row uses its id.
    EXPECT_EQ(rows[0].items[0].identity(), "https://img.example/banner.gif");

    // The application object is shared and may already hold opened addresses, so only the increase
    // counts.
    const auto opened = ui::Application::shared().openedURLs().size();
    // Feeds the view model what a tapped row would send, without needing a table.
    model.selectedElement().accept(rows[0].items[0]);
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), "https://sponsor.example/landing");

    // Another category without an image: no banner.
    model.selectedCategoryId().accept(3);
    // The old rows had two sections, so a size of one can only come from the new category.
    ASSERT_TRUE(pumpUntil([&] { return rows.size() == 1u; }));
    EXPECT_EQ(rows[0].model, "Videos");
}

// The whole path on a real screen in a window: row tap, modal page, close control, back to the
// list.
TEST_F(VideosTab, ATappedVideoOpensItsPlayerPageWhichItsOwnCloseControlDismisses) {
    storeCategories({videoCategoryJson(1, "Gol")});
    auto window = std::make_shared<ui::Window>();
    auto screen = std::make_shared<VideosController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    // Queued work is drained on each turn. The section count is checked first, so the row count is
    // never asked of a section that isn't there yet.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return table->numberOfSections() > 0 && table->numberOfRows(0) == 2;
    }));
    ASSERT_TRUE(table->tapRow({0, 0}));
    // Moves the test clock so that the presentation can finish before its result is read. The
    // dismissal below needs the same.
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(screen->presentedViewController());
    ASSERT_TRUE(modal) << "the page comes in the kit's modal stack";
    auto page = std::dynamic_pointer_cast<WebViewController>(modal->topViewController());
    ASSERT_TRUE(page);
    auto close = page->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(close) << "the page has its close control";
    EXPECT_TRUE(close->tap());
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController()) << "closed, back on the videos";
    window->setRootViewController(nullptr);
}

// Two separate checks of the cells' own drawing: the row's layout for both margins, then the
// recolouring of a chip's icon.
TEST_F(VideosTab, ARowsPictureStartsAtItsMarginAndAChipsIconIsRedrawnInItsColour) {
    for (double margin : {0.0, 16.0}) {
        auto cell = std::make_shared<VideoListCell>();
        cell->setFrame({0, 0, 390, 320});
        // Without a picture address the placeholder's frame is what gets measured. With margin 16
        // both the picture and the title below it start 16 points lower than with 0.
        cell->bind(VideoCellViewModel{1, "Video", "1:30", std::nullopt, "d", "l", margin});
        cell->layoutIfNeeded();
        const auto picture = cell->placeholderImageView.lock()->frame();
        EXPECT_EQ(picture.origin.y, margin);
        EXPECT_GT(picture.height(), 0);
        EXPECT_EQ(cell->titleLabel.lock()->frame().origin.y, picture.maxY() + 8) << "the texts follow the picture";
    }

    // A red single-colour icon on a chip whose colour is blue.
    ui::Bitmap red(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) red.setPixel(x, y, {1, 0, 0, 1});
    const auto png = ui::ImageCodec::encodePNG(red).value();
    // PNG data contains zero bytes, so the string is built from the iterator range, which keeps
    // the full length.
    server.route("/icon.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
    VideosCategoryCell chip;
    // White, black and blue are all different, so a blue pixel proves the last colour is the one
    // used for the icon: white would leave red at 1 and black would leave blue at 0.
    VideosCategoryCellViewModel model{1,
                                      "Gol",
                                      fnd::URL::fromString(server.url("/icon.png")),
                                      ui::Color::hex(0xFFFFFF),
                                      ui::Color::hex(0x000000),
                                      ui::Color::hex(0x0000FF)};
    chip.configure(model);
    auto icon = chip.iconImageView.lock();
    // The icon is loaded from the server, so the image and then its bitmap are tested before
    // anything reads a pixel.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return icon->image && icon->image->bitmap();
    }));
    const auto pixel = icon->image->bitmap()->pixel(1, 1);
    EXPECT_NEAR(pixel.red, 0, 0.01);
    EXPECT_NEAR(pixel.blue, 1, 0.01);
    EXPECT_NEAR(pixel.alpha, 1, 0.01);
}

// The envelope says success but its only record lacks the duration and the other keys. That makes
// the feed empty, without the failure a 500 brings in the next test.
TEST_F(VideosTab, AFailedFeedShowsNoRowsAndRowsAreToldApartByIdentifier) {
    storeCategories({videoCategoryJson(1, "Gol")});
    server.route("/feed/1/list-1.json",
                 Route(200, {}, R"({"success":true,"update":true,"data":[{"id":1,"t":"x"}]})", "application/json"));
    VideosViewModel model(std::make_shared<VideoFeedService>());
    // Starts with a marker section, so the wait ends only when the view model has really sent its
    // own empty "Videos" section.
    std::vector<VideoListSection> rows{{"stale", {}}};
    rx::DisposeBag bag;
    latestRows(model, rows, bag);
    ASSERT_TRUE(pumpUntil([&] { return rows.size() == 1 && rows[0].model == "Videos"; }));
    EXPECT_TRUE(rows[0].items.empty()) << "an undecodable feed is an empty one";

    // Everything but the id differs, and the two rows still compare equal, so a changed title or
    // duration does not make a row a new one.
    VideoCellViewModel a{7, "a", "1:00", std::nullopt, "d", "l", 0};
    VideoCellViewModel b{7, "other title", "2:00", std::nullopt, "e", "m", 16};
    EXPECT_EQ(VideoListCellType::video(a), VideoListCellType::video(b));
    EXPECT_EQ(VideoListCellType::video(a).identity(), "7");
}

// Follows one failed load to its recovery: the text appears, the server is mended, the retry falls
// due and the rows replace the text.
TEST_F(VideosTab, AFeedThatDoesNotLoadIsSaidOverTheListAndAskedAgainUntilItComes) {
    storeCategories({videoCategoryJson(1, "Gol")});
    // Set before the screen exists, because making the screen sends the first request.
    server.route("/feed/1/list-1.json", Route(500, {}, "Internal Server Error", "text/plain"));
    auto screen = std::make_shared<VideosController>();
    screen->loadViewIfNeeded();
    auto label = screen->loadFailedLabel.lock();
    ASSERT_TRUE(label);
    ASSERT_TRUE(pumpUntil([&] { return !label->isHidden(); })) << "a failed feed is not an empty category";
    EXPECT_EQ(label->text(), localizedString("videos.load_failed"));

    // The server comes back: the next automatic try brings the rows and takes the text away.
    serveFeed(1, {{10, "1:30"}});
    std::vector<VideoListSection> rows;
    rx::DisposeBag bag;
    latestRows(*screen->viewModel, rows, bag);
    // The wait is taken from the updater's own schedule for the first retry, so the test keeps up
    // if that delay changes.
    dispatch::TestMode::advance(CheckUpdater::retryDelay(0));
    ASSERT_TRUE(pumpUntil([&] { return !rows.empty() && !rows.back().items.empty(); }));
    EXPECT_TRUE(label->isHidden());
    // At least the failed request and the one that succeeded. Further tries while pumping are
    // allowed.
    EXPECT_GE(feedRequests(1), 2u);
}

} // namespace
} // namespace drovo::test
