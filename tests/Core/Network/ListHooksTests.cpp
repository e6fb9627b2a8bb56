// Services whose new replies replace a stored list, and the payloads with
// error rules of their own, against a loopback server and a real database.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Network/ReferenceRecords.hpp"
#include "Core/Network/Services/Content/ChampionshipsService.hpp"
#include "Core/Network/Services/Content/CitiesService.hpp"
#include "Core/Network/Services/Content/NewsService.hpp"
#include "Core/Network/Services/Content/PopupNewFeatureService.hpp"
#include "Core/Network/Services/Content/SectionsSponsorService.hpp"
#include "Core/Network/Services/Content/SponsorService.hpp"
#include "Core/Network/Services/Content/TeamsService.hpp"
#include "Core/Network/Services/Content/VideoCategoriesService.hpp"
#include "Core/Network/Services/Players/LineupFeedServices.hpp"
#include "Core/Network/Services/Players/PlayersService.hpp"
#include "Core/Network/Services/Players/PlayersStatsServices.hpp"
#include "Core/Persistence/RealmReplace.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/Live/LiveService.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"
#include "support/DatabaseFaults.hpp"
#include "support/LiveFileJson.hpp"
#include "support/NewsArticleJson.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/StoredDescription.hpp"
#include "support/VideoCategoryJson.hpp"

namespace drovo::test {
namespace {

// What a request ended with.
struct Outcome {
    // A default-made Outcome reads as a failure with an empty domain and code 0. The helpers below
    // return exactly that when no result arrives, so a test that expects success also fails in
    // that case.
    bool success = false;
    std::string domain;
    long code = 0;
    fnd::Error::UserInfo userInfo;
};

// A record that cannot be encoded becomes the JSON word null, so the list built around it still
// parses but holds an element that is not an object.
template <class C>
std::string encoded(const std::shared_ptr<C>& record) {
    auto text = encodeRecord(*record);
    return text.isSuccess() ? text.value() : std::string("null");
}

// Only the id and the name are set; the other fields go out with the defaults of the record class.
// player(9) is named "Player 9".
std::string player(std::int64_t id) {
    auto p = std::make_shared<RLM_Calciatori>();
    p->id = id;
    p->n = "Player " + std::to_string(id);
    return encoded(p);
}

std::string championship(std::int64_t id) {
    auto c = std::make_shared<RLM_Campionati>();
    c->id_camp = id;
    return encoded(c);
}

std::string sponsor(std::int64_t id) {
    auto s = std::make_shared<RLM_Sponsor>();
    s->id = id;
    return encoded(s);
}

// Base of the fixtures here. It points the service addresses at the loopback server and reduces a
// finished request to an Outcome, so that services with different reply types can be compared by
// the same code.
class ListHooksTest : public NetworkTest {
public:
    // Runs the request form, in which the caller receives the decoded value. The gtest ASSERT
    // macros need a function returning void, so a missing result is recorded with ADD_FAILURE and
    // an empty Outcome goes back.
    template <class Service>
    Outcome outcome(const Service& service) {
        auto result = run(service);
        if (!result) {
            ADD_FAILURE() << "no result";
            return {};
        }
        if (result->isSuccess()) {
            // The caller reads what it was handed, on its own thread: copies went to the store.
            for (const auto& object : service.realmObjects(result->value()))
                if (object) {
                    // A managed object here would mean that the store took the caller's own
                    // instance instead of a copy. Null entries are skipped, since they have
                    // nothing to check.
                    EXPECT_FALSE(object->isManaged()) << "a delivered object was bound to the store";
                }
            return {true, {}, 0, {}};
        }
        const auto& error = result->error();
        return {false, error.domain(), error.code(), error.userInfo()};
    }

