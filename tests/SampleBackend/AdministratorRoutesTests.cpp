// The league administrators' operations over the wire, on both hosts: the
// plain member's account is refused each one ("AD01") and the refusal leaves
// the state as it was, while the demo user, Lega Demo's main administrator,
// carries it out; and an administrator's annulment gives a token purchase
// back to the team that made it, whichever team that is.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MarketsTestSupport.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::MarketBook;
using sample::SampleBackend;

constexpr int legaDemo = 7;
constexpr const char* refusalText = "Operazione riservata agli amministratori della lega";

class AdministratorRoutes : public ::testing::Test {
protected:
    struct Request {
        std::string method, path;
        json body = nullptr;
        httplib::MultipartFormDataItems form = {};
    };
    // An account's two keys: its session (the main API) and its markets token in Lega Demo.
    struct Account {
        std::string session, markets;
    };
    // Either host's reply, read the same way.
    struct Reply {
        bool accepted = false;
        int status = 0;
        std::string code, message, body;
        json data;
    };

    AdministratorRoutes()
        : backend(withEndedAuctions()),
          demo(signIn(SampleBackend::demoUsername)),
          member(signIn(SampleBackend::memberUsername)) {}
    Account signIn(const char* username) {
        const auto session = backend.openSession(username)->userToken;
        return {session, sample::accounts::marketToken(backend.state(), session, legaDemo)};
    }
    static SampleBackend::Options withEndedAuctions() {
        SampleBackend::Options options;
        // The smart auction's auctions that ended a day ago: one to annul.
        options.scenario = "closed-auction";
        return options;
    }

    // A "v1/..." path goes to the markets host (on the markets' clock), any other to the main API in Lega Demo.
    Reply send(const Request& request, const Account& who) {
        Reply reply;
        if (request.path.rfind("v1/", 0) == 0) {
            const auto sent = sendMarket(backend, request.method, request.path, request.body,
                                         marketHeaders(who.markets, backend.marketAnchor()));
            reply.status = sent.status;
            reply.accepted = sent.ok();
            reply.code = sent.code();
            reply.message = sent.parsed.is_object() ? sent.parsed.value("message", "") : "";
            reply.body = sent.body;
            reply.data = sent.parsed;
            return reply;
        }
        httplib::Client client("127.0.0.1", backend.server().port());
        const httplib::Headers headers{
            {"app_key", SampleBackend::apiKey}, {"user_token", who.session}, {"lega_token", "token-7"}};
        const auto target = "/" + request.path;
        const auto text = request.body.is_null() ? std::string() : request.body.dump();
        const auto result = !request.form.empty()        ? client.Put(target, headers, request.form)
                            : request.method == "GET"    ? client.Get(target, headers)
                            : request.method == "PUT"    ? client.Put(target, headers, text, "application/json")
                            : request.method == "DELETE" ? client.Delete(target, headers, text, "application/json")
                                                         : client.Post(target, headers, text, "application/json");
        if (!result) return reply;
        reply.status = result->status;
        reply.body = result->body;
        const auto parsed = json::parse(result->body, nullptr, false);
        if (!parsed.is_object()) return reply;
        reply.accepted = parsed.value("success", false);
        reply.data = parsed.value("data", json());
        if (!reply.accepted && parsed.contains("error_msgs") && !parsed["error_msgs"].empty()) {
            reply.code = parsed["error_msgs"][0].value("id", "");
            reply.message = parsed["error_msgs"][0].value("descrizione", "");
        }
        return reply;
    }
    json done(const Request& request, const Account& who) {
        const auto reply = send(request, who);
        EXPECT_TRUE(reply.accepted) << request.method << " " << request.path << ": " << reply.body;
        return reply.data;
    }
    MarketBook book() {
        return MarketBook(backend.season(), *backend.season().league(legaDemo), backend.state().snapshot(),
                          backend.marketAnchor(), true);
    }
    // The member buys a free agent for his own team with the token market, as a coach may.
    json memberTokenPurchase() {
        const auto item = done({"GET", "v1/token/action/A/m-107"}, member);
        const int player = done({"GET", "v1/token/action/playerslineup/A/m-107"}, member).at(0)["pid"];
        done({"POST",
              "v1/token/action/purchase/A/m-107",
              {{"pid", player}, {"tid", sample::Season::memberTeamId}, {"mday", item["mday"]}}},
             member);
        return {{"pid", player}, {"mday", item["mday"]}};
    }
    // The member buys a free agent at his quotation; the movement's identifier.
    std::string memberQuotationPurchase() {
        const int player = done({"GET", "v1/playerquotation/action/freeagency/A/m-104"}, member).at(0);
        done({"POST", "v1/playerquotation/action/purchase/A/m-104",
              json::array({{{"id", player}, {"cost", book().quotationOf(player)}}})},
             member);
        const auto movements = done({"GET", "v1/playerquotation/purchases/closed/A/m-104?lastId="}, member)["oprs"];
        for (const auto& m : movements)
            if (m["pid"] == player) return m["id"];
        ADD_FAILURE() << "no movement of the member's purchase";
        return {};
    }

