// The scenarios' replies read by the application's own services, and telling
// what each scenario is about: a shoot-out's score and takers, the postponed
// match of the current matchday in the calculation and the live file, a
// battle royale's calendar and results, the new features' pages.
#include <algorithm>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ContractTestSupport.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Model/Media/PopupNewFeaturePage.hpp"
#include "Core/Network/Services/Content/PopupNewFeatureService.hpp"
#include "Core/Network/Services/League/CompetitionBattleRoyaleService.hpp"
#include "Core/Network/Services/League/CompetitionDetailService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Scenes/Calculation/CalculationServices.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminStatusService.hpp"
#include "Core/Scenes/Shared/Live/FormationService.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/Scenarios.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using namespace contract;
using nlohmann::json;
using sample::SampleBackend;

SampleBackend::Options scenario(const std::string& name) {
    SampleBackend::Options options;
    options.scenario = name;
    return options;
}

// A file of the back-end by its path or its whole address ("" when it cannot be read).
std::string get(SampleBackend& backend, std::string path) {
    if (path.rfind(backend.base(), 0) == 0) path = path.substr(backend.base().size());
    httplib::Client client("127.0.0.1", backend.server().port());
    const auto reply = client.Get(path);
    return reply && reply->status == 200 ? reply->body : std::string();
}

json payload(const Sent& sent) {
    const auto reply = json::parse(sent.body, nullptr, false);
    return reply.is_object() ? reply.value("data", json()) : json();
}

TEST(ScenariosContract, AShootOutSettlesEachCupTieLevelOnGoalsForTheTeamThatWentThrough) {
    SampleBackend backend(scenario(sample::scenarios::shootOut));
    const auto& league = *backend.season().league(7);
    const auto& cup = league.competitions.at(1);
    ASSERT_EQ(check(backend, CompetitionDetailService(cup.id, "token-7"), accepted()), "");
    const auto calendar = payload(send(backend, CompetitionDetailService(cup.id, "token-7"), Host::main, {}));
    int ties = 0;
    for (const auto& day : calendar["cale"]["cinc"])
        for (const auto& row : day["inc"]) {
            const auto result = row.value("res", std::string());
            const bool level = !result.empty() && result.substr(0, result.find('-')) == result.substr(result.find('-') + 1);
            EXPECT_EQ(!row.value("resr", std::string()).empty(), level) << row.dump();
            if (!level) continue;
            ++ties;
            // The team that went through (more points, the home side on a tie) wins it.
            const bool homeThrough = row.value("pa", 0.0) >= row.value("pb", 0.0);
            EXPECT_EQ(row.value("resr", std::string()), homeThrough ? "5-4|R" : "4-5|R") << row.dump();

            const int round = day.value("gl", 0);
            const FormationService formations(FormationRequest{std::to_string(cup.id), round}, false);
            ASSERT_EQ(check(backend, formations, accepted()), "");
            const auto reply = payload(send(backend, formations, Host::main, {}));
            for (const auto& match : reply["formazioni"]) {
                if (match.value("id", std::string()) != std::to_string(row.value("id", 0))) continue;
                EXPECT_EQ(match.value("rsr", std::string()), row.value("resr", std::string()));
                for (int side : {0, 1}) {
                    const auto& team = match["sq"][side];
                    ASSERT_EQ(team["rg"].size(), 6u) << team.dump();
                    int scored = 0;
                    for (const auto& kick : team["rg"]) {
                        scored += kick.value("seg", false);
                        // Every taker is one of the team's players of the match.
                        bool inTeam = false;
                        for (const auto& player : team["pl"]) inTeam = inTeam || player["id"] == kick["id"];
                        EXPECT_TRUE(inTeam) << kick.dump();
                    }
                    EXPECT_EQ(scored, (side == 0) == homeThrough ? 5 : 4);
                }
            }
        }
    EXPECT_GT(ties, 0) << "the demo's cup has no tie level on goals";
}

