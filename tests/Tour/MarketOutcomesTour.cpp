// What the markets answer, read on the screens as a person reads them: an
// auction and an envelope on two strikers for a team with room for one
// settle in the clock's order within the roster's maximum, an automatic raise
// past the credits stops, and nothing reads as cancelled; a release is listed
// with the releases, not with the purchases; a new auction's deadline is its
// own end; the smart auction's rules describe its duration.
#include "MarketsTourSupport.hpp"

#include <algorithm>

#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/Locale.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::tour {

using nlohmann::json;

// Each test seeds the ledger through changeMarkets, drives the program with run, and compares what
// the screens say with a fresh book() or with ids kept from the seeding. The helpers choose
// players whose names are unique, because both taps and checks go by name.
class MarketOutcomesTour : public MarketsTourTest {
protected:
    // In milliseconds, the unit of the ledger's "at", "opened" and "rend" values.
    static constexpr std::int64_t minute = 60000;

    // The integer division drops the milliseconds before formatting, so 90500 becomes 90 seconds.
    // The current time zone makes the result a local time, which is compared as plain text with a
    // label.
    static std::string written(std::int64_t epochMilliseconds, const char* pattern) {
        return fnd::DateFormatter(pattern, fnd::TimeZone::current(), fnd::Locale::posix())
            .string(fnd::Date::fromTimeIntervalSince1970(static_cast<double>(epochMilliseconds / 1000)));
    }
    // The id must belong to a player of the season, since the lookup's result is dereferenced at
    // once.
    const std::string& role(int player) { return backend().season().player(player)->classicRole; }
    // Counts from the book passed in, so inside an edit it already reflects the purchases and
    // releases made so far.
    int count(const sample::MarketBook& book, int team, const std::string& code) {
        const auto roster = book.roster(team);
        return static_cast<int>(std::count_if(roster.begin(), roster.end(), [&](int id) { return role(id) == code; }));
    }
    // The free agents of a role in no market action, cheapest first, each by a name no other player bears.
    std::vector<int> cheapest(const sample::MarketBook& book, const std::string& code) {
        std::vector<int> out;
        const auto& all = backend().season().players();
        for (int id : sample::freeAgentsInNoAction(book)) {
            // The count includes the player himself, so 1 means the name is unique. A shared name
            // would let another player's row satisfy or spoil a check.
            const auto namesakes = std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.name == nameOf(id); });
            if (role(id) == code && namesakes == 1) out.push_back(id);
        }
        // Equal quotations keep the order they were listed in, so the same ledger gives the same
        // picks.
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return book.quotationOf(a) < book.quotationOf(b); });
        return out;
    }
    // The text the screen's label of that identifier shows ("" when none).
    static std::string textOf(const Screen& screen, const std::string& identifier) {
        const auto texts = screen.textsOf(identifier);
        return texts.empty() ? std::string() : texts.front();
    }
};