    SampleBackend backend;
    Account demo, member;
};

TEST_F(AdministratorRoutes, ThePlainMemberIsRefusedEveryAdministratorsOperationWhichTheMainAdministratorCarriesOut) {
    const auto& league = *backend.season().league(legaDemo);
    const int competition = league.competitions.front().id;
    const auto ofCompetition = "?id_competizione=" + std::to_string(competition);
    const int otherTeam = league.teams.at(1).id, envelopeTeam = league.teams.at(2).id;
    ASSERT_NE(otherTeam, sample::Season::memberTeamId);
    ASSERT_NE(envelopeTeam, sample::Season::memberTeamId);

    // What the rows act on: a waiting invite, the league's first communication
    // and its logo as they stand, a running market's record, the member's own
    // token purchase, a free agent and another team's player for the
    // administrator's rosters, and an envelope assigned to another team.
    const auto invite = done({"POST", "v2_lega/invita", {{"email", "cugino@example.org"}}}, demo);
    const auto profile = done({"GET", "v1_lega/profilo"}, demo)["lega"];
    // Who is let through is who the league's profile names its administrators.
    EXPECT_EQ(profile["admins"], json::array({{{"id", sample::Season::demoUserId}, {"tipo", 0}, {"nome", "demo"}}}));
    const auto communication = done({"GET", "v1_legaComunicazioni/lista"}, demo)["coms"].at(0)["data"];
    auto september = done({"GET", "v1/standard/A/m-101"}, demo);
    september["mLabl"]["title"] = "Mercato d'autunno";
    const auto token = memberTokenPurchase();
    const auto quotationPurchase = memberQuotationPurchase();
    const auto freeAgents = done({"GET", "v1/admin/action/freeagency/A"}, demo);
    const int freeAgent = freeAgents.at(0), assigned = freeAgents.at(1);
    const int released = book().roster(otherTeam).front();
    backend.state().change([&](json& doc) {
        MarketBook ledger(backend.season(), league, doc, backend.marketAnchor());
        ledger.buy(envelopeTeam, assigned, 5);
        ledger.record("m-106",
                      {{"id", "e-900"},
                       {"kind", "envelope"},
                       {"type", "purchase"},
                       {"rndid", ""},
                       {"pid", assigned},
                       {"tid", envelopeTeam},
                       {"cost", 5},
                       {"status", 1},
                       {"del", false}},
                      backend.marketAnchor());
    });
    const auto anchor = backend.marketAnchor();
    constexpr std::int64_t day = 24LL * 3600 * 1000;
    const json recovery = {{"fType", 1}, {"value", 50}};

    const std::vector<std::pair<const char*, Request>> rows = {
        {"the passphrase",
         {"POST", "v1_lega/parola", {{"parola_ordine", "segreta"}, {"nome_lega", league.name}, {"abilita", true}}}},
        {"the league's logo", {"POST", "v3_lega/logo", {{"meta", profile["logo_meta"]}}}},
        {"an invite", {"POST", "v2_lega/invita", {{"email", "amico@example.org"}}}},
        {"the waiting invites' codes", {"GET", "v2_lega/invitiInAttesa"}},
        {"withdrawing an invite", {"POST", "v2_lega/eliminaInvito", {{"id", invite["id"]}}}},
        {"taking a competition out", {"DELETE", "v1_legaCompetizioni/elimina?id=" + std::to_string(competition)}},
        {"bringing it back", {"PUT", "v1_legaCompetizioni/abilita?id=" + std::to_string(competition)}},
        {"a penalty",
         {"POST",
          "v1_legaCompetizioni/Penalizzazione",
          {{"id_squadra", otherTeam}, {"id_competizione", competition}, {"malus", -2}, {"bonus", 0}, {"motivo", "Ritardo"}}}},
        {"a round's calculation", {"POST", "v1_legaCalcolo/calcola", {{"id_competizione", competition}, {"giornata_lega", 1}}}},
        {"cancelling a round's calculation",
         {"POST", "v1_legaCalcolo/annulla", {{"id_competizione", competition}, {"giornata_lega", 2}}}},
        {"cancelling every calculation", {"DELETE", "v1_legaCalcolo/resetta" + ofCompetition}},
        {"a communication", {"POST", "v1_legaComunicazioni/inserisci", {{"titolo", "Avviso"}, {"testo", "Si gioca alle 15"}}}},
        {"removing a communication", {"POST", "v1_legaComunicazioni/elimina", {{"data", communication}}}},
        {"a document",
         {"PUT",
          "v1_legaDocumenti/set",
          nullptr,
          {{"payload", json{{"titolo", "Orari"}, {"testo", "Gli orari"}, {"nome_allegato", "orari"}, {"formato", "pdf"}}.dump(),
            "", "application/json"},
           {"file", "%PDF-1.4 orari", "orari.pdf", "application/pdf"}}}},
        {"removing a document", {"POST", "v1_legaDocumenti/elimina", {{"nome_allegato", "regolamento"}}}},
        {"a new market",
         {"POST",
          "v1/standard/create",
          {{"divis", "A"},
           {"msDat", sample::marketDate(anchor + 60 * day)},
           {"meDat", sample::marketDate(anchor + 70 * day)},
           {"mLabl", {{"title", "Mercato di primavera"}, {"color", "#ff0000"}}},
           {"frees", recovery},
           {"frews", recovery}}}},
        {"a market's change", {"PUT", "v1/standard/modify", september}},
        {"a market's pause", {"PUT", "v1/standard/pause/A/m-101"}},
        {"its restart", {"PUT", "v1/standard/restart/A/m-101"}},
        {"cancelling a quotation purchase, the member's own",
         {"DELETE", "v1/playerquotation/action/cancel/A/m-104/" + quotationPurchase}},
        {"closing a market", {"DELETE", "v1/playerquotation/close/A/m-104"}},
        {"cancelling a market", {"DELETE", "v1/hiddenrelease/updatedate/A/m-108"}},
        {"deleting a scheduled market", {"DELETE", "v1/sealedbid/delete/A/m-109"}},
        {"a team's credits", {"POST", "v1/team/credits", json::array({{{"tid", otherTeam}, {"xbdg", 5}, {"divis", "A"}}})}},
        {"releasing another team's player",
         {"PUT", "v1/admin/action/free/A/" + std::to_string(otherTeam), json::array({{{"id", released}, {"cost", 0}}})}},
        {"assigning a free agent to another team",
         {"POST", "v1/admin/action/purchase/A/" + std::to_string(otherTeam), json::array({{{"id", freeAgent}, {"cost", 1}}})}},
        {"annulling an ended auction", {"DELETE", "v1/smartauction/action/cancel/A/m-102/a-ended-2"}},
        {"annulling an assigned envelope", {"DELETE", "v1/sealedbid/action/cancel/A/m-106/e-900"}},
        {"annulling a token purchase, the member's own",
         {"DELETE", "v1/token/action/purchase/A/m-107/" + std::to_string(sample::Season::memberTeamId) + "/" +
                        std::to_string(token["mday"].get<int>()) + "/" + std::to_string(token["pid"].get<int>())}},
    };
    for (const auto& [what, request] : rows) {
        const auto before = backend.state().snapshot();
        const auto refused = send(request, member);
        EXPECT_FALSE(refused.accepted) << what << ": " << refused.body;
        EXPECT_EQ(refused.code, "AD01") << what << ": " << refused.body;
        EXPECT_EQ(refused.message, refusalText) << what;
        if (request.path.rfind("v1/", 0) == 0) {
            EXPECT_EQ(refused.status, 403) << what;
        }
        EXPECT_TRUE(backend.state().snapshot() == before) << what << ": the refusal changed the state";
        const auto carried = send(request, demo);
        EXPECT_TRUE(carried.accepted) << what << ": " << carried.body;
    }
}