TEST(ScenariosContract, APostponedMatchIsOfferedForTheDefaultGradeAndMarkedInTheLiveFile) {
    SampleBackend backend(scenario(sample::scenarios::postponedMatch));
    const auto* match = sample::scenarios::postponed(backend.season());
    ASSERT_NE(match, nullptr);
    ASSERT_EQ(check(backend, CalculusDaysService(CalculusDaysRequest{101}), accepted()), "");
    int offered = 0;
    for (const auto& day : payload(send(backend, CalculusDaysService(CalculusDaysRequest{101}), Host::main, {}))) {
        if (!day.contains("r")) continue;
        ++offered;
        EXPECT_EQ(day.value("ga", 0), sample::Season::currentDay);
        ASSERT_EQ(day["r"].size(), 1u);
        EXPECT_EQ(day["r"][0].value("id_a", 0), match->home);
        EXPECT_EQ(day["r"][0].value("squadra_b", std::string()), backend.season().club(match->away)->name);
    }
    EXPECT_EQ(offered, 1);

    const auto live = json::parse(get(backend, "/live/" + std::to_string(sample::Season::seasonId) + "/live_" +
                                                   std::to_string(sample::Season::currentDay) + ".json"));
    int postponed = 0;
    for (const auto& m : live["data"]["inc"]) postponed += m.value("sto", 0) == 6;
    EXPECT_EQ(postponed, 1);
    for (const auto& p : live["data"]["pl"]) EXPECT_NE(p.value("id_s", 0), match->home) << p.dump();
}

TEST(ScenariosContract, ABattleRoyaleMeetsEveryTeamWithEveryOtherAndTellsEachDaysRecord) {
    SampleBackend backend(scenario(sample::scenarios::battleRoyale));
    const auto& league = *backend.season().league(7);
    const auto& royale = league.competitions.back();
    ASSERT_EQ(royale.type, 3);
    ASSERT_EQ(check(backend, LeagueProfileService{}, accepted()), "");
    ASSERT_EQ(check(backend, CompetitionDetailService(royale.id, "token-7"), accepted()), "");
    const auto detail = payload(send(backend, CompetitionDetailService(royale.id, "token-7"), Host::main, {}));
    EXPECT_EQ(detail.value("t", 0), 10);
    const std::size_t teams = league.teams.size();
    for (const auto& day : detail["cale"]["cinc"]) EXPECT_EQ(day["inc"].size(), teams * (teams - 1) / 2);

    ASSERT_EQ(check(backend, CompetitionBattleRoyaleService(royale.id, "token-7"), accepted()), "");
    const auto days = payload(send(backend, CompetitionBattleRoyaleService(royale.id, "token-7"), Host::main, {}));
    // The played days of the seven: the three before the current one.
    ASSERT_EQ(days.size(), 3u);
    for (const auto& day : days) {
        ASSERT_EQ(day["t"].size(), teams);
        for (const auto& team : day["t"]) {
            EXPECT_EQ(team.value("v", 0) + team.value("n", 0) + team.value("p", 0), static_cast<int>(teams) - 1);
            EXPECT_EQ(team.value("pc", 0), 3 * team.value("v", 0) + team.value("n", 0));
        }
    }
    // The season is made with it: it cannot be switched on later.
    SampleBackend plain;
    EXPECT_FALSE(plain.applyScenario(sample::scenarios::battleRoyale));
    // The league of the default season has none.
    for (const auto& c : plain.season().league(7)->competitions) EXPECT_NE(c.type, 3);
}

TEST(ScenariosContract, TheNewFeaturesAreSwitchedOnByTheCheckAndTheirPagesAndAnimationsRead) {
    SampleBackend backend(scenario(sample::scenarios::newFeature));
    const auto check = json::parse(get(backend, "/check.json"));
    std::string address;
    bool active = false;
    for (const auto& entry : check["configuration"]) {
        if (entry.value("cod", "") == "featureIntroductionUrl") address = entry.value("value", "");
        if (entry.value("cod", "") == "featureIntroductionActive") active = entry.value("value", "") == "true";
    }
    EXPECT_TRUE(active);
    ASSERT_FALSE(address.empty());
    const auto pages = fnd::json::decode<PopupNewFeatureResponse>(get(backend, address));
    ASSERT_FALSE(pages.isFailure()) << errorDescription(pages.error());
    ASSERT_EQ(pages.value().pages.size(), 2u);
    EXPECT_FALSE(pages.value().error());

    // The first page plays an animation of each appearance, which the
    // program's player reads and draws: the dark one on a dark card, and a
    // picture that moves from one moment to the next.
    const auto& animated = pages.value().pages[0];
    ASSERT_TRUE(animated.animation);
    ASSERT_TRUE(animated.animation->dark);
    EXPECT_FALSE(animated.image) << "the animation stands where a picture would";
    EXPECT_TRUE(pages.value().pages[1].image);
    auto frame = [&](const std::string& address, double at) {
        auto parsed = ui::VectorAnimation::fromJSON(get(backend, address), address);
        EXPECT_TRUE(parsed.isSuccess()) << address << ": "
                                        << (parsed.isSuccess() ? std::string() : errorDescription(parsed.error()));
        if (!parsed.isSuccess()) return ui::Bitmap();
        EXPECT_TRUE(parsed.value().drawable()) << address;
        return parsed.value().render(at, 155, 155);
    };
    const auto light = frame(animated.animation->light, 0), dark = frame(*animated.animation->dark, 0);
    ASSERT_FALSE(light.empty());
    ASSERT_FALSE(dark.empty());
    const auto luminance = [](const ui::Bitmap& b) {
        const auto* p = b.at(40, 20); // the card, clear of the clock and the coin
        return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    };
    EXPECT_GT(luminance(light), 200);
    EXPECT_LT(luminance(dark), 80);
    EXPECT_NE(frame(animated.animation->light, 15), light) << "the hand has moved on";
    EXPECT_TRUE(get(backend, "/anim/novita-nessuna-light.json").empty()) << "no animation of that name";

    // Without the scenario the check leaves the feature off.
    SampleBackend plain;
    EXPECT_EQ(get(plain, "/check.json").find("featureIntroduction"), std::string::npos);
}

