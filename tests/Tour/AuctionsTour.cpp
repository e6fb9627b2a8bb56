// The markets that move with the clock, through the program's console: the
// smart auction (an auction opened on a free agent, outbid by the other team
// as the virtual clock runs, raised back and won at its end), the sealed
// bids (an envelope in the running round, opened when the round ends) and
// the trades (the other team's proposal accepted, the user's answered by the
// other team a little later), each from the side menu's
// markets, its result read in the movements, the roster and the credits;
// what the clock decided shows in the Squadre tab and the team detail once
// the dashboard's pull has refreshed the league.
// The demo's markets are set to short timings first, so the clock moves
// minutes, not hours.
#include "MarketsTourSupport.hpp"

#include <algorithm>
#include <chrono>

#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::tour {

class AuctionsTour : public MarketsTourTest {
protected:
    // The team the raise screen shows with the best bid.
    static bool leaderIs(const Screen& raise, const std::string& team) {
        const auto lines = raise.linesWith("MarketsPlaySmartAuctionRaiseController.winningBidTeamNameLabel");
        return lines.size() == 1 && lines.front().find("\"" + team + "\"") != std::string::npos;
    }
    // Waits in steps until the text shows on the tab; a tab loads when it
    // appears, so each step goes back to it from the hub.
    Screen waitOnTab(const std::string& tab, const std::string& text, int steps, int seconds) {
        auto screen = openTab(tab);
        for (int step = 0; step < steps && !screen.shows(text); ++step) {
            run("wait " + std::to_string(seconds));
            run("tap Hub");
            run("wait 1");
            screen = openTab(tab);
        }
        return screen;
    }
    // The user's team as a person finds it after an outcome he did not
    // trigger: back on the home, the dashboard pulled down (the league's
    // refresh), then the Squadre tab and the team's detail, its roster
    // scrolled until the player shows (or to its end).
    struct TeamAsShown {
        Screen list, detail;
    };
    TeamAsShown userTeamAfterPull(const std::string& player) {
        for (int step = 0; step < 8 && run("dump").name() != "MainTabBarController"; ++step) {
            run("back");
            run("wait 1");
        }
        run("tap Home");
        run("wait 2");
        run("scroll DashboardController.collectionView 0 -300");
        run("wait 5");
        TeamAsShown out;
        out.list = openTab("Squadre");
        run("tap " + userTeamName());
        out.detail = scrollUntil("TeamRosterController.tableView", player, run("wait 3"), 8);
        return out;
    }
    // The shown roster of the team detail holds the player.
    static bool rosterShows(const Screen& detail, const std::string& player) {
        for (const auto& line : detail.linesWith("#TeamRosterCell.name "))
            if (line.find("\"" + player + "\"") != std::string::npos) return true;
        return false;
    }
};

