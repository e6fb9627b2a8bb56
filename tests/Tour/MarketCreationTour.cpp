// The creation wizard through the program's console. The administrator
// creates a standard market: a start while the running standard market runs
// is refused by the server's overlap check with its message and the wizard
// stays; a start after that market ends is saved, and the new market is
// among the scheduled ones of the markets list. A sealed-bids market is made
// with two rounds added on the wizard's last page, and the scheduled
// sealed-bids market is renamed through the wizard from its row's menu.
#include "MarketsTourSupport.hpp"

#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo::tour {

class MarketCreationTour : public MarketsTourTest {
protected:
    static constexpr std::int64_t hour = 3600 * 1000, day = 24 * hour;
    // A time as the console types it into a date picker and the markets list
    // shows it, in the device's zone.
    static std::string written(std::int64_t epochMilliseconds, const char* pattern) {
        return fnd::DateFormatter(pattern, fnd::TimeZone::current(), fnd::Locale::posix())
            .string(fnd::Date::fromTimeIntervalSince1970(static_cast<double>(epochMilliseconds / 1000)));
    }
    void pickDates(std::int64_t start, std::int64_t end) {
        run("type MarketsCreateWizardDateView.startDatePicker " + written(start, "yyyy-MM-dd HH:mm"));
        run("type MarketsCreateWizardDateView.endDatePicker " + written(end, "yyyy-MM-dd HH:mm"));
    }
};

TEST_F(MarketCreationTour, AStandardMarketAfterTheRunningOneIsCreatedAndListedAsScheduled) {
    login();
    const auto runningEnd = sample::marketDateValue(book().market("m-101")["meDat"].get<std::string>());
    ASSERT_TRUE(runningEnd);
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    run("tap MarketsListCreateButton.button");
    run("tap Standard");
    auto wizard = run("wait 2");
    ASSERT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    run("type MarketsCreateWizardTextCell.textField Mercato di marzo");
    run("tap MarketsCreateWizardColorSelectorCell");

    // Within the running standard market: refused, nothing saved.
    const auto soon = (sample::SampleBackend::now() / hour + 2) * hour;
    pickDates(soon, soon + day);
    run("tap Salva");
    auto refused = run("wait 2");
    EXPECT_EQ(refused.name(), "MarketsCreateWizardController") << refused.text;
    EXPECT_TRUE(
        refused.shows("La data d'inizio cade in un altro mercato dello stesso tipo in questa divisione: scegli una data "
                      "dopo la sua fine"))
        << "the start date's error\n"
        << refused.text;
    const auto before = book().markets().size();

    // A day after it ends, for a week: saved.
    const auto start = *runningEnd + day, end = start + 7 * day;
    pickDates(start, end);
    run("tap Salva");
    auto saved = run("wait 1");
    EXPECT_TRUE(saved.shows("Mercato creato")) << saved.text;
    ASSERT_EQ(book().markets().size(), before + 1);
    bool stored = false;
    for (const auto& m : book().markets())
        if (m["mLabl"].value("title", std::string()) == "Mercato di marzo")
            stored = m["msDat"] == sample::marketDate(start) && m["meDat"] == sample::marketDate(end) &&
                     m["mType"] == static_cast<int>(sample::MarketKind::standard);
    EXPECT_TRUE(stored) << "the market kept as typed";

    // The wizard leaves after its toast; the market is among the scheduled ones.
    auto list = run("wait 4");
    ASSERT_EQ(list.name(), "MarketsListContainerController") << list.text;
    run("tap MarketsListToolbar.scheduledItem");
    list = waitFor("Mercato di marzo", 10);
    EXPECT_TRUE(list.shows(written(start, "dd/MM/yyyy - HH:mm"))) << list.text;
    EXPECT_TRUE(list.shows(written(end, "dd/MM/yyyy - HH:mm"))) << list.text;
}

