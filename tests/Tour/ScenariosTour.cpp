// The sample back-end's scenarios reached through the program's console:
// each serves what the default season never gets to.
#include "TourSupport.hpp"

#include <string>

namespace drovo::tour {
namespace scenarios_tour {

sample::SampleBackend::Options scenario(const std::string& name) {
    sample::SampleBackend::Options options;
    options.scenario = name;
    return options;
}

class QuotationMarketsTour : public TourTest {
protected:
    QuotationMarketsTour() : TourTest(scenario("quotation-markets")) {}
};

class NoLeagueTour : public TourTest {
protected:
    NoLeagueTour() : TourTest(scenario("no-league")) {}
};

} // namespace scenarios_tour

using scenarios_tour::NoLeagueTour;
using scenarios_tour::QuotationMarketsTour;

// A league whose players may be on several rosters creates its markets by
// quotation: the create menu offers that kind alone, and it opens its wizard.
TEST_F(QuotationMarketsTour, TheCreateMenuOffersTheQuotationKind) {
    login();
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    auto menu = run("tap MarketsListCreateButton.button");
    menu = run("wait 1");
    // The menu's entries, as the console lists them under its button.
    EXPECT_EQ(menu.linesWith("entry \"").size(), 1u) << "the quotation kind alone\n" << menu.text;
    EXPECT_FALSE(menu.linesWith("entry \"A quotazione\"").empty()) << menu.text;
    EXPECT_TRUE(menu.linesWith("entry \"Standard\"").empty()) << "a kind of separate rosters\n" << menu.text;
    run("tap A quotazione");
    const auto wizard = run("wait 2");
    EXPECT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    EXPECT_FALSE(wizard.showsError()) << wizard.text;
}

// The demo user in no league yet: a login lands on joining one.
TEST_F(NoLeagueTour, ALoginLandsOnJoiningALeague) {
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    auto screen = run("wait 4");
    EXPECT_EQ(screen.name(), "JoinLeagueController") << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
}

} // namespace drovo::tour