// Seeds two auctions and a round of envelopes, lets the clock pass all their ends, then reads the
// outcome on both markets' screens and in the ledger. The user starts with seven strikers and bids
// on two more, so only the one that settles first can join.
TEST_F(MarketOutcomesTour, AnAuctionAndAnEnvelopeForOneStrikerPlaceSettleWithinTheMaximumAndTheCredits) {
    const auto now = sample::SampleBackend::now();
    // Cut down to a whole minute, then four minutes on, so the end lies more than three and at
    // most four minutes away. With now at 630000 the round ends at 840000, 210 seconds later.
    const std::int64_t roundEnd = (now / minute + 4) * minute;
    int won = 0, enveloped = 0, outbid = 0, wonPrice = 0;
    // The ids and the price are captured by reference, because the checks after the edit need the
    // players chosen inside it.
    changeMarkets([&](sample::MarketBook& book) {
        const int user = userTeam(), rival = rivalTeam().id;
        // Seven strikers: room for one more.
        for (int id : book.roster(user))
            if (role(id) == "A" && count(book, user, "A") > 7) book.release(user, id, 0);
        // The list is built once but the count is read again for each player, so buying stops at
        // exactly seven. The price of 1 has no lasting effect, as the credits are set outright
        // further down.
        for (int id : cheapest(book, "A"))
            if (count(book, user, "A") < 7) book.buy(user, id, 1, false);
        // The other side with room for both.
        for (int id : book.roster(rival))
            if ((role(id) == "A" && count(book, rival, "A") > 6) || (role(id) == "C" && count(book, rival, "C") > 8))
                book.release(rival, id, 0);
        // Asked again after the purchases above, because the strikers just bought are no longer
        // free agents.
        const auto strikers = cheapest(book, "A");
        won = strikers.at(0);
        enveloped = strikers.at(1);
        outbid = cheapest(book, "C").at(0);
        wonPrice = book.quotationOf(won);
        // Ten over the quotation, against the rival's one over, so price alone would give the user
        // this striker; only the full roster turns him away. With quotations 5, 7 and 3 the user
        // gets 5 + 17 + 3 + 1 = 26 credits. Setting aside 5 and 17 leaves 4 for the midfielder,
        // short of the rival's limit of 8.
        const int envelope = book.quotationOf(enveloped) + 10;
        // Credits for the auction and the envelope and the midfielder's opening bid, one over.
        book.setCredits(user, wonPrice + envelope + book.quotationOf(outbid) + 1);
        book.setCredits(rival, 300);
        // Auctions end two minutes after their last bid; the striker's has no rival, the
        // midfielder's is answered by the other side half a minute on.
        book.market("m-102")["tmout"] = 2;
        // Taken by reference so that the assignments below reach the ledger itself.
        auto& auctions = book.data("m-102");
        auctions["seeded"] = true;
        // Replaces the whole list, leaving just these two auctions in the market. "abid" maps a
        // team's id to its automatic limit: empty for the striker, and for the midfielder 30 over
        // the quotation for the user and 5 over for the rival. The user's limit is the higher one,
        // so he loses only if his credits stop the raise.
        auctions["auctions"] = json::array(
            {{{"id", "a-tour-won"},
              {"pid", won},
              {"rndid", "r0"},
              {"opened", now},
              {"bids", json::array({{{"tid", user}, {"cost", wonPrice}, {"at", now}}})},
              {"abid", json::object()},
              {"closed", false}},
             {{"id", "a-tour-outbid"},
              {"pid", outbid},
              {"rndid", "r0"},
              {"opened", now},
              {"bids", json::array({{{"tid", user}, {"cost", book.quotationOf(outbid)}, {"at", now}}})},
              {"abid",
               {{std::to_string(user), book.quotationOf(outbid) + 30}, {std::to_string(rival), book.quotationOf(outbid) + 5}}},
              {"closed", false}}});
        // The envelopes' round ends after both auctions.
        book.market("m-106")["rnds"] = json::array(
            {{{"id", "b-tour"}, {"sDate", sample::marketDate(now - 60 * minute)}, {"eDate", sample::marketDate(roundEnd)}}});
        // Both envelopes name the same player and round, and "rend" repeats the round's end set
        // above.
        book.data("m-106")["envelopes"] = json::array({{{"id", "e-tour-user"},
                                                        {"rndid", "b-tour"},
                                                        {"rend", roundEnd},
                                                        {"pid", enveloped},
                                                        {"tid", user},
                                                        {"cost", envelope},
                                                        {"pidf", 0},
                                                        {"cpidf", 0},
                                                        {"at", now},
                                                        {"closed", false}},
                                                       {{"id", "e-tour-rival"},
                                                        {"rndid", "b-tour"},
                                                        {"rend", roundEnd},
                                                        {"pid", enveloped},
                                                        {"tid", rival},
                                                        {"cost", book.quotationOf(enveloped) + 1},
                                                        {"pidf", 0},
                                                        {"cpidf", 0},
                                                        {"at", now},
                                                        {"closed", false}}});
    });
    // Comes after the seeding, so the program meets the markets already changed.
    login();
    // Past the round's end on the program's clock.
    run("wait " + std::to_string((roundEnd - now) / 1000 + 20));

    auto hub = openMarket("Asta smart");
    EXPECT_FALSE(hub.showsError()) << hub.text;
    EXPECT_TRUE(hub.shows(nameOf(won))) << "the won auction is among the latest\n" << hub.text;
    EXPECT_FALSE(hub.shows(nameOf(outbid))) << "the other side won the midfielder\n" << hub.text;
    EXPECT_FALSE(hub.shows("Annullata dall'admin")) << hub.text;
    EXPECT_FALSE(hub.shows("Giocatore all'asta non trovato")) << hub.text;
    // The seven seeded strikers plus the one won. A missing label reads as "" and fails here too.
    EXPECT_EQ(textOf(hub, "MarketsPlayRosterSummaryView.fourthRolePlayersNumbersLabel"), "8") << "eight strikers, the maximum\n"
                                                                                              << hub.text;
    auto movements = openTab("Movimenti");
    const auto outbidRows = movements.linesWith(nameOf(outbid));
    EXPECT_FALSE(outbidRows.empty()) << movements.text;
    EXPECT_TRUE(movements.shows(rivalTeam().name)) << "bought by the other side\n" << movements.text;
    EXPECT_FALSE(movements.shows("Annullata dall'admin")) << movements.text;

    auto screen = run("back");
    // Goes back a screen at a time, at most four more, until the list of markets is reached; the
    // next market is opened from there.
    for (int step = 0; step < 4 && screen.name() != "MarketsListContainerController"; ++step) screen = run("back");
    run("tap Buste chiuse");
    run("wait 3");
    auto envelopes = openTab("Movimenti");
    EXPECT_TRUE(envelopes.shows(nameOf(enveloped))) << envelopes.text;
    EXPECT_TRUE(envelopes.shows(rivalTeam().name)) << "the next envelope bought him\n" << envelopes.text;
    // The user's higher envelope was passed over, so his team must not appear as a buyer.
    EXPECT_FALSE(envelopes.shows(userTeamName())) << envelopes.text;
    EXPECT_FALSE(envelopes.shows("Annullata dall'admin")) << envelopes.text;

    // A new copy of the ledger, taken after everything has settled, checks the same outcome apart
    // from the screens.
    const auto after = book();
    EXPECT_EQ(count(after, userTeam(), "A"), 8);
    EXPECT_EQ(after.ownerOf(won), userTeam());
    EXPECT_EQ(after.ownerOf(enveloped), rivalTeam().id);
    EXPECT_EQ(after.ownerOf(outbid), rivalTeam().id);
    // A raise beyond what the credits allow would show up here as a negative balance.
    EXPECT_GE(after.credits(userTeam()), 0);
}