TEST_F(AdministratorRoutes, TheAdministratorCancelsAnotherTeamsQuotationMovementsAndThatTeamGetsItsOwnBack) {
    const int team = sample::Season::memberTeamId, administrators = backend.season().league(legaDemo)->userTeamId;
    const int credits = book().credits(team);
    const auto purchase = memberQuotationPurchase();
    // Read once the purchase brought the clock's markets up to date (an ended auction is the administrator's).
    const int administratorsCredits = book().credits(administrators);
    const auto bought = book().roster(team);
    // And a release of his, at the market's release value.
    const int released = book().roster(team).front();
    done({"PUT", "v1/playerquotation/action/free/A/m-104", json::array({{{"id", released}, {"cost", 0}}})}, member);
    const auto releases = done({"GET", "v1/playerquotation/purchases/freeagency/A/m-104?lastId="}, member)["oprs"];
    ASSERT_FALSE(releases.empty());
    const std::string release = releases.at(0)["id"];

    for (const auto& id : {release, purchase}) {
        const auto cancelled = send({"DELETE", "v1/playerquotation/action/cancel/A/m-104/" + id}, demo);
        EXPECT_TRUE(cancelled.accepted) << id << ": " << cancelled.body;
    }
    const auto roster = book().roster(team);
    EXPECT_EQ(std::count(roster.begin(), roster.end(), released), 1) << "the released player back in the member's roster";
    EXPECT_EQ(roster.size() + 1, bought.size()) << "the bought one gone from it";
    EXPECT_EQ(book().credits(team), credits) << "the member's credits as before both";
    EXPECT_EQ(book().credits(administrators), administratorsCredits) << "nothing to or from the administrator's own team";
    for (const char* list : {"closed", "freeagency"}) {
        const auto movements =
            done({"GET", std::string("v1/playerquotation/purchases/") + list + "/A/m-104?lastId="}, member)["oprs"];
        for (const auto& m : movements) EXPECT_EQ(m["del"], true) << list << ": " << m;
    }
}

