// The site pages' forms: the extra points, a competition's name and a hall
// of fame note sent from the page in the web view, as a person fills and
// sends them, kept by the back-end and shown on the page (the note in the
// application's hall of fame too); posts with a wrong key or bad values keep
// nothing.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

#include "Platform/Services/WebPageHTTPLoader.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/WebView.hpp"
#include "SampleBackend/Honours.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/Season.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using sample::SampleBackend;

// Reads the page as a person scrolling down it: from the top in steps of 400, asking at each stop
// for the texts on screen. A page 1000 high is read at offsets 0, 400 and 800. The fixture's view
// is 800 high, so a step moves half a screen and a line cut at one stop's edge can be whole at the
// next. Each text is searched on its own, so a phrase spread over two of them is not found. The
// scroll position stays where the search ended.
bool siteFormShows(const std::shared_ptr<ui::WebView>& webView, const std::string& text) {
    auto scroll = webView->scrollView();
    if (!scroll) return false;
    // Read again on each call, because the height belongs to the page now loaded. A height of 0
    // skips the loop and gives false.
    const double height = scroll->contentSize().height;
    for (double top = 0; top < height; top += 400) {
        scroll->setContentOffset({0, top}, false);
        for (const auto& line : scroll->visibleTexts())
            if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// Counts the navigations that ended, where a flag could not tell one from the next. A sent form's
// answer page counts too, so a test waits for the number to grow before it reads the page.
struct SiteFormsFinishes : ui::NavigationDelegate {
    int finished = 0;
    void didFinishNavigation(ui::WebView&, const ui::Navigation&) override { ++finished; }
};

class SiteFormsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // The loader is installed for the whole process, not for one view, so it must be in place
        // before a test's first load and be taken out again in TearDown.
        ui::WebPageLoader::install(std::make_shared<services::WebPageHTTPLoader>());
        webView = std::make_shared<ui::WebView>(ui::Rect{0, 0, 390, 800});
        webView->navigationDelegate = journal;
    }
    void TearDown() override {
        // The order matters: the view goes first, then the work it may have left in the queue runs
        // while the loader is still installed, and the loader is removed after that. The base
        // class closes its test mode last, since runUntilIdle needs it.
        webView.reset();
        dispatch::TestMode::runUntilIdle();
        ui::WebPageLoader::install(nullptr);
        DispatchTestMode::TearDown();
    }
    // Declared first, so it is built before the journal and the view and destroyed after them.
    // Each test has a fixture of its own and starts with a new back-end.
    SampleBackend backend;
    std::shared_ptr<SiteFormsFinishes> journal = std::make_shared<SiteFormsFinishes>();
    std::shared_ptr<ui::WebView> webView;
};

TEST_F(SiteFormsTest, ExtraPointsSentFromThePageAreKeptAndShown) {
    const auto& league = *backend.season().league(7);
    const auto& team = league.teams.at(1);
    // The number after "s=" chooses the page: 11 is the extra points' one. The three headers say
    // which application, which user and which league the page is for.
    ui::WebRequest request(*fnd::URL::fromString(backend.base() + "/sito/v1_utente/login?s=11"));
    request.httpHeaderFields = {{"app_key", SampleBackend::apiKey},
                                {"user_token", backend.openSession(SampleBackend::demoUsername)->userToken},
                                {"lega_token", league.token}};
    webView->load(request);
    ASSERT_TRUE(pumpUntil([&] { return journal->finished == 1; }));
    // Checked before anything is sent, so that the entry found later can only come from this form.
    EXPECT_TRUE(siteFormShows(webView, "Nessun punto extra assegnato."));

    // As a person fills the form in: the team, the points, the reason; then sends it.
    ASSERT_TRUE(webView->typeIntoField("squadra", std::to_string(team.id)));
    // Typed with a decimal comma, as the page writes numbers too. It must come back as "+1,5" on
    // the page and as the number 1.5 in what is kept.
    ASSERT_TRUE(webView->typeIntoField("Punti", "1,5"));
    // The ampersand tests the form's encoding: sent as it is, it would end the field, and the
    // reason would be kept as "Fair play " without the rest.
    ASSERT_TRUE(webView->typeIntoField("Motivo", "Fair play & correttezza"));
    ASSERT_TRUE(webView->tapLink("Assegna"));
    ASSERT_TRUE(pumpUntil([&] { return journal->finished == 2; }));
    EXPECT_TRUE(siteFormShows(webView, "Punti extra assegnati: +1,5 a " + team.name + "."));
    EXPECT_TRUE(siteFormShows(webView, "Fair play & correttezza"));

    // Asks the back-end itself, since the page alone would not show that the entry has the right
    // team and value.
    const auto kept = backend.siteForms().extraPoints(league.token);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].teamId, team.id);
    EXPECT_DOUBLE_EQ(kept[0].points, 1.5);
    EXPECT_EQ(kept[0].reason, "Fair play & correttezza");
    // Entries are kept by league token: the same token with one letter more finds none.
    EXPECT_TRUE(backend.siteForms().extraPoints(backend.season().league(7)->token + "x").empty());
}

