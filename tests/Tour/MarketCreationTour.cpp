// The creation wizard through the program's console: the administrator
// creates a standard market. A start while the running standard market runs
// is refused by the server's overlap check and the wizard stays; a start after
// that market ends is saved, and the new market is among the scheduled ones
// of the markets list.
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
    EXPECT_TRUE(refused.shows("Operazione non riuscita (errore 1001)")) << "the start date's error\n" << refused.text;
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

} // namespace drovo::tour