// Seeds one purchase and one release in the same market, each with its own movement, and checks
// that each list shows its own player and not the other.
TEST_F(MarketOutcomesTour, AReleaseIsListedWithTheReleasesNotWithThePurchases) {
    int bought = 0, released = 0;
    changeMarkets([&](sample::MarketBook& book) {
        const int user = userTeam();
        const auto now = sample::SampleBackend::now();
        bought = cheapest(book, "C").at(0);
        // Takes the first defender on the roster with a unique name; once released is set, the
        // rest are skipped.
        for (int id : book.roster(user))
            if (role(id) == "D" && !released) {
                const auto& all = backend().season().players();
                if (std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.name == nameOf(id); }) == 1)
                    released = id;
            }
        // The purchase and the release each change the roster and are then recorded with the same
        // player, team and amount, so ledger and movements agree. The amounts differ, 4 and 6, so
        // the "+6" read later can only match the release.
        book.buy(user, bought, 4);
        book.record("m-101", {{"kind", "purchase"}, {"del", false}, {"pid", bought}, {"tid", user}, {"cost", 4}}, now);
        book.release(user, released, 6);
        book.record("m-101", {{"kind", "release"}, {"del", false}, {"pid", released}, {"tid", user}, {"cost", 6}}, now);
    });
    // Zero means no defender qualified. The test must stop here, because nameOf needs a real
    // player.
    ASSERT_NE(released, 0);
    login();
    openMarket("Mercato di settembre");
    auto purchases = openTab("Movimenti");
    EXPECT_TRUE(purchases.shows(nameOf(bought))) << purchases.text;
    EXPECT_FALSE(purchases.shows(nameOf(released))) << "a release is no purchase\n" << purchases.text;
    run("tap Svincoli");
    auto releases = run("wait 3");
    EXPECT_TRUE(releases.shows(nameOf(released))) << releases.text;
    EXPECT_TRUE(releases.shows("+6")) << "what the release gave back\n" << releases.text;
    EXPECT_FALSE(releases.shows(nameOf(bought))) << releases.text;
}