    // The same through the store form, which hands the caller no objects.
    template <class Service>
    Outcome storeOutcome(const Service& service) {
        // Outcomes are collected in a list rather than in a flag, so that a second callback for
        // the same request shows up in the size check below.
        std::vector<fnd::VoidResult> results;
        auto completionQueue = dispatch::Queue::main();
        // Starts true and is combined with each callback's answer, so a single delivery on the
        // wrong queue keeps it false even if a later one is right.
        bool onCompletionQueue = true;
        auto subscription = service.storeObservable(dispatch::Queue::global(dispatch::QoS::utility), completionQueue)
                                .subscribe(
                                    [&](const rx::Void&) {
                                        onCompletionQueue = onCompletionQueue && completionQueue->isCurrent();
                                        results.emplace_back(fnd::Unit{});
                                    },
                                    [&](const fnd::Error& error) {
                                        onCompletionQueue = onCompletionQueue && completionQueue->isCurrent();
                                        results.emplace_back(error);
                                    });
        // Waits for the first outcome. Returning early when none comes also protects the calls to
        // results.front() further down, which are undefined on an empty vector.
        if (!pumpUntil([&] { return !results.empty(); })) {
            ADD_FAILURE() << "no outcome";
            return {};
        }
        // The wait above ends at the first outcome. This pause and the draining of the queues give
        // a surplus second one time to arrive; without them the check for exactly one result could
        // pass too early.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(results.size(), 1u);
        EXPECT_TRUE(onCompletionQueue);
        if (results.front().isSuccess()) return {true, {}, 0, {}};
        const auto& error = results.front().error();
        return {false, error.domain(), error.code(), error.userInfo()};
    }

protected:
    // The base set-up runs first because configure builds its addresses from the server that the
    // base class provides.
    void SetUp() override {
        NetworkTest::SetUp();
        configure({});
    }

    // Applies a server configuration whose addresses all point at the
    // loopback server, with the given entries added or replaced.
    void configure(std::vector<std::pair<std::string, std::string>> extra) {
        // The names in braces are filled in by the services. With seasonId 24, the clubs address
        // becomes /clubs/24/list-24.json, both places being replaced. The routes in the test cases
        // have to match these filled addresses.
        std::vector<std::pair<std::string, std::string>> entries{
            {"host", server.url("/")},
            {"campionati", server.url("/data/championships")},
            {"province", server.url("/data/provinces")},
            {"sponsor", server.url("/data/sponsors")},
            {"statistiche_classic", server.url("/data/classic")},
            {"statistiche_velandra", server.url("/data/velandra")},
            {"categorie_video", server.url("/video/categories")},
            {"ps_squadre", server.url("/clubs/{seasonId}/list-{seasonId}.json")},
            {"section_sponsors_url", server.url("/sections/")},
            {"ps_probabili_formazioni", server.url("/probable/{g}.json")},
            {"ps_indisponibili", server.url("/medical/{seasonId}/{matchDay}.json")},
            {"articoli", server.url("/news")},
            {"featureIntroductionUrl", server.url("/popup")},
            {"host_live", server.url("/live/")},
        };
        // Extra entries are appended, not merged: a code that is already listed then occurs twice,
        // with the extra entry last.
        for (auto& [code, value] : extra) entries.emplace_back(code, value);
        applyServerConfiguration(entries);
    }

    // Turns the expected keys into their description texts, so that number keys and text keys can
    // be compared with storedKeys in one type. The order is kept, so a comparison also checks the
    // order of the rows.
    static std::vector<std::string> keysOf(std::vector<odb::PropertyValue> values) {
        std::vector<std::string> keys;
        for (const auto& v : values) keys.push_back(v.description());
        return keys;
    }