// The markets' scenarios change the demo league's markets once, however
// often they are switched on; the default season's markets keep no promise.
TEST(ScenariosContract, TheMarketsScenariosChangeTheMarketsOnce) {
    const auto ledger = [](SampleBackend& backend) {
        return sample::MarketBook(backend.season(), *backend.season().league(7), backend.state().snapshot(),
                                  backend.marketAnchor(), true);
    };
    const auto ended = [&](SampleBackend& backend) {
        int count = 0;
        const auto book = ledger(backend);
        for (const auto& market : book.markets())
            for (const auto& auction : book.data(market.value("id", std::string())).value("auctions", json::array()))
                count += auction.value("id", std::string()).rfind("a-ended-", 0) == 0;
        return count;
    };
    SampleBackend auctions(scenario(sample::scenarios::closedAuction));
    EXPECT_EQ(ended(auctions), 2);
    ASSERT_TRUE(auctions.applyScenario(sample::scenarios::closedAuction));
    EXPECT_EQ(ended(auctions), 2);

    const auto promised = [&](SampleBackend& backend, sample::MarketKind kind) {
        int count = 0;
        for (const auto& market : ledger(backend).markets())
            if (market.value("mType", 0) == static_cast<int>(kind)) count += market.value("pfree", 1) == 2;
        return count;
    };
    SampleBackend promises(scenario(sample::scenarios::promises));
    EXPECT_GT(promised(promises, sample::MarketKind::smartAuction), 0);
    EXPECT_GT(promised(promises, sample::MarketKind::sealedBids), 0);
    SampleBackend plain;
    EXPECT_EQ(ended(plain), 0);
    EXPECT_EQ(promised(plain, sample::MarketKind::smartAuction), 0);
}

// The demo team's matches of the last matchday, in every competition of the
// league: how many it played and how many it won on goals.
std::pair<int, int> lastDayWins(const SampleBackend& backend, const sample::League& league) {
    int played = 0, won = 0;
    for (const auto& competition : league.competitions) {
        const auto calculated = sample::calculatedCompetition(backend.season(), backend.state(), league, competition);
        for (const auto& m : calculated.matches) {
            if (m.day != sample::Season::currentDay - 1 || (m.teamA != league.userTeamId && m.teamB != league.userTeamId))
                continue;
            ++played;
            const bool home = m.teamA == league.userTeamId;
            won += (home ? m.goalsA > m.goalsB : m.goalsB > m.goalsA) ? 1 : 0;
        }
    }
    return {played, won};
}

TEST(ScenariosContract, AWonMatchGivesTheDemoTeamEachMatchOfTheLastMatchdayAndLastsOnItsState) {
    TempDir tmp;
    auto options = scenario(sample::scenarios::wonMatch);
    options.stateFile = tmp.path() / "state.json";
    std::pair<int, int> first;
    {
        SampleBackend backend(options);
        for (const auto& league : backend.season().leagues()) {
            if (league.open) continue;
            const auto [played, won] = lastDayWins(backend, league);
            EXPECT_GT(played, 0) << league.name;
            EXPECT_EQ(won, played) << league.name;
        }
        first = lastDayWins(backend, *backend.season().league(7));
        // The league's calendar tells the same win the home's card reads.
        ASSERT_EQ(
            check(backend, CompetitionDetailService(backend.season().league(7)->competitions.front().id, "token-7"), accepted()),
            "");
    }
    // The default season gives the demo team no win that day.
    SampleBackend plain;
    const auto [played, won] = lastDayWins(plain, *plain.season().league(7));
    EXPECT_EQ(played, first.first);
    EXPECT_LT(won, played);
    // Started again on its state without the scenario, the back-end keeps the win.
    options.scenario.clear();
    SampleBackend again(options);
    EXPECT_EQ(lastDayWins(again, *again.season().league(7)), first);
}

