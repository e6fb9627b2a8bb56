// The search placeholder fed queries, and the terms text whose link opens
// the configured terms page.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/View/Components/Buttons/SortOrder.hpp"
#include "Core/View/Components/Feedback/SearchPlaceholderView.hpp"
#include "Core/View/Components/Forms/TermsView.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextView.hpp"
#include "UIKitTest.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo {
namespace {

class SearchPlaceholders : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto& table = fnd::LocalizationTable::main();
        table.setText("probable_lineups.search.placeholder", "Cerca una squadra");
        table.setText("probable_lineups.search.characters", "Scrivi almeno 3 caratteri");
        // The text ends in a space because the view appends the quoted query directly to it.
        table.setText("probable_lineups.search.no_results", "Nessun risultato per ");
    }
    void TearDown() override {
        fnd::LocalizationTable::main().removeAll();
        UIKitTest::TearDown();
    }
};

TEST_F(SearchPlaceholders, TheMessageFollowsTheQueryCountedAsAPersonCountsCharacters) {
    auto view = show(std::make_shared<SearchPlaceholderView>(ui::Rect{0, 0, 358, 80}));
    auto label = view->label.lock();
    // Stands for the text a layout file would give the label. Creating and showing the view must
    // leave it alone; only setSearchText replaces it.
    label->setText("dal layout");
    EXPECT_EQ(label->text(), "dal layout") << "nothing changes before the first assignment";
    struct Case {
        std::optional<std::string> query;
        std::string message;
    };
    // The limit is three visible characters, whatever their size in storage. Two emoji take 8
    // bytes and 4 UTF-16 units but count as 2, and "e", a combining accent and "e" are 3 code
    // points that also count as 2. The last literal is split because a following "e" would
    // otherwise be read as part of the hex escape.
    const std::vector<Case> cases{
        {std::string(""), "Cerca una squadra"},
        {std::nullopt, "Cerca una squadra"},
        {std::string("ab"), "Scrivi almeno 3 caratteri"},
        {std::string("\xF0\x9F\x98\x80\xF0\x9F\x8F\x86"), "Scrivi almeno 3 caratteri"}, // two emoji
        {std::string("e\xCC\x81"
                     "e"),
         "Scrivi almeno 3 caratteri"}, // an accent joins its letter
        {std::string("abc"), "Nessun risultato per \"abc\""},
        {std::string("\xF0\x9F\x98\x80\xF0\x9F\x8F\x86x"), "Nessun risultato per \"\xF0\x9F\x98\x80\xF0\x9F\x8F\x86x\""},
    };
    for (const auto& c : cases) {
        // One view goes through all the cases, so each message must fully replace the one before
        // it.
        view->setSearchText(c.query);
        EXPECT_EQ(label->text(), c.message) << c.query.value_or("(none)");
    }
}

TEST_F(SearchPlaceholders, TheBinderAssignsOnTheMainQueue) {
    auto view = show(std::make_shared<SearchPlaceholderView>(ui::Rect{0, 0, 358, 80}));
    // The bag keeps the subscription alive while the queued assignment is carried out.
    rx::DisposeBag bag;
    rx::Observable<std::optional<std::string>>::just(std::string("abc")).bind(searchTextBinder(view)).disposed(bag);
    // The binder hands the value over on the main queue, so the view can be read only after the
    // queue has run.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(view->searchText(), std::optional<std::string>("abc"));
    EXPECT_EQ(view->label.lock()->text(), "Nessun risultato per \"abc\"");
}

TEST(StringCharacters, CountsAndOffsetsInUtf16) {
    EXPECT_EQ(fnd::characterCount(""), 0u);
    EXPECT_EQ(fnd::characterCount("\xF0\x9F\x98\x80"), 1u);
    EXPECT_EQ(fnd::utf16Length("a\xF0\x9F\x98\x80"), 3u);
    // In this text "a" is 1 byte and 1 unit, the emoji 4 bytes and 2 units. Unit 3 is thus the
    // start of "b" at byte 1 + 4 = 5, while unit 2 falls between the emoji's two halves and has no
    // byte offset.
    EXPECT_EQ(fnd::utf8Offset("a\xF0\x9F\x98\x80"
                              "b",
                              3),
              std::optional<std::size_t>(5));
    EXPECT_EQ(fnd::utf8Offset("a\xF0\x9F\x98\x80"
                              "b",
                              2),
              std::nullopt)
        << "inside a surrogate pair";
    // The text has only 2 units, so an offset of 3 lies past its end and gives no value.
    EXPECT_EQ(fnd::utf8Offset("ab", 3), std::nullopt);
    // The accented letter is 1 unit but 2 bytes, so unit 1 is byte 2.
    EXPECT_EQ(fnd::utf8Offset("\xC3\xA8"
                              "a",
                              1),
              std::optional<std::size_t>(2));
}

// The server configuration with the terms address, or without one.
void applyTermsAddress(std::optional<std::string> address) {
    test::ServerConfigurationEntries entries;
    // No address means no entry at all, while an empty address is stored as an entry with an empty
    // value. The tests below use both states.
    if (address) entries.emplace_back("termini", *address);
    test::applyServerConfiguration(entries);
}

// 75 units before the link (one accented letter is one unit), then the 11 units "i Termini e".
std::string termsText() {
    std::string lead = "Proseguendo dichiari di aver letto l'informativa sulla privacy e";
    // The sentence has 64 characters and is padded with spaces to 74, so the accented letter ends
    // at unit 75. That letter takes 2 bytes, which puts the link at byte 76 and reveals code that
    // mixes up units and bytes.
    lead.resize(74, ' ');
    return lead + "\xC3\xA8" + "i Termini e" + " Condizioni d'uso.";
}