    // Every later insert into the class's table fails, as a full disk would
    // make it; reads and removals still work.
    static void failInsertsInto(const std::string& table) {
        // The fault is set on the database file in the current documents directory, so it belongs
        // to that data folder. The table name is part of the fault's name, which keeps faults on
        // different tables apart within one test.
        refuseOnDatabaseFile(fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName, "refuse_" + table,
                             "INSERT", table);
    }
};

// Hides the service type behind a std::function so that unlike services fit in one table. The
// service is captured by value: fields such as seasonId must be set before this call, as later
// changes to the original are not seen.
template <class Service>
std::function<Outcome(ListHooksTest&)> runner(Service service) {
    return [service](ListHooksTest& test) { return test.outcome(service); };
}

// Counterpart of runner for the store form. It has the same signature, so a test can run either
// form through the same code.
template <class Service>
std::function<Outcome(ListHooksTest&)> storer(Service service) {
    return [service](ListHooksTest& test) { return test.storeOutcome(service); };
}

// One list-replacing service: where it is served, how it is run, and three
// replies (a first list, a different second list, an empty list).
struct ListCase {
    // Names the case in failure traces and also forms part of the data folder names in the store
    // form test, so two cases with the same name would share folders.
    std::string name;
    // The table that the service replaces. It is different for each case, which lets the cases of
    // one test share a database without disturbing one another.
    std::string className;
    std::string route;
    std::function<Outcome(ListHooksTest&)> run;
    std::function<Outcome(ListHooksTest&)> store;
    std::string firstBody;
    // Keys in the order of the body, not sorted. The clubs arrive as 7, 3, 5, so a store that
    // ordered rows by key would give 3, 5, 7 and fail the comparison.
    std::vector<odb::PropertyValue> firstKeys;
    std::string secondBody;
    // May share keys with the first list. Players go from 1, 2, 3 to 9, 2, so player 2 is in both
    // and must end up second, not in its old place ahead of 9.
    std::vector<odb::PropertyValue> secondKeys;
    std::string emptyBody;
    // The failure of an empty list; none: the reply succeeds and stores nothing.
    bool emptyFails = true;
};

// Each test loops over the whole table of cases within one fixture, so what one case leaves behind
// is still there for the next. A failed ASSERT ends the loop, and the cases after it do not run.
class ListReplacement : public ListHooksTest {
protected:
    // Builds the table anew on each call. Players and video categories come inside an envelope and
    // set emptyFails to false; the other cases are bare lists and keep the default, so their empty
    // list counts as a failure.
    std::vector<ListCase> cases() {
        // The services with fields are filled in here, before runner and storer copy them. Season
        // 24 and the endpoint "home" lead to the routes given in their cases.
        TeamsService clubs;
        clubs.seasonId = 24;
        SectionsSponsorService sections;
        sections.endpoint = "home";
        using P = odb::PropertyValue;
        // The members are given by position, so a new field in ListCase has to go at the end or
        // every entry must change. P wraps numbers and texts alike, which lets provinces be keyed
        // by "MI" and clubs by 7.
        return {
            {"players",
             RLM_Calciatori::className,
             "/v1_calciatori/lista",
             runner(PlayersService{}),
             storer(PlayersService{}),
             inEnvelope(listOf({player(1), player(2), player(3)})),
             {P(1), P(2), P(3)},
             inEnvelope(listOf({player(9), player(2)})),
             {P(9), P(2)},
             inEnvelope("[]"),
             false},
            {"video categories",
             VideoCategoryObject::className,
             "/video/categories",
             runner(VideoCategoriesService{}),
             storer(VideoCategoriesService{}),
             inEnvelope("[" + videoCategoryJson(4) + "," + videoCategoryJson(5) + "]"),
             {P(4), P(5)},
             inEnvelope("[" + videoCategoryJson(6) + "]"),
             {P(6)},
             inEnvelope("[]"),
             false},
            {"clubs",
             RLM_Squadre::className,
             "/clubs/24/list-24.json",
             runner(clubs),
             storer(clubs),
             listOf({clubRecord(7, "JUV"), clubRecord(3, "INT"), clubRecord(5, "MIL")}),
             {P(7), P(3), P(5)},
             listOf({clubRecord(8, "ROM"), clubRecord(1, "LAZ")}),
             {P(8), P(1)},
             "[]"},
            {"section sponsors",
             SectionsSponsorObject::className,
             "/sections/home",
             runner(sections),
             storer(sections),
             R"([{"sectionId":"home","desc":"Home"},{"sectionId":"live"}])",
             {P("home"), P("live")},
             R"([{"sectionId":"rank"}])",
             {P("rank")},
             "[]"},
            {"classic statistics",
             RLM_CalciatoriStatisticheClassic::className,
             "/data/classic",
             runner(PlayersStatsClassicService{}),
             storer(PlayersStatsClassicService{}),
             listOf({statisticsRecord(2610), statisticsRecord(7)}),
             {P(2610), P(7)},
             listOf({statisticsRecord(11)}),
             {P(11)},
             "[]"},
            {"velandra statistics",
             RLM_CalciatoriStatisticheVelandra::className,
             "/data/velandra",
             runner(PlayersStatsVelandraService{}),
             storer(PlayersStatsVelandraService{}),
             listOf({statisticsRecord(2610), statisticsRecord(8)}),
             {P(2610), P(8)},
             listOf({statisticsRecord(12)}),
             {P(12)},
             "[]"},
            {"sponsors",
             RLM_Sponsor::className,
             "/data/sponsors",
             runner(SponsorService{}),
             storer(SponsorService{}),
             listOf({sponsor(1), sponsor(2)}),
             {P(1), P(2)},
             listOf({sponsor(3)}),
             {P(3)},
             "[]"},
            {"championships",
             RLM_Campionati::className,
             "/data/championships",
             runner(ChampionshipsService{}),
             storer(ChampionshipsService{}),
             listOf({championship(1), championship(2)}),
             {P(1), P(2)},
             listOf({championship(4)}),
             {P(4)},
             "[]"},
            {"provinces",
             RLM_Province::className,
             "/data/provinces",
             runner(CitiesService{}),
             storer(CitiesService{}),
             R"([{"Key":"MI","Value":"Milano"},{"Key":"TO","Value":"Torino"}])",
             {P("MI"), P("TO")},
             R"([{"Key":"RM","Value":"Roma"}])",
             {P("RM")},
             "[]"},
        };
    }