TEST(ScenariosContract, NoLineupsLeavesTwoTeamsOfTheCurrentMatchdayWithoutOne) {
    SampleBackend backend(scenario(sample::scenarios::noLineups));
    const auto& league = *backend.season().league(7);
    const auto teams = sample::scenarios::teamsWithoutLineup(backend.season(), league);
    ASSERT_EQ(teams.size(), 2u);
    for (int team : teams) {
        EXPECT_NE(team, league.userTeamId);
        EXPECT_NE(team, sample::Season::memberTeamId);
        const auto lineup = sample::lineupFor(backend.season(), backend.state(), league, team, sample::Season::currentDay);
        EXPECT_TRUE(lineup.starters.empty() && lineup.bench.empty()) << team;
    }
    // The administrator's list names them as teams still to set one; every other team of the demo has.
    const SetLineupAdminStatusService status(
        SetLineupAdminStatusServiceRequest{league.competitions.front().id, sample::Season::currentDay});
    ASSERT_EQ(check(backend, status, accepted()), "");
    int unset = 0;
    for (const auto& row : payload(send(backend, status, Host::main, {}))) {
        const int id = row.value("id", 0);
        const bool without = std::find(teams.begin(), teams.end(), id) != teams.end() || id == league.userTeamId;
        EXPECT_EQ(row.value("a", 0), without ? -1 : 1) << row.dump();
        unset += row.value("a", 0) == -1;
    }
    EXPECT_EQ(unset, 3);
    // Their match's line-ups send each side without a module, as a team that set none.
    const auto& championship = league.competitions.front();
    const FormationService formations(FormationRequest{std::to_string(championship.id), std::nullopt}, false);
    ASSERT_EQ(check(backend, formations, accepted()), "");
    int sides = 0;
    const auto lineups = payload(send(backend, formations, Host::main, {}));
    for (const auto& match : lineups["formazioni"])
        for (const auto& team : match["sq"]) {
            if (std::find(teams.begin(), teams.end(), team.value("id", 0)) == teams.end()) {
                EXPECT_TRUE(team.contains("m")) << team.dump();
                continue;
            }
            ++sides;
            EXPECT_FALSE(team.contains("m")) << team.dump();
            EXPECT_TRUE(team["pl"].empty()) << team.dump();
            EXPECT_EQ(team.value("dt", std::string()), "0001-01-01T00:00:00");
        }
    EXPECT_EQ(sides, 2);
    // The default season leaves no team of the demo without one.
    SampleBackend plain;
    for (int team : teams)
        EXPECT_FALSE(sample::lineupFor(plain.season(), plain.state(), league, team, sample::Season::currentDay).starters.empty());
}

// The switches the check turns on, each by its scenario only.
TEST(ScenariosContract, TheShirtShopAndTheProbablePromotionAreSwitchedOnByTheCheck) {
    const auto valueOf = [](SampleBackend& backend, const char* code) -> std::optional<std::string> {
        const auto check = json::parse(get(backend, "/check.json"));
        for (const auto& entry : check["configuration"])
            if (entry.value("cod", "") == code) return entry.value("value", "");
        return std::nullopt;
    };
    SampleBackend shop(scenario(sample::scenarios::shirtShop));
    EXPECT_EQ(valueOf(shop, "abilita_carrello"), "true");
    EXPECT_EQ(valueOf(shop, "promo_probable_live"), std::nullopt);
    SampleBackend promo(scenario(sample::scenarios::probablePromo));
    const auto picture = valueOf(promo, "promo_probable_live");
    ASSERT_TRUE(picture);
    EXPECT_EQ(valueOf(promo, "abilita_carrello"), std::nullopt);
    // The promotion's picture is one the back-end draws.
    const auto png = get(promo, *picture);
    EXPECT_EQ(png.substr(0, 4), "\x89PNG") << *picture;
    // The check's stamp differs, so a program that read the default check reads this one anew.
    SampleBackend plain;
    EXPECT_NE(get(promo, "/mini.json"), get(plain, "/mini.json"));
    EXPECT_EQ(valueOf(plain, "abilita_carrello"), std::nullopt);
    EXPECT_EQ(valueOf(plain, "promo_probable_live"), std::nullopt);
    // Switched on while the back-end runs, as the tours do.
    ASSERT_TRUE(plain.applyScenario(sample::scenarios::shirtShop));
    EXPECT_EQ(valueOf(plain, "abilita_carrello"), "true");
}

} // namespace
} // namespace drovo::test