TEST_F(MarketCreationTour, ASealedBidsMarketWithTwoRoundsIsCreatedAndListedAsScheduled) {
    login();
    // After January's sealed bids, the scheduled market of the kind.
    const auto januaryEnd = sample::marketDateValue(book().market("m-109")["meDat"].get<std::string>());
    ASSERT_TRUE(januaryEnd);
    const auto start = *januaryEnd + day;
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    run("tap MarketsListCreateButton.button");
    run("tap Buste");
    auto wizard = run("wait 2");
    ASSERT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    run("type MarketsCreateWizardTextCell.textField Buste di maggio");
    run("tap MarketsCreateWizardColorSelectorCell");
    run("type MarketsCreateWizardDateView.startDatePicker " + written(start, "yyyy-MM-dd HH:mm"));
    run("tap Avanti");
    auto rules = run("wait 2");
    ASSERT_TRUE(rules.shows("Regole")) << rules.text;
    run("tap Avanti");
    auto rounds = run("wait 1");
    ASSERT_TRUE(rounds.shows("Nessun turno di buste")) << rounds.text;

    // Two rounds, one after the other (the wizard lists the latest first); a
    // round opens to every role, and each of these leaves one out.
    struct Round {
        std::int64_t opens, closes;
        const char* role;
    };
    const Round added[] = {{start + hour, start + day, "Attaccanti"}, {start + 3 * day, start + 4 * day, "Portieri"}};
    for (const auto& round : added) {
        run("type MarketsCreateWizardNewSealedBidRoundCell.startDatePicker " + written(round.opens, "yyyy-MM-dd HH:mm"));
        run("type MarketsCreateWizardNewSealedBidRoundCell.endDatePicker " + written(round.closes, "yyyy-MM-dd HH:mm"));
        run("tap MarketsCreateWizardNewSealedBidRoundCell.rolesButton");
        auto roles = run("wait 1");
        ASSERT_TRUE(roles.shows(round.role)) << roles.text;
        run(std::string("tap ") + round.role);
        run("back");
        // The roles' popover leaves before the round's button is reached.
        run("wait 1");
        run("tap MarketsCreateWizardNewSealedBidRoundCell.button");
        rounds = run("wait 1");
    }
    EXPECT_FALSE(rounds.shows("Nessun turno di buste")) << rounds.text;
    run("tap Salva");
    auto saved = run("wait 1");
    EXPECT_TRUE(saved.shows("Mercato creato")) << saved.text;

    const nlohmann::json* stored = nullptr;
    const auto markets = book().markets();
    for (const auto& m : markets)
        if (m["mLabl"].value("title", std::string()) == "Buste di maggio") stored = &m;
    ASSERT_NE(stored, nullptr) << "the market is kept";
    EXPECT_EQ((*stored)["mType"], static_cast<int>(sample::MarketKind::sealedBids));
    ASSERT_EQ((*stored)["rnds"].size(), 2u) << stored->dump();
    EXPECT_EQ((*stored)["rnds"][0]["sDate"], sample::marketDate(start + hour)) << "rounds are kept in time order";
    EXPECT_EQ((*stored)["rnds"][0]["roles"], nlohmann::json::array({1, 2, 3})) << "without the strikers";
    EXPECT_EQ((*stored)["rnds"][1]["roles"], nlohmann::json::array({2, 3, 4})) << "without the goalkeepers";
    EXPECT_EQ((*stored)["meDat"], sample::marketDate(start + 4 * day)) << "the market ends with its last round";

    auto list = run("wait 4");
    ASSERT_EQ(list.name(), "MarketsListContainerController") << list.text;
    run("tap MarketsListToolbar.scheduledItem");
    list = waitFor("Buste di maggio", 10);
    EXPECT_TRUE(list.shows(written(start, "dd/MM/yyyy - HH:mm"))) << list.text;
    EXPECT_TRUE(list.shows(written(start + 4 * day, "dd/MM/yyyy - HH:mm"))) << list.text;
}

TEST_F(MarketCreationTour, TheScheduledMarketIsRenamedThroughTheWizardAndKeepsItsRounds) {
    login();
    const auto before = book().market("m-109");
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    run("tap MarketsListToolbar.scheduledItem");
    auto list = waitFor("Buste di gennaio", 10);
    // The row's menu: its modify entry.
    run("tap MarketsListCell.moreButton");
    run("tap Modifica");
    auto wizard = run("wait 2");
    ASSERT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    EXPECT_TRUE(wizard.shows("Buste di gennaio")) << "the wizard opens on the market as it is\n" << wizard.text;
    run("clear MarketsCreateWizardTextCell.textField");
    run("type MarketsCreateWizardTextCell.textField Buste di febbraio");
    run("tap Avanti");
    run("wait 1");
    run("tap Avanti");
    auto rounds = run("wait 1");
    EXPECT_FALSE(rounds.shows("Nessun turno di buste")) << "the market's rounds are on the last page\n" << rounds.text;
    run("tap Salva");
    auto saved = run("wait 1");
    EXPECT_TRUE(saved.shows("Mercato modificato")) << saved.text;

    const auto after = book().market("m-109");
    EXPECT_EQ(after["mLabl"]["title"], "Buste di febbraio");
    EXPECT_EQ(after["rnds"], before["rnds"]) << "the rounds, their identifiers included, are as they were";
    EXPECT_EQ(after["msDat"], before["msDat"]);
    EXPECT_EQ(after["meDat"], before["meDat"]);

    list = run("wait 4");
    ASSERT_EQ(list.name(), "MarketsListContainerController") << list.text;
    list = waitFor("Buste di febbraio", 10);
    EXPECT_FALSE(list.shows("Buste di gennaio")) << list.text;
}

// The administrator's roster market, running: its row's "Modifica" opens the
// quotation wizard on it, and the renamed market is saved and still the
// roster market.
TEST_F(MarketCreationTour, TheRosterMarketsModifyOpensTheWizardAndSavesIt) {
    login();
    const auto before = book().market("m-105");
    openFromSideMenu("Mercati");
    Screen list = waitFor("Gestione rose", 10);
    for (int step = 0; step < 4 && !list.shows("Gestione rose"); ++step) list = run("scroll MarketsList.collectionView 450");
    run("tap MarketsListCell.moreButton@Gestione rose");
    run("wait 1");
    run("tap Modifica");
    auto wizard = run("wait 3");
    ASSERT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    EXPECT_FALSE(wizard.showsError()) << wizard.text;
    EXPECT_TRUE(wizard.shows("Gestione rose")) << "the wizard opens on the market as it is\n" << wizard.text;
    run("clear MarketsCreateWizardTextCell.textField");
    run("type MarketsCreateWizardTextCell.textField Rose di gennaio");
    for (int page = 0; page < 4 && !run("dump").shows("Salva"); ++page) {
        run("tap Avanti");
        run("wait 1");
    }
    run("tap Salva");
    auto saved = run("wait 1");
    EXPECT_TRUE(saved.shows("Mercato modificato")) << saved.text;

    const auto after = book().market("m-105");
    EXPECT_EQ(after["mLabl"]["title"], "Rose di gennaio");
    EXPECT_EQ(after["mType"], static_cast<int>(sample::MarketKind::roster)) << "still the roster market";
    EXPECT_EQ(after["msDat"], before["msDat"]);
    EXPECT_EQ(after["meDat"], before["meDat"]);

    list = run("wait 4");
    ASSERT_EQ(list.name(), "MarketsListContainerController") << list.text;
    list = waitFor("Rose di gennaio", 10);
    EXPECT_TRUE(list.shows("Rose di gennaio")) << list.text;
}

} // namespace drovo::tour