    // Routing the same path again puts the new body in place of the earlier one. The tests use
    // this to let one service see a series of different replies.
    void serve(const ListCase& c, const std::string& body) { server.route(c.route, Route(200, {}, body, "application/json")); }
};

// Runs two different lists through the same service and compares the stored keys after each.
// Merging instead of replacing would leave keys of the first list, such as players 1 and 3, after
// the second.
TEST_F(ListReplacement, ANewListReplacesTheStoredOneWhole) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        serve(c, c.firstBody);
        auto first = c.run(*this);
        ASSERT_TRUE(first.success) << first.domain;
        EXPECT_EQ(storedKeys(c.className), keysOf(c.firstKeys));

        serve(c, c.secondBody);
        auto second = c.run(*this);
        ASSERT_TRUE(second.success) << second.domain;
        // Nothing of the first list is left, and the second is kept in the order received.
        EXPECT_EQ(storedKeys(c.className), keysOf(c.secondKeys));
    }
}

// The store form writes the decoded objects themselves rather than copies:
// what it leaves, and what it answers, are those of the request form.
TEST_F(ListReplacement, TheStoreFormLeavesWhatTheRequestFormLeaves) {
    // Opens the store at the time of the call, so it reads the data folder that is set at that
    // moment. A store that cannot be opened gives an empty list, which the check of the first step
    // at the end would catch.
    auto storedList = [](const std::string& className) {
        auto realm = RealmManager::shared().realm();
        return realm ? describeStored(*realm, className) : std::vector<std::string>{};
    };
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        // One reply's outcome together with the rows found right after it. Both are kept because
        // the next reply may change the rows.
        struct Step {
            Outcome outcome;
            std::vector<std::string> stored;
        };
        // Plays the same four replies through one form: first list, second list, empty list,
        // server error. Each form gets a folder of its own, so the rows of one run cannot make the
        // other look right.
        auto steps = [&](const std::function<Outcome(ListHooksTest&)>& form, const std::filesystem::path& folder) {
            EXPECT_TRUE(fnd::FileManager::defaultManager().setDataFolder(folder));
            std::vector<Step> out;
            // The order matters: the empty list comes after two full ones, so there are rows it
            // could wrongly remove, and the server error that follows is tested against the same
            // rows.
            for (const auto* body : {&c.firstBody, &c.secondBody, &c.emptyBody}) {
                serve(c, *body);
                auto outcome = form(*this);
                out.push_back({outcome, storedList(c.className)});
            }
            server.route(c.route, Route(500, {}, "boom"));
            auto failed = form(*this);
            out.push_back({failed, storedList(c.className)});
            return out;
        };
        // Both runs finish before anything is compared. The request form serves as the reference
        // and the store form has to match it step by step.
        const auto requested = steps(c.run, dir.path() / (c.name + " requested"));
        const auto stored = steps(c.store, dir.path() / (c.name + " stored"));
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(requested.size(), stored.size());
        for (std::size_t i = 0; i < requested.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(stored[i].outcome.success, requested[i].outcome.success);
            EXPECT_EQ(stored[i].outcome.domain, requested[i].outcome.domain);
            EXPECT_EQ(stored[i].outcome.code, requested[i].outcome.code);
            // Compares the descriptions of the rows and not just their keys, so a field lost by
            // one of the two forms is noticed as well.
            EXPECT_EQ(stored[i].stored, requested[i].stored);
        }
        // Agreement alone proves little, as two forms that both failed throughout would also
        // match. These checks make sure that the first step stored rows and that the last one
        // failed.
        EXPECT_TRUE(stored.front().outcome.success);
        EXPECT_FALSE(stored.front().stored.empty());
        EXPECT_FALSE(stored.back().outcome.success);
    }
}