TEST_F(SiteFormsTest, ACompetitionsNewNameSentFromItsPageIsKeptAndShownOnTheSite) {
    const auto& league = *backend.season().league(7);
    const auto& competition = league.competitions.front();
    // Opens a page and waits for one more finished navigation than before, so it works however
    // many pages the test has loaded. The code may carry further parameters: "5&id=3" becomes
    // "s=5&id=3" in the address.
    auto open = [&](const std::string& code) {
        ui::WebRequest request(*fnd::URL::fromString(backend.base() + "/sito/v1_utente/login?s=" + code));
        request.httpHeaderFields = {{"app_key", SampleBackend::apiKey},
                                    {"user_token", backend.openSession(SampleBackend::demoUsername)->userToken},
                                    {"lega_token", league.token}};
        const int before = journal->finished;
        webView->load(request);
        return pumpUntil([&] { return journal->finished > before; });
    };
    ASSERT_TRUE(open("5&id=" + std::to_string(competition.id)));
    ASSERT_TRUE(webView->typeIntoField("Nome", "Coppa degli Amici"));
    // Taken before the tap, so that the answer's navigation is counted however soon it ends.
    const int before = journal->finished;
    ASSERT_TRUE(webView->tapLink("Salva"));
    ASSERT_TRUE(pumpUntil([&] { return journal->finished > before; }));
    EXPECT_TRUE(siteFormShows(webView, "Nome salvato: Coppa degli Amici."));
    EXPECT_EQ(backend.siteForms().competitionName(league.token, competition.id), "Coppa degli Amici");
    // The league's other pages name it so from now on.
    ASSERT_TRUE(open("3"));
    EXPECT_TRUE(siteFormShows(webView, "Coppa degli Amici"));
    EXPECT_FALSE(siteFormShows(webView, competition.name + " ")) << "its old name is gone";
}

TEST_F(SiteFormsTest, AHallOfFameNoteSentFromItsPageBecomesThatPastCompetitionsDescription) {
    const auto& league = *backend.season().league(7);
    const auto& competition = league.competitions.front();
    const auto& season = sample::pastSeasons().back();
    // One token for the page, the later requests and the form key, because the key is made for the
    // account this token belongs to.
    const std::string userToken = backend.openSession(SampleBackend::demoUsername)->userToken;
    ui::WebRequest request(*fnd::URL::fromString(backend.base() + "/sito/v1_utente/login?s=17"));
    request.httpHeaderFields = {{"app_key", SampleBackend::apiKey}, {"user_token", userToken}, {"lega_token", league.token}};
    webView->load(request);
    ASSERT_TRUE(pumpUntil([&] { return journal->finished == 1; }));
    ASSERT_TRUE(webView->typeIntoField("stagione", std::to_string(season.id)));
    // The form takes the competition's present id. The archive has another id for each past
    // season, which archivedCompetitionId gives from the two.
    ASSERT_TRUE(webView->typeIntoField("competizione", std::to_string(competition.id)));
    ASSERT_TRUE(webView->typeIntoField("Nota", "Vinta all'ultima giornata"));
    ASSERT_TRUE(webView->tapLink("Salva"));
    ASSERT_TRUE(pumpUntil([&] { return journal->finished == 2; }));
    EXPECT_TRUE(siteFormShows(webView, "Nota salvata per " + competition.name + " " + season.label + "."));

    // The application's hall of fame reads it as that record's description, and only that one's.
    httplib::Client client("127.0.0.1", backend.server().port());
    const httplib::Headers headers{{"app_key", SampleBackend::apiKey}, {"user_token", userToken}, {"lega_token", league.token}};
    // Gives the description of this competition's record in one past season. Without a reply it
    // gives a text in brackets, so that a failed comparison shows what happened.
    auto description = [&](int seasonId) {
        auto reply = client.Get("/v1_legaAlbo/competizione?id_a_s=" + std::to_string(seasonId) +
                                    "&id_a_c=" + std::to_string(sample::archivedCompetitionId(competition, seasonId)),
                                headers);
        return reply ? nlohmann::json::parse(reply->body)["data"]["desc"].get<std::string>() : std::string("(no reply)");
    };
    EXPECT_EQ(description(season.id), "Vinta all'ultima giornata");
    // The same competition in another past season: the note belongs to the pair of season and
    // competition, not to the competition alone.
    EXPECT_NE(description(sample::pastSeasons().front().id), "Vinta all'ultima giornata");

    // A note for no past season, or of no length, keeps nothing.
    const std::string key =
        backend.siteForms().formKey(league.token, sample::accounts::accountOfUserToken(backend.state(), userToken));
    // Both bodies carry the right key, so it is their values that are refused. The first names
    // season 1999. The second sends "+", which a form decodes to one space: a note with nothing in
    // it but a blank.
    for (const std::string& body :
         {"lega=" + league.token + "&chiave=" + key + "&stagione=1999&competizione=" + std::to_string(competition.id) + "&nota=x",
          "lega=" + league.token + "&chiave=" + key + "&stagione=" + std::to_string(season.id) +
              "&competizione=" + std::to_string(competition.id) + "&nota=+"}) {
        auto reply = client.Post("/sito/v1_utente/albo", body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 422) << body;
    }
    // A refused post must not clear or replace the note already there either.
    EXPECT_EQ(description(season.id), "Vinta all'ultima giornata");
    EXPECT_FALSE(backend.siteForms().honoursNote(league.token, 1999, sample::archivedCompetitionId(competition, 1999)));
}