// Opens an auction through the screens, then compares the deadline shown beforehand with the
// opening time the ledger stored, and finally reads the duration in the rules.
TEST_F(MarketOutcomesTour, ANewAuctionsDeadlineIsItsOwnEndAndTheRulesDescribeItsDuration) {
    login();
    auto hub = openMarket("Asta smart");
    auto agents = openTab("Apri");
    // The player is tapped by name next, so he must be both on screen and without a namesake.
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << agents.text;
    run("tap " + nameOf(player));
    auto create = run("wait 2");
    ASSERT_EQ(create.name(), "MarketsPlayCreateBidController") << create.text;
    // Read before the auction is created, while the sheet that holds the label is still showing.
    const auto deadline = textOf(create, "MarketsPlayCreateBidController.endDateLabel");
    run("tap Crea asta");
    auto created = run("wait 2");
    EXPECT_TRUE(created.shows("Asta creata con successo!")) << created.text;
    std::int64_t opened = 0;
    // Copied by value, because the book it comes from is a temporary that is gone after this
    // statement.
    const auto data = book().data("m-102");
    // Finds the new auction by its player; opened stays 0 if there is none, and the assertion
    // below catches that.
    for (const auto& a : data["auctions"])
        if (a["pid"] == player) opened = a["opened"].get<std::int64_t>();
    ASSERT_NE(opened, 0);
    // Twenty minutes after the opening bid (read a moment before it: the minute may have turned).
    const auto end = opened + 20 * minute;
    // The label has no seconds. If the sheet was read at 10:00:59 it says 10:20, while an auction
    // opened at 10:01:00 ends at 10:21, so the minute before is accepted too.
    EXPECT_TRUE(deadline == written(end, "dd/MM/yyyy - HH:mm") || deadline == written(end - minute, "dd/MM/yyyy - HH:mm"))
        << deadline << " for an auction ending " << written(end, "dd/MM/yyyy - HH:mm");
    run("tap Chiudi");
    run("wait 1");

    run("tap Hub");
    run("wait 2");
    run("tap MarketsPlayGenericHubStateCell.infoButton");
    auto rules = run("wait 2");
    ASSERT_EQ(rules.name(), "MarketsPlayRulesController") << rules.text;
    // The quotes are part of the search, so a longer text such as "120 minuti" does not count.
    const auto row = rules.linesWith("\"20 minuti\"");
    EXPECT_EQ(row.size(), 1u) << rules.text;
    EXPECT_TRUE(rules.shows("Durata dell'asta")) << rules.text;
    // The valid title is also the beginning of this one, so finding the title alone would not rule
    // out the invalid wording.
    EXPECT_FALSE(rules.shows("Durata dell'asta non valida")) << "a valid duration is not described as invalid\n" << rules.text;
    EXPECT_TRUE(rules.shows("Tempo per rilanciare dopo l'ultima offerta; non si cambia dopo aver creato i turni")) << rules.text;
}

} // namespace drovo::tour
