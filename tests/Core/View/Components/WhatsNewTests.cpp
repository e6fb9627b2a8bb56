// The what's-new pager: the decision from the configuration and the seen
// marker, the page records, and the pager driven with pages served by a
// loopback server.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Model/Media/ImageDTO.hpp"
#include "Core/Model/Media/PopupNewFeaturePage.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/ViewControllers/Base/RemoteAnimationView.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCell.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCellViewModel.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureController.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/PageControl.hpp"
#include "UIKitTest.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TempDir.hpp"

namespace drovo {
namespace {

using WhatsNewConfiguration = std::map<std::string, std::string>;

// Gives each test a data folder of its own, no seen marker and a running version of 2.4.0. Tests
// then change the three inputs of the decision: the configuration, the running version and the
// marker.
class WhatsNew : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        // The marker lives in the standard defaults, outside this fixture, so one left from
        // earlier would make the same version count as already seen.
        fnd::UserDefaults::standard().removeObject(PopupNewFeatureModel::lastVersionKey);
        // Must precede runningVersion, which builds each bundle from this copy.
        previousBundle = *fnd::Bundle::main();
        runningVersion("2.4.0");
    }
    void TearDown() override {
        // Replacing the bag releases the old one and ends its subscriptions, before the
        // configuration they may read is emptied.
        bag = rx::DisposeBag();
        configure({});
        fnd::UserDefaults::standard().removeObject(PopupNewFeatureModel::lastVersionKey);
        fnd::Bundle::setMain(previousBundle);
        UIKitTest::TearDown();
    }
    // Replaces the whole configuration: a code not in the map is gone afterwards, even if an
    // earlier call had set it. An empty map therefore clears everything.
    static void configure(const WhatsNewConfiguration& values) {
        auto check = std::make_shared<RLM_Check>();
        for (const auto& [code, value] : values) {
            auto entry = std::make_shared<RLM_Check_Data>();
            entry->cod = code;
            entry->value = value;
            entry->platform = "ALL";
            check->configuration.append(entry);
        }
        ConfigurationValues::shared().update(*check);
    }
    // Starts from the saved bundle on each call, not from the current one, so calls do not build
    // on each other. Without a version the key is removed, which is different from an empty
    // string.
    void runningVersion(std::optional<std::string> version) {
        auto info = previousBundle.infoDictionary();
        if (version) info["CFBundleShortVersionString"] = *version;
        else info.erase("CFBundleShortVersionString");
        fnd::Bundle::setMain(fnd::Bundle(info));
    }
    // Empty when no marker was written, so a missing marker can be told apart from one that holds
    // 0.
    static std::optional<std::int64_t> marker() {
        return fnd::UserDefaults::standard().integer(PopupNewFeatureModel::lastVersionKey);
    }
    // Waits for the loopback server's reply while the lanes run.
    static bool pumpUntil(const std::function<bool()>& done) {
        // The limit is measured on the real clock, because the reply comes from a real server that
        // the simulated clock cannot hurry. After ten seconds the wait gives up and returns false,
        // so the caller must check the result.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            // Queued work runs before the condition is looked at, so the effects of a reply that
            // has just arrived are already visible to it.
            dispatch::TestMode::runUntilIdle();
            if (done()) return true;
            // Gives the server time to answer instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // An offer that the fixture's starting state accepts: version 6 is newer than no marker, and
    // with no minimum given, the running 2.4.0 is new enough. The address is built at the call,
    // from wherever the server is listening.
    WhatsNewConfiguration offered(const std::string& pagesPath = "/pages.json") const {
        return {{"featureIntroductionActive", "true"},
                {"featureIntroductionVersion", "6"},
                {"featureIntroductionUrl", server.url(pagesPath)}};
    }

    test::TempDir dir;
    test::LoopbackServer server;
    fnd::Bundle previousBundle;
    // Declared after the server, so it is destroyed first and no subscription kept in it outlives
    // the server.
    rx::DisposeBag bag;
};

TEST_F(WhatsNew, OfferedOnlyWhenActiveNewerThanTheMarkerAndNotTooNewForTheApplication) {
    struct Case {
        const char* name;
        WhatsNewConfiguration values;
        std::optional<std::string> running;
        std::optional<std::int64_t> seen;
        bool shown;
    };
    // Works on a copy, since the map is passed by value, and leaves the base as it was. An empty
    // optional removes the key, while an empty string stays as a value; the minimum version treats
    // these two differently.
    auto with = [](WhatsNewConfiguration values, const std::string& key, std::optional<std::string> value) {
        if (value) values[key] = *value;
        else values.erase(key);
        return values;
    };
    const WhatsNewConfiguration base{{"featureIntroductionActive", "true"}, {"featureIntroductionVersion", "6"}};
    const std::string active = "featureIntroductionActive", version = "featureIntroductionVersion",
                      minimum = "featureIntroductionMinAppVersionIos";
    // The switch must read exactly "true". The version must be a whole number above zero and above
    // the marker, so 5 against 5 is refused. A missing minimum counts as 2.4.0, an empty one as no
    // limit. Versions compare number by number: 2.10 passes because 10 is more than 4, though as
    // text it would sort before 2.4.0. An unknown running version fails even a minimum of 1.0.
    const std::vector<Case> cases{
        {"baseline", base, "2.4.0", std::nullopt, true},
        {"True", with(base, active, "True"), "2.4.0", std::nullopt, false},
        {"1", with(base, active, "1"), "2.4.0", std::nullopt, false},
        {"switch missing", with(base, active, std::nullopt), "2.4.0", std::nullopt, false},
        {"version missing", with(base, version, std::nullopt), "2.4.0", std::nullopt, false},
        {"version 0", with(base, version, "0"), "2.4.0", std::nullopt, false},
        {"version -2", with(base, version, "-2"), "2.4.0", std::nullopt, false},
        {"version abc", with(base, version, "abc"), "2.4.0", std::nullopt, false},
        {"version 3.1", with(with(base, version, "3.1"), minimum, ""), "2.4.0", std::nullopt, false},
        {"marker 5, version 5", with(base, version, "5"), "2.4.0", 5, false},
        {"marker 5, version 6", base, "2.4.0", 5, true},
        {"minimum missing, 2.3.9", base, "2.3.9", std::nullopt, false},
        {"minimum missing, 2.10", base, "2.10", std::nullopt, true},
        {"minimum empty, 1.0", with(base, minimum, ""), "1.0", std::nullopt, true},
        {"minimum 1.0, no running version", with(base, minimum, "1.0"), std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.values);
        runningVersion(c.running);
        // Set or removed anew for each case, because a case that is shown leaves its own version
        // behind as the marker.
        if (c.seen) fnd::UserDefaults::standard().set(PopupNewFeatureModel::lastVersionKey, *c.seen);
        else fnd::UserDefaults::standard().removeObject(PopupNewFeatureModel::lastVersionKey);
        // Asked before the view model is made. Making one writes the marker, and from then on the
        // same version is no longer newer: after 6 is stored, 6 is refused.
        EXPECT_EQ(PopupNewFeatureModel().shouldShowPopup(), c.shown);
        auto viewModel = PopupNewFeatureViewModel::make();
        EXPECT_EQ(viewModel != nullptr, c.shown);
        if (c.shown) {
            // The version counts as seen as soon as the view model exists, before any page is
            // loaded or shown.
            EXPECT_EQ(marker(), viewModel->model().version) << "written at creation";
        } else {
            // A refusal leaves the marker as the case had it, be it 5 or nothing, so a later offer
            // is still judged against the same value.
            EXPECT_EQ(marker(), c.seen) << "untouched";
        }
    }
    EXPECT_TRUE(server.requests().empty()) << "making a view model requests nothing";
}

TEST_F(WhatsNew, TheModelSnapshotsTheConfiguration) {
    // The leading plus is accepted and gives 12, while text that is no address leaves the url
    // empty without stopping the rest of the model from being read.
    configure(
        {{"featureIntroductionActive", "true"}, {"featureIntroductionVersion", "+12"}, {"featureIntroductionUrl", "not a url"}});
    PopupNewFeatureModel model;
    EXPECT_TRUE(model.isActive);
    EXPECT_EQ(model.version, 12);
    // No minimum is configured, so this is the built-in default. It equals the running version of
    // the fixture only by coincidence: the case of 2.3.9 with no minimum is refused above, which
    // it would not be if the default followed the running version.
    EXPECT_EQ(model.minimumAppVersion, "2.4.0");
    EXPECT_FALSE(model.url);
    // Empties the live configuration; the model keeps the values it copied when it was made.
    configure({});
    EXPECT_TRUE(model.isActive) << "a snapshot";
}

TEST_F(WhatsNew, PageRecordsDecodeOnlyWithTheirLightAddressesAndWriteOnlyWhatIsSet) {
    // The dark address is null in the image and absent in the animation. Both forms decode to an
    // empty optional.
    auto page = fnd::json::decode<PopupNewFeaturePage>(
        R"({"title":"Novità","image":{"light":"https://img/l.png","dark":null},"animation":{"light":"https://a/l.json"}})");
    ASSERT_TRUE(page.isSuccess()) << page.error().domain();
    EXPECT_EQ(page.value().title, "Novità");
    EXPECT_FALSE(page.value().text);
    EXPECT_FALSE(page.value().image->dark);
    EXPECT_FALSE(page.value().animation->dark);
    // An unset address is left out of the output altogether, not written as null.
    EXPECT_EQ(fnd::json::encode(*page.value().image).value(), R"({"light":"https://img/l.png"})");
    EXPECT_TRUE(fnd::json::decode<PopupNewFeaturePage>(R"({"title":"t"})").isSuccess());
    // An image may be missing from a page, but once present it needs its light address. A faulty
    // one fails the whole page and is not treated as if there were no image.
    EXPECT_FALSE(fnd::json::decode<PopupNewFeaturePage>(R"({"image":{"dark":"x"}})").isSuccess());
    EXPECT_FALSE(fnd::json::decode<PopupNewFeaturePage>(R"({"animation":{"dark":"x"}})").isSuccess());
    // A number in place of text is an error; it is not converted.
    EXPECT_FALSE(fnd::json::decode<PopupNewFeaturePage>(R"({"title":3})").isSuccess());
    // This pair is more lenient than the image of a page: both addresses are optional, and an
    // empty object is valid.
    auto pair = fnd::json::decode<ImageDTO>("{}");
    ASSERT_TRUE(pair.isSuccess());
    EXPECT_FALSE(pair.value().light || pair.value().dark);
    EXPECT_EQ(fnd::json::encode(ImageDTO{std::string("l"), std::nullopt}).value(), R"({"light":"l"})");
}

TEST_F(WhatsNew, APageBecomesACellModelWithFallbacksForTheDarkAppearance) {
    // The fields are given in order: image, animation, text, title. The last two are both strings,
    // so swapping them would compile and show the title as the description.
    PopupNewFeaturePage both{ImageItem{"https://img/l.png", std::nullopt, std::nullopt},
                             LottieItem{"https://a/l.json", std::string("not a url")}, std::string("Testo"),
                             std::string("Titolo")};
    PopupNewFeatureCellViewModel cell(both);
    EXPECT_EQ(cell.title, "Titolo");
    EXPECT_EQ(cell.description, "Testo");
    ASSERT_TRUE(cell.imageViewModel && cell.animationViewModel);
    // Two ways lead to the same fallback: the image has no dark address at all, and the animation
    // has one that is not an address. Each uses its light one.
    EXPECT_EQ(cell.imageViewModel->darkImageURL->absoluteString(), "https://img/l.png");
    EXPECT_EQ(cell.animationViewModel->darkURL.absoluteString(), "https://a/l.json");
    EXPECT_FALSE(cell.isImageHidden);
    EXPECT_FALSE(cell.isAnimationHidden);

    // The fallback does not work the other way round. Without a usable light address there is no
    // animation, even though the dark one is fine.
    PopupNewFeaturePage badAnimation{std::nullopt, LottieItem{"not a url", std::string("https://a/d.json")}, std::nullopt,
                                     std::nullopt};
    PopupNewFeatureCellViewModel textOnly(badAnimation);
    EXPECT_FALSE(textOnly.animationViewModel);
    EXPECT_TRUE(textOnly.isImageHidden);
    EXPECT_TRUE(textOnly.isAnimationHidden);
}

// The pager on screen, its pages from the loopback server.
class WhatsNewPager : public WhatsNew {
protected:
    // The configuration must already offer a version newer than the marker, otherwise no view
    // model is made and the result is null. ASSERT cannot be used in a function that returns a
    // value, so the failure is recorded here and the caller has to check the pointer before going
    // on.
    std::shared_ptr<PopupNewFeatureController> presentPager() {
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
        auto viewModel = PopupNewFeatureViewModel::make();
        EXPECT_TRUE(viewModel);
        if (!viewModel) return nullptr;
        auto pager = std::make_shared<PopupNewFeatureController>(viewModel);
        // The animated presentation takes simulated time; tests move the clock on before they tap
        // the button or dismiss the pager.
        presenter->present(pager, true);
        window->layoutIfNeeded(); // as the screen shows: its pages as wide as the window
        return pager;
    }
    int pages(PopupNewFeatureController& pager) { return pager.pageController.lock()->numberOfPages(); }
    double buttonAlpha(PopupNewFeatureController& pager) { return pager.understoodButton.lock()->alpha(); }
    // Turns a number of pages into points: at 1.5 the offset is one and a half times the
    // collection's width. The pager must have been laid out first, because with a width of zero
    // each call would scroll to the start.
    void scrollTo(PopupNewFeatureController& pager, double pageWidths) {
        auto collection = pager.collectionView.lock();
        collection->setContentOffset({pageWidths * collection->bounds().width(), 0});
        // Lets the page number and the button follow the new offset before the caller reads them.
        dispatch::TestMode::runUntilIdle();
    }
    std::shared_ptr<ui::ViewController> presenter;
};

TEST_F(WhatsNewPager, ThreePagesHideTheButtonUntilTheLastAndScrollingBackHidesItAgain) {
    // The body is pieced together around the server's address, which is known only at run time.
    // The route has to stand before the pager asks for its pages.
    server.route("/pages.json", test::Route(200, {},
                                            R"({"pages":[{"title":"Uno"},{"title":"Due","text":"Secondo"},
        {"title":"Tre","image":{"light":")" + server.url("/missing.png") +
                                                R"("}}]})",
                                            "application/json"));
    configure(offered());
    auto pager = presentPager();
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(pager->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(pager->understoodButton.lock()->layer().cornerRadius, 10);
    // The pages come from a real request, so their number is waited for; the cells and the button
    // below depend on it.
    ASSERT_TRUE(pumpUntil([&] { return pages(*pager) == 3; }));
    auto collection = pager->collectionView.lock();
    EXPECT_TRUE(collection->isPagingEnabled);
    ASSERT_EQ(collection->numberOfItems(0), 3);
    auto first = std::dynamic_pointer_cast<PopupNewFeatureCell>(collection->cellForItem({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel.lock()->text(), "Uno");
    // This page carries a title only, so its picture and its animation are both hidden.
    EXPECT_TRUE(first->image.lock()->isHidden());
    EXPECT_TRUE(first->animationView.lock()->isHidden());

    // With three pages the last has index 2, and the button stays invisible at 0 and at 1.
    EXPECT_EQ(buttonAlpha(*pager), 0) << "page 0 of 3";
    scrollTo(*pager, 1);
    EXPECT_EQ(pager->viewModel->currentPage().value(), 1);
    EXPECT_EQ(buttonAlpha(*pager), 0);
    scrollTo(*pager, 2);
    EXPECT_EQ(pager->pageController.lock()->currentPage(), 2);
    EXPECT_EQ(buttonAlpha(*pager), 1);
    scrollTo(*pager, 1.5); // halves go to the even page
    EXPECT_EQ(pager->viewModel->currentPage().value(), 2);
    scrollTo(*pager, 1);
    EXPECT_EQ(buttonAlpha(*pager), 0);
    // Here the half goes down to 0, whereas 1.5 went up to 2. Rounding halves upwards would give
    // 1.
    scrollTo(*pager, 0.5);
    EXPECT_EQ(pager->viewModel->currentPage().value(), 0);

    auto requests = server.requests();
    // Only the page list is counted, since the picture of the third page may cause a request of
    // its own. The number of pages, the cells and the button must share one download instead of
    // each starting another.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/pages.json"; }), 1)
        << "one request for every output";
    scrollTo(*pager, 2); // the button only shows on the last page
    // Time passes before the tap, for the animations started by presenting and scrolling, and
    // again after it, for the pager to close.
    dispatch::TestMode::advance(0.4);
    ASSERT_TRUE(pager->understoodButton.lock()->tap());
    dispatch::TestMode::advance(0.31);
    EXPECT_FALSE(presenter->presentedViewController());
}

TEST_F(WhatsNewPager, NoPagesOrABadPageShowNothingButTheButtonAndTheMarkerIsWrittenAnyway) {
    // Two different answers with the same outcome: an empty list, and a list whose second page has
    // an image without a light address. In the latter the valid first page is lost too, so the
    // count is 0 and not 1.
    for (const char* body : {R"({"pages":[]})", R"({"pages":[{"title":"Uno"},{"image":{"dark":"https://x/d.png"}}]})"}) {
        SCOPED_TRACE(body);
        // The round before wrote 6 as the marker. Left in place, it would make version 6 old and
        // the second pager would not be created.
        fnd::UserDefaults::standard().removeObject(PopupNewFeatureModel::lastVersionKey);
        server.route("/pages.json", test::Route(200, {}, body, "application/json"));
        configure(offered());
        // The server keeps its requests across both rounds, so the wait below compares with this
        // number; a check for any request at all would already be met in the second round.
        auto requestsBefore = server.requests().size();
        auto pager = presentPager();
        ASSERT_TRUE(pager);
        // Written before any answer has been waited for, so a failed download does not bring the
        // offer back.
        EXPECT_EQ(marker(), 6);
        // Both parts matter: a request that has reached the server does not yet mean that its
        // answer has been handled. With no pages to go through, the button must be visible or the
        // pager could not be closed.
        ASSERT_TRUE(pumpUntil([&] { return server.requests().size() > requestsBefore && buttonAlpha(*pager) == 1; }));
        EXPECT_EQ(pages(*pager), 0);
        EXPECT_EQ(pager->collectionView.lock()->numberOfItems(0), 0);
        dispatch::TestMode::advance(0.4);
        presenter->dismiss(false);
    }
}

TEST_F(WhatsNewPager, TheRequestReadsTheAddressConfiguredWhenItRuns) {
    server.route("/later.json", test::Route(200, {}, R"({"pages":[{"title":"Dopo"}]})", "application/json"));
    // The server has no route for this first address; a view model that used it would get no page.
    configure(offered("/first.json"));
    auto viewModel = PopupNewFeatureViewModel::make();
    ASSERT_TRUE(viewModel);
    // The model still holds the address from its creation. The request does not use this copy but
    // reads the configuration again, as the lines below show.
    EXPECT_EQ(viewModel->model().url->absoluteString(), server.url("/first.json"));
    configure(offered("/later.json"));
    // Starts at -1 because 0 is a valid number of pages and could not be told from no answer yet.
    int count = -1;
    // Subscribing is what starts the request, so the address has to be changed before this point.
    viewModel->numberOfPages().subscribe([&](const int& n) { count = n; }).disposed(bag);
    ASSERT_TRUE(pumpUntil([&] { return count >= 0; }));
    EXPECT_EQ(count, 1);
    // Exactly one request, and to the later address: the first was not tried beforehand.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/later.json");
}

} // namespace
} // namespace drovo
