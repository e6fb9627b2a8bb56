// The market rules: the header and the date rows of the generic sections,
// the dates section builder, the screen's sections with their header heights,
// rows shown as a person reads them, round roles in case order, and the
// screen names by kind.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Labels/TitleSmall.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Checks the rules screen from its data up to the drawn table. The first test calls the use cases
// directly, with no screen; the second puts the same kind of use cases behind a view model and a
// pushed controller and reads the cells; the last two configure a cell and the roles view on their
// own. The current time zone is shared by the whole process, so a test may set it freely and the
// teardown clears it.
class MarketsPlayRules : public MarketsPlayScreenTest {
protected:
    // The zone is cleared here and not at the end of a test, so a failed ASSERT, which leaves the
    // test early, can't carry Rome's zone into the next one.
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsPlayScreenTest::TearDown();
    }
    static fnd::Date march5() { return fnd::Date::fromTimeIntervalSince1970(1709629500); } // 2024-03-05 09:05 UTC
};

// Rounds and a purchases row on top of the dates, as an auction kind composes them.
class MarketsPlayRulesRoundsUseCase
    : public MarketsPlayRulesGetBidSectionsUseCase<MarketsPlayStandardItem, MarketsPlayStandardRulesRepository> {
public:
    using MarketsPlayRulesGetBidSectionsUseCase::MarketsPlayRulesGetBidSectionsUseCase;
    // The base's builder puts the extra rows before the dates, giving section 0 the purchases row,
    // then start, then end. Both rounds list their roles out of case order on purpose: the screen
    // test can then tell sorted badges from badges merely copied.
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayStandardItem& item) const override {
        auto out = datesSection(item, {MarketsPlayRulesCellType::quotationPurchases()});
        using R = MarketsPlayerRole;
        out.push_back({MarketsPlayRulesSectionType::header("Turni"),
                       {MarketsPlayRulesCellType::smartAuctionRound({"01/04/24 - 10:00", {R::Attaccante, R::Portiere}}),
                        MarketsPlayRulesCellType::sealedBidRound({"a", "b", {R::Centrocampista, R::Difensore}})}});
        return out;
    }
};

TEST_F(MarketsPlayRules, TheStandardMarketShowsOneUntitledSectionOfItsDatesInTheDevicesZone) {
    // Rome is one hour ahead of UTC on this date, so 09:05 UTC must read 10:05. A zone equal to
    // UTC would not show whether the conversion happens.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    fnd::LocalizationTable::main().addTexts(
        {{"markets.description", "MERCATO %@"}, {"markets.standard_type.description", "standard"}});
    auto market = item<MarketsPlayStandardItem>("1", "A", MarketsType::standard);
    market.startDate = march5();
    // 86400 seconds is one day, and no clock change falls between the two dates, so the end keeps
    // the start's time of day.
    market.endDate = march5().addingTimeInterval(86400);
    MarketsPlayStandardRulesGetSectionsUseCase sections(std::make_shared<MarketsPlayStandardRulesRepository>());
    const auto got = sections.sections(market);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].model, MarketsPlayRulesSectionType::noHeader());
    ASSERT_EQ(got[0].items.size(), 2u);
    EXPECT_EQ(got[0].items[0], MarketsPlayRulesCellType::basic({"Inizio", "05/03/24 - 10:05", true, std::nullopt}));
    EXPECT_EQ(got[0].items[1], MarketsPlayRulesCellType::basic({"Fine", "06/03/24 - 10:05", true, std::nullopt}));
    EXPECT_EQ(sections.datesSection(market), got) << "the builder without extra rows is the generic section";
    // The same use case and the same market now give 09:05: the zone is read when the sections are
    // built, not when the use case is made.
    fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
    EXPECT_EQ(sections.sections(market)[0].items[0].basicModel.value, "05/03/24 - 09:05");

    // An empty name stays an empty header, with no placeholder, while the subheader is still
    // composed.
    market.name = "";
    // Five digits are one short of a six-digit colour; the header is expected to turn white.
    market.color = "12345";
    const auto header = MarketsPlayRulesGetHeaderUseCase().header(market);
    EXPECT_EQ(header.header, "");
    // The kind's text fills the %@ of "MERCATO %@", and the result follows the word "Mercato",
    // hence both spellings in one line.
    EXPECT_EQ(header.subHeader, "Mercato MERCATO standard");
    EXPECT_EQ(header.color, ui::Color::white());
    EXPECT_EQ(header.imageName, iconName(MarketsType::standard));
}