// An empty reply has two possible outcomes, depending on the case, but the stored rows must be the
// same after both: those of the first list.
TEST_F(ListReplacement, AnEmptyListLeavesTheStoredOneUntouched) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        serve(c, c.firstBody);
        ASSERT_TRUE(c.run(*this).success);

        serve(c, c.emptyBody);
        auto empty = c.run(*this);
        // For a bare list, emptiness is an error with this domain and code 404, although the
        // server answered with status 200. An enveloped list may be empty and still succeed.
        if (c.emptyFails) {
            EXPECT_FALSE(empty.success);
            EXPECT_EQ(empty.domain, "Errore nella ricezione dei dati");
            EXPECT_EQ(empty.code, 404);
        } else {
            EXPECT_TRUE(empty.success);
        }
        EXPECT_EQ(storedKeys(c.className), keysOf(c.firstKeys));
    }
}

// Covers two ways to fail with a filled store: a server error, and a reply with status 200 whose
// JSON is valid but has the wrong shape. The second shows that decoding must succeed before the
// old rows are removed.
TEST_F(ListReplacement, AFailedDownloadLeavesTheStoredListUntouched) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        serve(c, c.firstBody);
        ASSERT_TRUE(c.run(*this).success);

        server.route(c.route, Route(500, {}, "boom"));
        EXPECT_FALSE(c.run(*this).success);
        serve(c, "{\"not\":\"a list\"}");
        EXPECT_FALSE(c.run(*this).success);
        EXPECT_EQ(storedKeys(c.className), keysOf(c.firstKeys));
    }
}

TEST_F(ListReplacement, AnInsertThatFailsKeepsTheOldList) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        serve(c, c.firstBody);
        ASSERT_TRUE(c.run(*this).success);
        // Set only after the first list is stored, since the fault would refuse those rows too. It
        // stays in force for the rest of the test, which does not disturb later cases because they
        // use other tables.
        failInsertsInto(c.className);
        // Clears what was recorded so far, so that the error expected below can come only from the
        // second run.
        crash->clear();

        serve(c, c.secondBody);
        // The reply itself is still delivered; only the store step failed.
        EXPECT_TRUE(c.run(*this).success);
        // Removals still work under this fault, so the old rows survive only if the removal and
        // the inserts stand or fall together.
        EXPECT_EQ(storedKeys(c.className), keysOf(c.firstKeys)) << "the removal was not rolled back";
        EXPECT_FALSE(crash->errors().empty()) << "the failed write was not reported";
    }
}