TEST_F(SiteFormsTest, APostWithAnotherLeaguesKeyOrBadValuesKeepsNothing) {
    const auto& league = *backend.season().league(7);
    // The account's own key, a number, which formKey joins with the league's token. The test needs
    // no page or session to get it.
    const int demo = sample::accounts::named(backend.state(), SampleBackend::demoUsername)["key"];
    const std::string key = backend.siteForms().formKey(league.token, demo);
    const std::string team = std::to_string(league.teams.front().id);
    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* says;
    };
    // Eight of the nine cases answer 422, so the status alone does not tell which check refused.
    // The phrase looked for in the body does. The unknown league is the one answered with 403.
    const Case cases[] = {
        {"no key", "lega=" + league.token + "&squadra=" + team + "&punti=2&motivo=x", 422, "non è valido"},
        {"another league's key",
         "lega=" + league.token + "&chiave=" + backend.siteForms().formKey("token-8", demo) + "&squadra=" + team +
             "&punti=2&motivo=x",
         422, "non è valido"},
        {"a team of no league", "lega=" + league.token + "&chiave=" + key + "&squadra=999999&punti=2&motivo=x", 422,
         "Scegli una squadra"},
        {"points that are no number", "lega=" + league.token + "&chiave=" + key + "&squadra=" + team + "&punti=tre&motivo=x", 422,
         "numero"},
        {"too many points", "lega=" + league.token + "&chiave=" + key + "&squadra=" + team + "&punti=1e9&motivo=x", 422,
         "numero"},
        {"no reason", "lega=" + league.token + "&chiave=" + key + "&squadra=" + team + "&punti=2&motivo=", 422, "motivo"},
        {"an unknown league", "lega=nope&chiave=" + key + "&squadra=" + team + "&punti=2&motivo=x", 403, "Accedi"},
        {"a competition's name without the key",
         "lega=" + league.token + "&competizione=" + std::to_string(league.competitions.front().id) + "&nome=X", 422,
         "non è valido"},
        {"an empty name",
         "lega=" + league.token + "&chiave=" + key + "&competizione=" + std::to_string(league.competitions.front().id) +
             "&nome=+",
         422, "da 1 a 60"},
    };
    httplib::Client client("127.0.0.1", backend.server().port());
    for (const auto& c : cases) {
        // The two forms post to different paths. Only the naming bodies have a "competizione"
        // field, so the body itself tells where it goes.
        const bool naming = c.body.find("competizione=") != std::string::npos;
        auto reply = client.Post(naming ? "/sito/v1_utente/competizione" : "/sito/v1_utente/punti_extra", c.body,
                                 "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->status, c.status) << c.name;
        EXPECT_NE(reply->body.find(c.says), std::string::npos) << c.name << "\n" << reply->body;
    }
    // Checked once after all the cases: the back-end was new, so one entry kept by any of them
    // would show here.
    EXPECT_TRUE(backend.siteForms().extraPoints(league.token).empty());
    EXPECT_FALSE(backend.siteForms().competitionName(league.token, league.competitions.front().id));
    auto fetched = client.Get("/sito/v1_utente/punti_extra");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 404) << "only a post sends the form";
}