TEST_F(AuctionsTour, TheOtherTeamOutbidsTheUserWhoRaisesBackAndWinsThePlayer) {
    // An auction ends a minute after its last bid.
    changeMarkets([](sample::MarketBook& book) { book.market("m-102")["tmout"] = 1; });
    login();
    const int credits = book().credits(userTeam());
    auto hub = openMarket("Asta smart");
    EXPECT_FALSE(hub.showsError()) << hub.text;
    EXPECT_TRUE(hub.shows("Non ti sei aggiudicato nessuna asta")) << hub.text;

    auto agents = openTab("Apri");
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << agents.text;
    const auto& name = nameOf(player);
    run("tap " + name);
    auto create = run("wait 2");
    ASSERT_EQ(create.name(), "MarketsPlayCreateBidController") << create.text;
    run("tap Crea asta");
    auto created = run("wait 2");
    EXPECT_TRUE(created.shows("Asta creata con successo!")) << created.text;
    run("tap Chiudi");
    run("wait 1");
    EXPECT_EQ(book().ownerOf(player), 0) << "an auction that runs has assigned nobody";

    // The running auctions: the user's leads until the other team answers half a minute later.
    auto running = openTab("In corso");
    ASSERT_TRUE(running.shows(name)) << running.text;
    run("tap " + name);
    auto raise = run("wait 1");
    ASSERT_EQ(raise.name(), "MarketsPlaySmartAuctionRaiseController") << raise.text;
    EXPECT_TRUE(leaderIs(raise, userTeamName())) << "the user's bid leads\n" << raise.text;
    // Half a minute later the other team has answered: the screen opened again shows it leading.
    for (int step = 0; step < 6 && !leaderIs(raise, rivalTeam().name); ++step) {
        run("tap MarketsPlaySmartAuctionRaiseController.closeButton");
        run("wait 10");
        run("tap " + name);
        raise = run("wait 1");
    }
    EXPECT_TRUE(leaderIs(raise, rivalTeam().name)) << "the other team outbid the user\n" << raise.text;
    const auto rivalBid = numberOn(raise, "MarketsPlaySmartAuctionRaiseController.winningBidCreditsLabel");
    ASSERT_TRUE(rivalBid) << raise.text;

    // Raised past what the other team is willing to pay (its ceiling, as the back-end keeps it).
    int ceiling = 0;
    const auto auctions = book().data("m-102")["auctions"];
    for (const auto& auction : auctions)
        if (auction["pid"] == player) ceiling = auction["abid"].value(std::to_string(rivalTeam().id), 0);
    const int bid = ceiling + 1;
    ASSERT_GT(bid, *rivalBid);
    ASSERT_LE(bid, credits);
    run("clear MarketsPlayBidView.bidTextField");
    run("type MarketsPlayBidView.bidTextField " + std::to_string(bid));
    // The amount counts once the keyboard's bar ends the editing.
    run("tap Fatto");
    run("tap Fai un'offerta");
    auto raised = run("wait 2");
    EXPECT_FALSE(raised.showsError()) << raised.text;
    if (raised.name() == "MarketsPlaySmartAuctionRaiseController") run("tap MarketsPlaySmartAuctionRaiseController.closeButton");

    // A minute after the last bid the auction ends and assigns him.
    auto movements = waitOnTab("Movimenti", name, 14, 15);
    EXPECT_TRUE(movements.shows(name)) << movements.text;
    EXPECT_TRUE(movements.shows(userTeamName())) << movements.text;
    ASSERT_TRUE(inRoster(userTeam(), player));
    EXPECT_EQ(book().costOf(userTeam(), player), bid);
    EXPECT_EQ(book().credits(userTeam()), credits - bid) << "the winning bid is what the credits lost";
    hub = openTab("Hub");
    EXPECT_FALSE(hub.shows("Non ti sei aggiudicato nessuna asta")) << hub.text;
    EXPECT_TRUE(hub.shows(name)) << "the hub's latest won auctions\n" << hub.text;
}

// An auction whose last bid was Demo FC's, which Demo FC could not pay when it
// ended: the player went to the other team's bid before it. The movement and
// the detail a person opens from it both name that team and its price.
TEST_F(AuctionsTour, AClosedAuctionsDetailNamesTheTeamThatWonItNotTheLastBid) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    constexpr std::int64_t minute = 60 * 1000;
    const int price = 35;
    int player = 0;
    const auto& all = backend().season().players();
    for (int id : sample::freeAgentsInNoAction(book()))
        if (!player && !sample::marketRoles(book(), id).empty() && !sample::refusalToTake(book(), rivalTeam().id, id, price) &&
            std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.name == nameOf(id); }) == 1)
            player = id;
    ASSERT_NE(player, 0);
    const int rival = rivalTeam().id, user = userTeam();
    changeMarkets([&](sample::MarketBook& book) {
        book.setCredits(user, 20);
        auto& data = book.data("m-102");
        if (!data.contains("auctions")) data["auctions"] = nlohmann::json::array();
        data["auctions"].push_back(
            {{"id", "a-passed-over"},
             {"pid", player},
             {"rndid", ""},
             {"opened", now - 60 * minute},
             {"bids", nlohmann::json::array({{{"tid", rival}, {"cost", price}, {"at", now - 60 * minute}},
                                             {{"tid", user}, {"cost", price + 1}, {"at", now - 55 * minute}}})},
             {"closed", false}});
    });
    login();
    openMarket("Asta smart");
    auto movements = openTab("Movimenti");
    for (int i = 0; i < 5 && !movements.shows(nameOf(player)); ++i) movements = run("wait 1");
    ASSERT_TRUE(movements.shows(nameOf(player))) << movements.text;
    EXPECT_TRUE(inRoster(rival, player));
    run("tap " + nameOf(player));
    const auto detail = run("wait 2");
    ASSERT_EQ(detail.name(), "MarketsPlaySmartAuctionMovementsAuctionDetailController") << detail.text;
    const auto team = detail.textsOf("MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader.winningBidTeamNameLabel");
    EXPECT_EQ(team, std::vector<std::string>{rivalTeam().name}) << detail.text;
    EXPECT_EQ(numberOn(detail, "MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader.winningBidCreditsLabel"), price)
        << detail.text;
}