TEST_F(ListReplacement, AnEnvelopeThatSaysNothingChangedStoresNothing) {
    for (const auto& c : cases()) {
        if (c.emptyFails) continue; // bare lists are always new
        SCOPED_TRACE(c.name);
        serve(c, c.firstBody);
        ASSERT_TRUE(c.run(*this).success);

        auto second = c.secondBody;
        // The text "update":true is 13 characters long with its quotes. It must occur in exactly
        // this form, without a space after the colon, because replace throws std::out_of_range
        // when find returns npos.
        second.replace(second.find("\"update\":true"), 13, "\"update\":false");
        serve(c, second);
        // The altered reply still carries the second list and still succeeds. Since the stored
        // keys stay those of the first, the flag decides about storing, not the content.
        EXPECT_TRUE(c.run(*this).success);
        EXPECT_EQ(storedKeys(c.className), keysOf(c.firstKeys));
    }
}

TEST_F(ListHooksTest, ReplacingWithObjectsOfAnotherClassChangesNothing) {
    // Stored first, so there is a row that a wrong replacement would remove.
    auto province = std::make_shared<RLM_Province>();
    province->key = "MI";
    RealmReplace::replaceStored(std::vector<std::shared_ptr<RLM_Province>>{province});
    auto stray = std::make_shared<RLM_Sponsor>();
    stray->id = 1;
    auto other = std::make_shared<RLM_Province>();
    other->key = "TO";
    crash->clear();
    // The element type is the general object pointer, so the compiler cannot rule out a mixed
    // list. The first element is a proper province on purpose: if the list were written up to the
    // stray object, "TO" would take the place of "MI".
    RealmReplace::replaceStored(std::vector<odb::ObjectPtr>{other, stray});
    EXPECT_EQ(storedKeys(RLM_Province::className), keysOf({odb::PropertyValue("MI")}));
    // The stray object must not reach the table of its own class either.
    EXPECT_TRUE(storedKeys(RLM_Sponsor::className).empty());
    EXPECT_FALSE(crash->errors().empty());
}

// Reads the club back from the store by its short name instead of looking at the reply, so both
// the decoding and the writing of the fields are covered. The record for id 7 is expected to give
// id_opta 70.
TEST_F(ListHooksTest, ClubsAreBuiltFromTheirRecordsWithEveryField) {
    TeamsService service;
    service.seasonId = 24;
    server.route("/clubs/24/list-24.json", Route(200, {}, listOf({clubRecord(7, "JUV")}), "application/json"));
    ASSERT_TRUE(outcome(service).success);
    auto stored = RLM_Squadre::club("JUV");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id_s(), 7);
    EXPECT_EQ(stored->id_opta(), 70);
    EXPECT_EQ(stored->s(), "Club JUV");
    EXPECT_EQ(stored->darkImg(), "d.png");
    EXPECT_EQ(stored->all(), "M");
    // A record without one of its keys fails the whole list.
    server.route("/clubs/24/list-24.json", Route(200, {}, R"([{"id":1}])", "application/json"));
    // The record has an id but lacks the other keys. The failed list must leave the club from the
    // first reply in place, which the next check confirms.
    EXPECT_FALSE(outcome(service).success);
    EXPECT_TRUE(RLM_Squadre::club("JUV"));
}

// ---- payloads with error rules of their own

struct PayloadCase {
    // Like ListCase, but without stored keys: what matters here is which error an empty payload
    // gives. The domain and code are fields because they differ, with code 0 for news and popup
    // and 404 for the two line-up feeds.
    std::string name;
    std::string route;
    std::function<Outcome(ListHooksTest&)> run;
    std::string emptyBody;
    std::string emptyDomain;
    long emptyCode;
    std::string fullBody;
};

class PayloadRules : public ListHooksTest {};