TEST_F(AdministratorRoutes, TheAdministratorAnnulsAnotherTeamsTokenPurchaseAndThatTeamGetsPlayerAndCreditsBack) {
    const int team = sample::Season::memberTeamId;
    const int credits = book().credits(team);
    const auto purchase = memberTokenPurchase();
    const int player = purchase["pid"];
    ASSERT_EQ(book().ownerOf(player), team);
    ASSERT_LT(book().credits(team), credits);
    const int administratorsCredits = book().credits(backend.season().league(legaDemo)->userTeamId);

    done({"DELETE", "v1/token/action/purchase/A/m-107/" + std::to_string(team) + "/" +
                        std::to_string(purchase["mday"].get<int>()) + "/" + std::to_string(player)},
         demo);
    EXPECT_EQ(book().ownerOf(player), 0) << "back among the free agents";
    EXPECT_EQ(book().credits(team), credits) << "the price back to the team that paid it";
    EXPECT_EQ(book().credits(backend.season().league(legaDemo)->userTeamId), administratorsCredits)
        << "nothing to the administrator's own team";
    // The member may buy on this matchday again, as before his purchase.
    const auto item = done({"GET", "v1/token/action/A/m-107"}, member);
    EXPECT_FALSE(item.contains("mpuch")) << item.dump();
}

} // namespace
} // namespace drovo::test