TEST_F(AuctionsTour, AnEnvelopeOfTheRunningRoundBuysThePlayerWhenTheRoundCloses) {
    // One round, ending one to two minutes from now (rounds end on the minute).
    const auto now = sample::SampleBackend::now();
    const std::int64_t roundEnd = (now / 60000 + 2) * 60000;
    changeMarkets([&](sample::MarketBook& book) {
        book.market("m-106")["rnds"] = nlohmann::json::array(
            {{{"id", "b-tour"}, {"sDate", sample::marketDate(now - 3600000)}, {"eDate", sample::marketDate(roundEnd)}}});
    });
    login();
    const int credits = book().credits(userTeam());
    auto hub = openMarket("Buste chiuse");
    EXPECT_FALSE(hub.showsError()) << hub.text;

    auto agents = openTab("Crea");
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << agents.text;
    const auto& name = nameOf(player);
    run("tap " + name);
    auto offer = run("wait 2");
    ASSERT_TRUE(offer.shows("Scadenza tornata")) << offer.text;
    const int bid = book().quotationOf(player) + 10;
    run("clear MarketsPlayBidView.bidTextField");
    run("type MarketsPlayBidView.bidTextField " + std::to_string(bid));
    run("tap Fatto");
    run("tap MarketsPlaySealedBidOfferController.button");
    auto placed = run("wait 2");
    EXPECT_TRUE(placed.shows("Busta creata con successo!")) << placed.text;
    run("tap Chiudi");
    run("wait 1");
    EXPECT_EQ(book().ownerOf(player), 0) << "envelopes stay closed while the round runs";

    // The round ends on the program's clock: its envelopes are opened.
    auto movements = waitOnTab("Movimenti", name, 14, 15);
    EXPECT_TRUE(movements.shows(name)) << movements.text;
    EXPECT_TRUE(movements.shows(userTeamName())) << movements.text;
    EXPECT_TRUE(inRoster(userTeam(), player));
    EXPECT_EQ(book().credits(userTeam()), credits - bid) << "the envelope's offer is what the credits lost";

    // Once the league is refreshed, the user's team shows what the round decided.
    const auto team = userTeamAfterPull(name);
    ASSERT_EQ(team.list.name(), "MainTabBarController") << team.list.text;
    EXPECT_EQ(numberOn(team.list, "TeamListCell.credits"), credits - bid) << "the user's row, first\n" << team.list.text;
    ASSERT_EQ(team.detail.name(), "TeamDetailController") << team.detail.text;
    EXPECT_EQ(numberOn(team.detail, "TeamDetailController.credits"), credits - bid) << team.detail.text;
    EXPECT_TRUE(rosterShows(team.detail, name)) << team.detail.text;
}

TEST_F(AuctionsTour, AnEnvelopeConfirmedAfterItsRoundClosedIsRefusedWithTheRoundsMessage) {
    // The round closes one to two minutes from now; the next opens an hour later.
    const auto now = sample::SampleBackend::now();
    const std::int64_t roundEnd = (now / 60000 + 2) * 60000;
    changeMarkets([&](sample::MarketBook& book) {
        book.market("m-106")["rnds"] = nlohmann::json::array(
            {{{"id", "b-closing"}, {"sDate", sample::marketDate(now - 3600000)}, {"eDate", sample::marketDate(roundEnd)}},
             {{"id", "b-next"},
              {"sDate", sample::marketDate(roundEnd + 3600000)},
              {"eDate", sample::marketDate(roundEnd + 7200000)}}});
    });
    login();
    const int credits = book().credits(userTeam());
    openMarket("Buste chiuse");
    auto agents = openTab("Crea");
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << agents.text;
    run("tap " + nameOf(player));
    auto offer = run("wait 2");
    ASSERT_TRUE(offer.shows("Scadenza tornata")) << offer.text;
    run("clear MarketsPlayBidView.bidTextField");
    run("type MarketsPlayBidView.bidTextField " + std::to_string(book().quotationOf(player) + 10));
    run("tap Fatto");

    // The user waits past the round's close before confirming.
    run("wait 150");
    run("tap MarketsPlaySealedBidOfferController.button");
    auto refused = run("wait 2");
    EXPECT_EQ(refused.name(), "MarketsPlaySealedBidOfferController") << "the screen stays open\n" << refused.text;
    EXPECT_TRUE(refused.shows("La tornata è terminata: nessuna tornata è in corso")) << refused.text;
    EXPECT_FALSE(refused.shows("Busta creata con successo!")) << refused.text;
    EXPECT_EQ(book().credits(userTeam()), credits);
    const auto data = book().data("m-106");
    EXPECT_TRUE(!data.contains("envelopes") || data["envelopes"].empty()) << data.dump();
}