TEST_F(MarketsPlayRules, TheScreenShowsTheHeaderTheRowsAndTheRolesInCaseOrder) {
    auto market = item<MarketsPlayStandardItem>("2", "A", MarketsType::standard);
    // The view model takes its use cases from outside, so the one with rounds can stand in for the
    // standard market's own and give the screen a second, titled section.
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayStandardItem>>(
        market, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(),
        std::make_shared<MarketsPlayRulesRoundsUseCase>(std::make_shared<MarketsPlayStandardRulesRepository>()));
    std::vector<MarketsPlayRulesCellType> tapped;
    // Declared after the vector that the subscription writes to, so the bag is destroyed first and
    // no callback outlives its target.
    rx::DisposeBag bag;
    bag.insert(model->selectedCell().asObservable().subscribe([&](const MarketsPlayRulesCellType& c) { tapped.push_back(c); }));
    openStack();
    auto screen = std::make_shared<MarketsPlayRulesController>(model);
    navigation->pushViewController(screen, false);
    // The header, the table and its rows are read only after the push has settled.
    settle();
    EXPECT_EQ(screen->screenName(), "mkt_sta_info");
    // The controller's view members are weak references: each is locked once and checked before
    // use.
    auto header = screen->headerView.lock();
    ASSERT_TRUE(header);
    EXPECT_EQ(labelText(header->headerLabel), "Mercato 2");
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfSections(), 2);
    // A section without a title keeps a header 1 point high and has no header view at all; the
    // titled one is 34 points high and has a view.
    EXPECT_DOUBLE_EQ(table->rectForHeader(0).height(), 1);
    EXPECT_DOUBLE_EQ(table->rectForHeader(1).height(), 34);
    EXPECT_FALSE(table->headerView(0));
    auto titled = std::dynamic_pointer_cast<MarketsPlayRulesSectionHeader>(table->headerView(1));
    ASSERT_TRUE(titled);
    EXPECT_EQ(labelText(titled->label), "Turni");
    // Row 0 is the extra row, which moves the start date down to row 1.
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayRulesQuotationPurchasesCell>(table->cellForRow({0, 0})));
    auto start = std::dynamic_pointer_cast<MarketsPlayRulesBasicCell>(table->cellForRow({0, 1}));
    ASSERT_TRUE(start);
    EXPECT_EQ(labelText(start->titleLabel), "Inizio");
    // The date rows are built with their third value true, which hides the description.
    EXPECT_TRUE(start->descriptionLabel->isHidden());
    auto round = std::dynamic_pointer_cast<MarketsPlayRulesSmartAuctionRoundCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(round);
    // The round was given Attaccante before Portiere; the badges come out the other way round.
    EXPECT_EQ(round->rolesView->badgeTexts(),
              (std::vector<std::string>{abbreviation(MarketsPlayerRole::Portiere), abbreviation(MarketsPlayerRole::Attaccante)}));
    auto bids = std::dynamic_pointer_cast<MarketsPlayRulesSealedBidRoundCell>(table->cellForRow({1, 1}));
    ASSERT_TRUE(bids);
    EXPECT_EQ(bids->rolesView->badgeTexts(), (std::vector<std::string>{abbreviation(MarketsPlayerRole::Difensore),
                                                                       abbreviation(MarketsPlayerRole::Centrocampista)}));
    // The tap goes through the table, so this covers the whole way from the row to the view
    // model's selectedCell, which must send the row's own type exactly once.
    ASSERT_TRUE(table->tapRow({0, 0})); // a person's tap on the row
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], MarketsPlayRulesCellType::quotationPurchases());
}

TEST_F(MarketsPlayRules, ABasicRowWithAShownButAbsentDescriptionAndTheScreenNamesByKind) {
    MarketsPlayRulesBasicCell cell;
    // The flag alone decides whether the description is hidden: with false and no text the label
    // stays visible and empty.
    cell.configure({"Titolo", "3", false, std::nullopt});
    EXPECT_FALSE(cell.descriptionLabel->isHidden());
    EXPECT_EQ(labelText(cell.descriptionLabel), "");
    // The kinds paired with nullopt have no name for this screen. The standard market's name is
    // checked in the screen test above.
    const std::pair<MarketsType, std::optional<std::string>> names[] = {
        {MarketsType::playerQuotation, "mkt_quo_info"},
        {MarketsType::trades, "mkt_tra_info"},
        {MarketsType::smartAuction, "mkt_auc_info"},
        {MarketsType::sealedBid, "mkt_bid_info"},
        {MarketsType::hiddenReleases, "mkt_hfa_info"},
        {MarketsType::token, std::nullopt},
        {MarketsType::liveAuction, std::nullopt},
        {MarketsType::draft, std::nullopt},
        {MarketsType::admin, std::nullopt},
    };
    for (const auto& [type, name] : names) EXPECT_EQ(marketsPlayRulesAnalyticsName(type), name);
}

TEST_F(MarketsPlayRules, TheRolesViewReplacesItsBadges) {
    MarketsCreateWizardRoundsRolesView view;
    view.configure({MarketsPlayerRole::Portiere, MarketsPlayerRole::Difensore});
    view.configure({MarketsPlayerRole::Attaccante});
    EXPECT_EQ(view.badgeTexts(), (std::vector<std::string>{abbreviation(MarketsPlayerRole::Attaccante)}));
    // The text list alone could be right while old badges were still drawn, so the stack's own
    // subviews are counted too: one, not three.
    EXPECT_EQ(view.stackView->subviews().size(), 1u);
}

} // namespace
} // namespace drovo::test