class TermsViews : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        fnd::LocalizationTable::main().setText("terms_acknowledgment", termsText());
        applyTermsAddress("https://www.drovo.test/termini");
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
        // Stands in for the real terms page: it records the address and returns an empty
        // controller. It must be set before a view is created for that view to pick it up as its
        // default.
        TermsView::setDefaultPageFactory([this](const fnd::URL& url) {
            opened.push_back(url.absoluteString());
            return std::make_shared<ui::ViewController>();
        });
    }
    void TearDown() override {
        // The factory captures this fixture, so it has to go before the fixture is destroyed.
        TermsView::setDefaultPageFactory(nullptr);
        applyTermsAddress(std::nullopt);
        fnd::LocalizationTable::main().removeAll();
        UIKitTest::TearDown();
    }
    // The text is read from the table when the view is made, so a test that needs another text
    // sets it before calling this. The presenter set here is the controller on which a tapped link
    // opens its page.
    std::shared_ptr<TermsView> shownTerms() {
        auto view = show(std::make_shared<TermsView>(ui::Rect{0, 0, 358, 60}));
        view->referenceController = presenter;
        return view;
    }
    std::shared_ptr<ui::ViewController> presenter;
    std::vector<std::string> opened;
};

TEST_F(TermsViews, TheLinkCoversTheNamedWordsAndShowsInAzul) {
    auto view = shownTerms();
    auto text = view->textView.lock();
    ASSERT_TRUE(text->attributedText());
    auto links = text->attributedText()->links();
    ASSERT_EQ(links.size(), 1u);
    // substr counts bytes, so the link's location and length must be byte positions, although the
    // range in the text is laid down in UTF-16 units.
    EXPECT_EQ(text->attributedText()->string.substr(links[0].location, links[0].length), "i Termini e");
    EXPECT_EQ(links[0].attributes.link, std::optional<std::string>("terms://"));
    EXPECT_EQ(text->attributedText()->attributesAt(0)->foregroundColor, ui::Color::black());
    EXPECT_EQ(text->attributedText()->attributesAt(0)->font, view->font);
    EXPECT_EQ(view->font.name(), "Lato-SemiBold");
    ASSERT_TRUE(text->linkTextAttributes);
    EXPECT_EQ(text->linkTextAttributes->foregroundColor, assetColor("azul"));
    EXPECT_EQ(text->lineFragmentPadding, 0);
    EXPECT_EQ(text->textContainerInset, ui::EdgeInsets{});
}

TEST_F(TermsViews, ATapOnTheLinkPresentsTheTermsPageInAModalStack) {
    auto view = shownTerms();
    auto text = view->textView.lock();
    // Returning false keeps the text view from following the link. The page is opened by the
    // view's own code, as the recorded address and the presented controller show.
    EXPECT_FALSE(text->tapLink("terms://")) << "the text view never opens the link itself";
    dispatch::TestMode::advance(0.31);
    EXPECT_THAT(opened, testing::ElementsAre("https://www.drovo.test/termini"));
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(presenter->presentedViewController());
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->viewControllers().size(), 1u);
}

TEST_F(TermsViews, NothingOpensWithoutTermsPresenterOrTheTermsLink) {
    struct Case {
        const char* name;
        std::function<void(TermsView&)> prepare;
        std::string link;
    };
    // Each case takes away one thing that a tap needs, and leaves the rest in place.
    const std::vector<Case> cases{
        {"another link", [](TermsView&) {}, "https://www.drovo.test/termini"},
        {"no terms value", [](TermsView&) { applyTermsAddress(std::nullopt); }, "terms://"},
        {"empty terms value", [](TermsView&) { applyTermsAddress(""); }, "terms://"},
        {"no presenter", [](TermsView& v) { v.referenceController.reset(); }, "terms://"},
        {"no page factory", [](TermsView& v) { v.pageFactory = nullptr; }, "terms://"},
    };
    for (const auto& c : cases) {
        // Two of the cases change the address, so it is put back before each view is made.
        applyTermsAddress("https://www.drovo.test/termini");
        auto view = shownTerms();
        // Runs after the view exists, so the address, presenter and factory are those in force at
        // the tap, not at creation.
        c.prepare(*view);
        EXPECT_FALSE(view->textView.lock()->tapLink(c.link)) << c.name;
        // Gives a presentation started by mistake the time to appear before the check.
        dispatch::TestMode::advance(0.31);
        EXPECT_EQ(presenter->presentedViewController(), nullptr) << c.name;
        view->removeFromSuperview();
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(TermsViews, AShortTextShowsWithoutALink) {
    // At 17 characters this text ends long before unit 75, where the link would begin. The view
    // must then show it whole and unlinked instead of applying a range outside the text.
    fnd::LocalizationTable::main().setText("terms_acknowledgment", "Accetto i termini");
    auto view = shownTerms();
    auto text = view->textView.lock();
    EXPECT_EQ(text->text(), "Accetto i termini");
    EXPECT_TRUE(text->attributedText()->links().empty());
}

TEST(SortOrders, TwoDirections) {
    EXPECT_NE(SortOrder::ascending, SortOrder::descending);
    // The numeric order is fixed as well, for code that relies on the raw values.
    EXPECT_LT(static_cast<int>(SortOrder::ascending), static_cast<int>(SortOrder::descending));
}

} // namespace
} // namespace drovo