TEST_F(AuctionsTour, TheUserAcceptsTheOtherTeamsProposalAndThePlayersChangeTeams) {
    login();
    auto hub = openMarket("Scambi d'autunno");
    EXPECT_TRUE(hub.shows("Nuove proposte in arrivo")) << hub.text;
    EXPECT_FALSE(hub.shows("Nessuna proposta in arrivo")) << hub.text;
    EXPECT_TRUE(hub.shows(rivalTeam().name)) << hub.text;
    // What the other side offers and asks for, as the back-end holds it.
    const auto proposal = book().data("m-103")["proposals"].at(0);
    const int offered = proposal["pofed"].at(0).get<int>();
    const int asked = proposal["preqe"].at(0).get<int>();
    ASSERT_EQ(book().ownerOf(offered), rivalTeam().id);
    ASSERT_EQ(book().ownerOf(asked), userTeam());

    run("tap MarketsPlayTradesHubProposalCell.proposalView");
    auto detail = run("wait 2");
    ASSERT_TRUE(detail.shows("Accetta")) << detail.text;
    run("tap Accetta");
    auto accepted = run("wait 2");
    EXPECT_FALSE(accepted.showsError()) << accepted.text;
    EXPECT_EQ(book().ownerOf(offered), userTeam()) << "the offered player joined the user's team";
    EXPECT_EQ(book().ownerOf(asked), rivalTeam().id) << "the asked player left for the other team";

    auto movements = openTab("Movimenti");
    EXPECT_TRUE(movements.shows(rivalTeam().name)) << movements.text;
    EXPECT_TRUE(movements.shows(userTeamName())) << movements.text;
}

TEST_F(AuctionsTour, TheOtherTeamAcceptsTheUsersFairProposalAfterAWhile) {
    // The other team answers ten seconds after a proposal.
    changeMarkets([](sample::MarketBook& book) { book.data("m-103")["answerSeconds"] = 10; });
    login();
    const int credits = book().credits(userTeam());
    openMarket("Scambi d'autunno");
    auto teams = openTab("Scambia");
    ASSERT_TRUE(teams.shows(rivalTeam().name)) << teams.text;
    run("tap " + rivalTeam().name);
    auto detail = run("wait 2");
    ASSERT_EQ(detail.name(), "MarketsPlayTradesProposalDetailController") << detail.text;

    // Each side's players picker, by its own identifier: the user's most
    // valued player offered for the other team's least valued one.
    auto byValue = [&](int team) {
        auto roster = book().roster(team);
        std::stable_sort(roster.begin(), roster.end(),
                         [&](int a, int b) { return book().quotationOf(a) > book().quotationOf(b); });
        return roster;
    };
    auto pick = [&](const std::string& side, std::vector<int> players) {
        run("tap MarketsPlayTradesProposalDetailController." + side + ".playersView.selectButton");
        auto list = run("wait 2");
        EXPECT_EQ(list.name(), "MarketsPlayTradesPlayersSelectionController") << list.text;
        const int player = firstShown(list, players);
        EXPECT_NE(player, 0) << list.text;
        if (!player) return 0;
        run("tap " + nameOf(player));
        run("tap MarketsPlayTradesPlayersSelectionController.selectButton");
        run("wait 2");
        return player;
    };
    const int offered = pick("senderView", byValue(userTeam()));
    auto theirs = byValue(rivalTeam().id);
    std::reverse(theirs.begin(), theirs.end());
    const int asked = pick("receiverView", theirs);
    ASSERT_TRUE(offered && asked);
    ASSERT_GE(book().quotationOf(offered), book().quotationOf(asked)) << "a fair proposal for the other team";
    run("tap Proponi");
    auto sent = run("wait 2");
    EXPECT_TRUE(sent.shows("Proposta di scambio inviata!")) << sent.text;
    run("tap Chiudi");
    run("wait 1");
    EXPECT_EQ(book().ownerOf(offered), userTeam()) << "nothing moves before the answer";

    // Answered on the program's clock: the accepted trade among the movements.
    auto movements = openTab("Movimenti");
    for (int step = 0; step < 6 && !movements.shows("Accettata"); ++step) {
        run("wait 5");
        run("tap Hub");
        run("wait 1");
        movements = openTab("Movimenti");
    }
    EXPECT_TRUE(movements.shows("Accettata")) << movements.text;
    EXPECT_TRUE(movements.shows(rivalTeam().name)) << movements.text;
    EXPECT_EQ(book().ownerOf(offered), rivalTeam().id);
    EXPECT_EQ(book().ownerOf(asked), userTeam());
    EXPECT_EQ(book().credits(userTeam()), credits) << "a trade without credits moves none";
    // The user's roster, as the next proposal's picker lists it, holds the player he got.
    openTab("Scambia");
    run("tap " + rivalTeam().name);
    run("wait 2");
    run("tap MarketsPlayTradesProposalDetailController.senderView.playersView.selectButton");
    auto roster = scrollUntil("MarketsPlayTradesPlayersSelectionController.tableView", nameOf(asked), run("wait 2"));
    EXPECT_TRUE(roster.shows(nameOf(asked))) << roster.text;
    run("back");
    run("wait 1");

    // Once the league is refreshed, the team detail's roster has the player
    // got and no longer the one given; the credits did not move.
    auto team = userTeamAfterPull(nameOf(asked));
    EXPECT_EQ(numberOn(team.list, "TeamListCell.credits"), credits) << team.list.text;
    ASSERT_EQ(team.detail.name(), "TeamDetailController") << team.detail.text;
    EXPECT_TRUE(rosterShows(team.detail, nameOf(asked))) << team.detail.text;
    run("scroll TeamRosterController.tableView -5000");
    team.detail = scrollUntil("TeamRosterController.tableView", nameOf(offered), run("wait 1"), 8);
    EXPECT_FALSE(rosterShows(team.detail, nameOf(offered))) << "the player given left the roster\n" << team.detail.text;
}