TEST_F(PayloadRules, EmptyPayloadsFailWithTheirOwnErrors) {
    // Day 12 fills {g} in one address and {matchDay} in the other; the unavailable players also
    // need the season. This gives /probable/12.json and /medical/24/12.json.
    ProbableLineupsService probable;
    probable.day = 12;
    UnavailableLineupsService unavailable;
    unavailable.day = 12;
    unavailable.seasonId = 24;
    std::vector<PayloadCase> cases{
        {"news", "/news", runner(NewsService{}), R"({"articoli":[]})", "Nessun Articolo Trovato", 0,
         "{\"articoli\":[" + newsArticleJson(1, "a1") + "]}"},
        {"popup", "/popup", runner(PopupNewFeatureService{}), R"({"pages":[]})", "Nessuna Pagina Trovata", 0,
         R"({"pages":[{"title":"new"}]})"},
        {"probable line-ups", "/probable/12.json", runner(probable), "[]", "Errore nella ricezione dei dati", 404,
         R"([{"id":1,"g":12,"s":0,"l":0,"r":"","h":{"id":1,"c":"","m":"343","t":[],"p":[],"b":[],"s":[],"d":[],"n":[],"i":[]},)"
         R"("a":{"id":2,"c":"","m":"433","t":[],"p":[],"b":[],"s":[],"d":[],"n":[],"i":[]}}])"},
        {"unavailable players", "/medical/24/12.json", runner(unavailable), "[]", "Errore nella ricezione dei dati", 404,
         R"([{"teamId":1,"teamName":"Club","teamLogo":"c.png","teamLogoDark":"c-d.png","doubts":[]}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(c.route, Route(200, {}, c.emptyBody, "application/json"));
        // Cleared in each round, so an error reported for an earlier case cannot satisfy the check
        // for this one.
        crash->clear();
        auto empty = c.run(*this);
        EXPECT_FALSE(empty.success);
        EXPECT_EQ(empty.domain, c.emptyDomain);
        EXPECT_EQ(empty.code, c.emptyCode);
        EXPECT_TRUE(empty.userInfo.empty());
        EXPECT_FALSE(crash->errors().empty()) << "an empty payload is a reported failure";

        server.route(c.route, Route(200, {}, c.fullBody, "application/json"));
        // The filled payload on the same route shows that the failure above came from the
        // emptiness and not from the address or the service.
        EXPECT_TRUE(c.run(*this).success);
        // Elements that are not objects fail the payload.
        server.route(c.route,
                     Route(200, {}, c.fullBody.find('[') == 0 ? "[1]" : R"({"articoli":[1],"pages":[1]})", "application/json"));
        // The malformed body follows the shape of the full one: a body starting with a bracket is
        // replaced by [1]. The object form holds both "articoli" and "pages", so one text serves
        // news and popup alike.
        EXPECT_FALSE(c.run(*this).success);
    }
}

TEST_F(PayloadRules, ThePopupSendsTheMainHeadersTheFeedsSendNone) {
    // One empty object is enough for success: the rule is about an empty list of pages, not about
    // pages without content.
    server.route("/popup", Route(200, {}, R"({"pages":[{}]})", "application/json"));
    server.route("/news", Route(200, {}, "{\"articoli\":[" + newsArticleJson(1) + "]}", "application/json"));
    ASSERT_TRUE(outcome(PopupNewFeatureService{}).success);
    ASSERT_TRUE(outcome(NewsService{}).success);
    auto requests = server.requests();
    // Has to hold before the two requests are indexed. They are in order of arrival, so the popup
    // is at 0 and the news at 1.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(header(requests[0], "app_key"), testAppKey);
    EXPECT_FALSE(requests[1].hasHeader("app_key"));
}

TEST_F(PayloadRules, TheNewsPayloadKeepsItsArticles) {
    server.route("/news", Route(200, {}, "{\"articoli\":[" + newsArticleJson(1, "a") + "," + newsArticleJson(2, "b") + "]}",
                                "application/json"));
    // Calls run directly, because an Outcome keeps no decoded value and this test needs the
    // articles themselves.
    std::optional<fnd::Result<NewsResponse>> result = run(NewsService{});
    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_EQ(result->value().news.size(), 2u);
    EXPECT_EQ(result->value().news[1].guid, "b");
}

// ---- the live feed

TEST_F(ListHooksTest, LiveFeedAddressIsSeasonAndMatchday) {
    LiveService live;
    live.season = 19;
    live.day = 5;
    // The season becomes a folder and the matchday part of the file name, both below the host_live
    // address. Season 19 and day 5 give /live/19/live_5.json.
    EXPECT_EQ(live.url(), server.url("/live/19/live_5.json"));
    server.route("/live/19/live_5.json", Route(200, {},
                                               inEnvelope("{\"pl\":[" + livePlayerJson(1, 10) + "],\"inc\":[" +
                                                          LiveMatchJson{}.json() + "," + LiveMatchJson{3, 4}.json() + "]}"),
                                               "application/json"));
    auto result = run(live);
    ASSERT_TRUE(result && result->isSuccess());
    // The data is checked before it is dereferenced, since a successful result may still come
    // without it.
    ASSERT_TRUE(result->value().data);
    EXPECT_EQ(result->value().data->players.size(), 1u);
    EXPECT_EQ(result->value().data->serieAMatches.size(), 2u);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests().front().hasHeader("app_key"));
}