// Each form changes the league's data as its administrator. The plain
// member is shown the page and its form as any member is, but his post is
// refused ("AD01") and keeps nothing; the same post from the administrator's
// page is carried out. A key with another account put in it is no key.
TEST_F(SiteFormsTest, OnlyTheLeaguesAdministratorCarriesOutThePagesForms) {
    const auto& league = *backend.season().league(7);
    const auto& competition = league.competitions.front();
    const auto& past = sample::pastSeasons().back();
    // The form posts the present id, but the kept note is looked up by the archived one.
    const int archived = sample::archivedCompetitionId(competition, past.id);
    const std::string team = std::to_string(league.teams.at(1).id), id = std::to_string(competition.id);
    httplib::Client client("127.0.0.1", backend.server().port());
    // The form's key on the page, as the account's session is shown it.
    auto keyOnPage = [&](const char* who, const std::string& code) {
        const httplib::Headers headers{{"app_key", SampleBackend::apiKey},
                                       {"user_token", backend.openSession(who)->userToken},
                                       {"lega_token", league.token}};
        auto page = client.Get("/sito/v1_utente/login?s=" + code, headers);
        if (!page || page->status != 200) return std::string("(no page)");
        const std::string field = "name=\"chiave\" value=\"";
        const auto at = page->body.find(field);
        if (at == std::string::npos) return std::string("(no form)");
        return page->body.substr(at + field.size(), page->body.find('"', at + field.size()) - at - field.size());
    };
    // The back-end's state and what the forms keep, as one text.
    auto kept = [&] {
        std::string out = backend.state().snapshot().dump();
        for (const auto& entry : backend.siteForms().extraPoints(league.token))
            out += "|" + std::to_string(entry.teamId) + " " + std::to_string(entry.points) + " " + entry.reason;
        out += "|" + backend.siteForms().competitionName(league.token, competition.id).value_or("-");
        return out + "|" + backend.siteForms().honoursNote(league.token, past.id, archived).value_or("-");
    };
    // One form: the code that opens its page, the path it posts to, its fields already encoded,
    // and the words of the answer when it is carried out.
    struct Row {
        const char* form;
        std::string code, path, fields;
        const char* done;
    };
    const Row rows[] = {
        {"extra points", "11", "/sito/v1_utente/punti_extra", "squadra=" + team + "&punti=2&motivo=Fair+play",
         "Punti extra assegnati"},
        {"a competition's name", "5&id=" + id, "/sito/v1_utente/competizione", "competizione=" + id + "&nome=Coppa+Nuova",
         "Nome salvato"},
        {"a hall-of-fame note", "17", "/sito/v1_utente/albo",
         "stagione=" + std::to_string(past.id) + "&competizione=" + id + "&nota=Vinta+ai+rigori", "Nota salvata"},
    };
    for (const auto& row : rows) {
        // Sends the row's fields with the given key, the one thing that differs between the three
        // posts. No reply becomes status 0 with an empty body, which fails the checks without
        // reading a missing reply.
        auto post = [&](const std::string& key) {
            auto reply = client.Post(row.path, "lega=" + league.token + "&chiave=" + key + "&" + row.fields,
                                     "application/x-www-form-urlencoded");
            return reply ? std::make_pair(reply->status, reply->body) : std::make_pair(0, std::string());
        };
        const std::string memberKey = keyOnPage(SampleBackend::memberUsername, row.code);
        const std::string demoKey = keyOnPage(SampleBackend::demoUsername, row.code);
        ASSERT_EQ(memberKey.find('('), std::string::npos) << row.form << ": the member's page shows the form";
        ASSERT_EQ(demoKey.find('('), std::string::npos) << row.form;
        // Taken after both pages were opened, so whatever opening a session writes is not blamed
        // on the posts. Taken anew for each row, because the administrator's post of the row
        // before has changed the text.
        const auto before = kept();

        const auto [status, body] = post(memberKey);
        EXPECT_EQ(status, 403) << row.form;
        // The member's key is a valid one, so the refusal must be the one about the administrator,
        // with its code in the attribute and its text right after.
        EXPECT_NE(body.find(std::string("data-codice=\"") + sample::adminRefusalId + "\">" + sample::adminRefusalText),
                  std::string::npos)
            << row.form << "\n"
            << body;
        EXPECT_EQ(body.find("<form"), std::string::npos) << row.form;
        EXPECT_EQ(kept(), before) << row.form << ": the refusal kept something";

        // The part before the first "-" comes from the administrator's key and the rest, dash
        // included, from the member's: "12-abc" and "34-def" would give "12-def". The answer is
        // 422, as for a wrong key, and not the member's 403.
        const auto swapped = post(demoKey.substr(0, demoKey.find('-')) + memberKey.substr(memberKey.find('-')));
        EXPECT_EQ(swapped.first, 422) << row.form;
        EXPECT_EQ(kept(), before) << row.form;

        const auto carried = post(demoKey);
        EXPECT_EQ(carried.first, 200) << row.form << "\n" << carried.second;
        EXPECT_NE(carried.second.find(row.done), std::string::npos) << row.form;
        // This also shows that kept() sees what this form changes, without which the two equal
        // texts above would prove nothing.
        EXPECT_NE(kept(), before) << row.form << ": the administrator's post kept nothing";
    }
}

} // namespace
} // namespace drovo::test