// The plain member's program: Demo FC's proposal to his team waits for his
// answer however long he takes and whatever his program refreshes, and his
// answer is the one that moves the players.
TEST_F(AuctionsTour, DemoFCsProposalWaitsInTheMembersHubUntilHeAnswersIt) {
    const int member = sample::Season::memberTeamId;
    const int offered = book().roster(userTeam()).front(), asked = book().roster(member).front();
    const auto sentAt =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    changeMarkets([&](sample::MarketBook& ledger) {
        ledger.data("m-103")["proposals"].push_back({{"id", "t-900"},
                                                     {"senId", userTeam()},
                                                     {"recId", member},
                                                     {"offed", 0},
                                                     {"reqed", 0},
                                                     {"pofed", {offered}},
                                                     {"preqe", {asked}},
                                                     {"pDate", sentAt},
                                                     {"status", 1}});
    });
    const auto status = [&] {
        const auto proposals = book().data("m-103")["proposals"];
        for (const auto& p : proposals)
            if (p["id"] == "t-900") return p["status"].get<int>();
        return 0;
    };
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::memberUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::memberPassword);
    run("tap Login.login");
    ASSERT_EQ(run("wait 4").name(), "MainTabBarController");

    // Past the minute the teams no one coaches take, the league refreshed by a pull.
    run("wait 90");
    run("scroll DashboardController.collectionView 0 -300");
    run("wait 5");
    EXPECT_EQ(status(), 1) << "the member's refresh answered nothing";
    auto hub = openMarket("Scambi d'autunno");
    EXPECT_EQ(status(), 1) << "nor did his markets";
    EXPECT_TRUE(hub.shows("Nuove proposte in arrivo")) << hub.text;
    EXPECT_TRUE(hub.shows(userTeamName())) << hub.text;

    run("tap MarketsPlayTradesHubProposalCell.proposalView");
    auto detail = run("wait 2");
    ASSERT_TRUE(detail.shows("Accetta")) << detail.text;
    run("tap Accetta");
    auto accepted = run("wait 2");
    EXPECT_FALSE(accepted.showsError()) << accepted.text;
    EXPECT_EQ(status(), 4);
    EXPECT_EQ(book().ownerOf(offered), member) << "Demo FC's player joined the member's team";
    EXPECT_EQ(book().ownerOf(asked), userTeam());
}

} // namespace drovo::tour