TEST_F(ListHooksTest, LiveFeedFailuresAreDeliveredButNeverReported) {
    LiveService live;
    live.season = 19;
    live.day = 5;
    const std::string route = "/live/19/live_5.json";
    struct Failure {
        std::string name;
        Route reply;
    };
    // Fails at three different levels: the HTTP status, the decoding of a body with status 200,
    // and an envelope that decodes but says it was unsuccessful. None of them may be reported.
    std::vector<Failure> failures{
        {"server error", Route(500, {}, "down")},
        {"undecodable body", Route(200, {}, "{\"data\":{\"pl\":[]}}", "application/json")},
        {"unsuccessful envelope",
         Route(200, {}, R"({"success":false,"error_msgs":[{"id":"X1","description":"no"}]})", "application/json")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        server.route(route, f.reply);
        crash->clear();
        auto result = run(live);
        // A result must still arrive for each failure. Without this check, a feed that stayed
        // silent would also pass the two checks for an empty report.
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->isSuccess());
        EXPECT_TRUE(crash->errors().empty());
        EXPECT_TRUE(crash->lines().empty());
    }
}

TEST_F(ListHooksTest, AFailedCacheWriteIsReportedExceptForTheLiveFeed) {
    // Season and day keep their defaults of 0, hence the route /live/0/live_0.json.
    LiveService live;
    server.route("/live/0/live_0.json",
                 Route(200, {{"timestamp", "1700000000"}}, inEnvelope(R"({"pl":[],"inc":[]})"), "application/json"));
    server.route("/news",
                 Route(200, {{"timestamp", "1700000000"}}, "{\"articoli\":[" + newsArticleJson(1) + "]}", "application/json"));
    // A first reply creates the database; then no raw body can be written.
    ASSERT_TRUE(outcome(NewsService{}).success);
    failInsertsInto(ServiceStateObject::className);
    // The fault refuses inserts only. The rows left by the first reply are removed so that the
    // next write has to insert a new one, instead of updating an old one and succeeding.
    RealmManager::shared().deleteAll<ServiceStateObject>();

    crash->clear();
    EXPECT_TRUE(outcome(live).success);
    EXPECT_TRUE(crash->errors().empty()) << "a live-feed cache failure was reported";

    crash->clear();
    // The control for the live case: the same fault and the same kind of reply, but here the
    // failed write must be reported. In both cases the request itself succeeds.
    EXPECT_TRUE(outcome(NewsService{}).success);
    EXPECT_FALSE(crash->errors().empty()) << "the cache write did not fail: the live case proves nothing";
}

} // namespace
} // namespace drovo::test
