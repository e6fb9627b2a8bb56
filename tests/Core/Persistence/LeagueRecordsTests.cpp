/*
 * Decodes league, team, player, sponsor and competition records from JSON and checks which keys
 * they insist on, then tests the reading rules built on them. Plain tests work on decoded objects
 * in memory. Those on the fixture first save the objects, then set the login where a reader
 * depends on the current league or competition, and only then query. The JSON texts at the top are
 * shared, and tests derive variants by adding, replacing or removing single keys, so a change to a
 * text affects several tests at once.
 */
#include <gtest/gtest.h>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "support/JsonValues.hpp"

using namespace drovo;
using drovo::test::json;
using drovo::test::with;
using drovo::test::without;

namespace {

// The roster text "cal" holds a blank, a word, a negative number and a repeated id on purpose; the
// roster test relies on each of them. The two coaches have different t values, which decide who is
// first and who is second.
const char* kTeam = R"({"id":7,"idu":3,"n":"Rossi FC","nu":"mario","l":"x.png","m":"m.png","ms":"","cal":"10;;20;x;-3;10",
  "cs":"5;;7","c":true,"st":"ok","cr":120,"d":"A","all":[{"id":345,"t":0,"nl":true,"n":"Anna"},{"id":346,"t":1,"nl":false,"n":"Bruno"}]})";

// A complete valid player. Its r_f and ca_f differ from r_ma and ca_ma, so a reader that takes the
// wrong pair gives a different answer.
const char* kPlayer = R"({"id":1,"n":"Rossi","n_c":"Mario Rossi","id_s":5,"s":"Club","sigla":"CLU","camp":"ITA","id_camp":1,
  "r_f":"D","r_ma":"Dc;Dd","ci_f":1,"ci_ma":2,"ca_f":30,"ca_ma":20,"ced":0,"g_c":0,"img":"1234","d_n":"2000-06-15T00:00:00",
  "naz":"ITA","alt":"180","peso":"75","magl":"5","pie":"destro","mv":6.5,"mvA":6.1,"mvI":6.2,"mfv":7,"mfvA":7.1,"mfvI":7.2,
  "e":24,"v":"7","xev_f":17,"xev_ma":12,"pgv":30,"pgvA":29,"pgvI":28})";

// The competitions are neither in name order nor all active: Delta, number 40, is deleted. The
// market times are in milliseconds. Neither the completion part nor the market names its league.
const char* kLeague = R"({"id":12,"nome":"Lega","anno_fondazione":"2010","alias":"L","presidente":"P","logo":"l.png",
  "parola_ordine":true,"parola":"pw","tipo":2,
  "completamento":{"info_principali":true,"tre_confermati":false,"regolamento":true,"mercato_creato":false},
  "admins":[{"id":3,"tipo":1,"nome":"Ada"}],
  "competizioni":[{"id":7,"id_lega":12,"giornata_fine":38,"vincitore":"","tipo":1,"eliminata":false,"nome":"Zeta","giornata_inizio":1,"state":5,"squadre":[]},
                  {"id":12,"id_lega":12,"giornata_fine":38,"vincitore":"","tipo":1,"eliminata":false,"nome":"Alfa","giornata_inizio":1,"state":0,"squadre":[]},
                  {"id":30,"id_lega":12,"giornata_fine":38,"vincitore":"","tipo":1,"eliminata":false,"nome":"Beta","giornata_inizio":1,"state":0,"squadre":[]},
                  {"id":40,"id_lega":12,"giornata_fine":38,"vincitore":"","tipo":1,"eliminata":true,"nome":"Delta","giornata_inizio":1,"state":0,"squadre":[]}],
  "mer":[{"id":1,"di":1700000000000,"df":1700000500000,"t":1,"sospendi":false,"d":"A"}]})";

// Adds saving and logging in to the persistence fixture. Both helpers write through the same
// RealmManager that the readers under test use.
class LeagueRecordsTest : public drovo::test::PersistenceTest {
protected:
    odb::Database realm() {
        auto handle = RealmManager::shared().realm();
        EXPECT_TRUE(handle);
        return *handle;
    }
    // Saves the whole list in one write transaction. Objects whose key is already stored take the
    // place of the earlier ones, so tests that need two records must give them different keys.
    template <typename T>
    void store(const std::vector<std::shared_ptr<T>>& objects) {
        auto db = realm();
        RealmManager::writeTransaction(db, [&](odb::Database& d) { return RealmManager::saveAll(d, objects); });
    }
    // Stores a login and then sets league, team and competition in one write. Readers that are
    // handed 0 as an id fall back on these values, so the login has to come before them.
    void login(std::int64_t league, std::int64_t team = 0, std::int64_t competition = 0) {
        ASSERT_TRUE(RLM_Login::replace(3, "u", "t", "s"));
        auto db = realm();
        RealmManager::updateFields(db, [&] {
            auto l = RLM_Login::current(db);
            l->id_lega = league;
            l->id_squadra = team;
            l->id_competizione = competition;
        });
    }
};

} // namespace

// Each listed key is broken in three ways: removed, set to null and given a wrong type. None of
// them may yield a partly filled record.
TEST(LeagueRecordsDecoding, RequiredKeysMissingNullOrMistypedFailTheWholeRecord) {
    struct Case {
        const char* name;
        std::function<bool(const fnd::Value&)> decodes;
        const char* valid;
        std::vector<std::string> requiredKeys;
    };
    // Reduces any decoding result to success or failure, so that record types with different
    // results fit into one table.
    auto ok = [](auto decoded) { return decoded.isSuccess(); };
    // The key lists name only keys that must be present. The league's "mer" is left out because a
    // league decodes without it. For teams the record is wrapped in a list, since they are decoded
    // as a list together with their league.
    std::vector<Case> cases{
        {"team",
         [&](const fnd::Value& v) { return ok(RLM_Fantasquadre::decodeList(fnd::Value(fnd::Value::Array{v}), 1)); },
         kTeam,
         {"id", "idu", "n", "nu", "l", "m", "ms", "cal", "cs", "c", "st", "cr", "d", "all"}},
        {"player",
         [&](const fnd::Value& v) { return ok(decodeRecord<RLM_Calciatori>(v)); },
         kPlayer,
         {"id", "n", "ca_f", "r_f", "mv", "pgvI"}},
        {"league",
         [&](const fnd::Value& v) { return ok(decodeRecord<RLM_Lega>(v)); },
         kLeague,
         {"id", "nome", "parola_ordine", "tipo", "completamento", "admins", "competizioni"}},
        {"entry",
         [&](const fnd::Value& v) { return ok(decodeRecord<RLM_Drovo>(v)); },
         R"({"id":1,"nome":"n","alias":"a","ordine":1,"ordine_comp":"","visibile":true,"link":"","logo":"","token":"t","id_squadra":2,"tipo_lega":1,"jwt":"j"})",
         {"id", "jwt", "tipo_lega", "visibile"}},
    };
    for (const auto& c : cases) {
        auto valid = json(c.valid);
        // The untouched record has to decode first. Otherwise the refusals below could come from a
        // faulty sample and would prove nothing.
        EXPECT_TRUE(c.decodes(valid)) << c.name;
        for (const auto& key : c.requiredKeys) {
            EXPECT_FALSE(c.decodes(without(valid, key))) << c.name << " without " << key;
            EXPECT_FALSE(c.decodes(with(valid, key, fnd::Value()))) << c.name << " null " << key;
            // An empty object is wrong for numbers, texts, flags and lists alike. For
            // "completamento", which is an object, it fails because the keys inside it are
            // missing.
            EXPECT_FALSE(c.decodes(with(valid, key, fnd::Value(fnd::Value::Object{})))) << c.name << " mistyped " << key;
        }
    }
}

TEST(LeagueRecordsDecoding, OptionalKeysAndFixedKeyNames) {
    // The league number 12 is an argument and does not stand in the text. It reaches the team and,
    // through it, the coach's key "12_345".
    auto team = RLM_Fantasquadre::decodeList(json(std::string("[") + kTeam + "]"), 12);
    ASSERT_TRUE(team.isSuccess()) << team.error().localizedDescription();
    auto t = team.value().at(0);
    // These three parts do not occur in the sample, and their absence leaves a null link instead
    // of failing the team.
    EXPECT_EQ(t->logo_meta(), nullptr);
    EXPECT_EQ(t->maglia_meta(), nullptr);
    EXPECT_EQ(t->ruoli(), nullptr);
    EXPECT_EQ(t->id_lega(), 12);
    EXPECT_EQ(t->all().at(0)->pk(), "12_345");

    // The record has the same keys as the valid entry of the test above; only tipo_lega is 2
    // instead of 1, and that value alone makes it fail.
    auto entry = decodeRecord<RLM_Drovo>(json(
        R"({"id":1,"nome":"n","alias":"a","ordine":1,"ordine_comp":"","visibile":true,"link":"","logo":"","token":"t","id_squadra":2,"tipo_lega":2,"jwt":"j"})"));
    EXPECT_TRUE(entry.isFailure()) << "tipo_lega 2 is no league kind";

    // The key "ruolo" in the text is ignored without an error, and the field keeps its empty
    // default.
    auto player = decodeRecord<RLM_Calciatori>(with(json(kPlayer), "ruolo", fnd::Value("W")));
    ASSERT_TRUE(player.isSuccess());
    EXPECT_EQ(player.value()->ruolo(), "");

    auto league = decodeRecord<RLM_Lega>(json(kLeague));
    ASSERT_TRUE(league.isSuccess()) << league.error().localizedDescription();
    // The completion part has no league in the JSON. It gets 12 from the league record that
    // contains it.
    EXPECT_EQ(league.value()->completamento()->id_lega(), 12);
    // 1700000000000 milliseconds are divided by 1000, so the stored date is in seconds.
    EXPECT_DOUBLE_EQ(league.value()->markets().at(0)->startingDate(), 1700000000.0);
    EXPECT_TRUE(league.value()->markets().at(0)->managers().empty());
    // The market list may be missing or null, and both count as having no markets. The keys in the
    // table above are refused in either case.
    EXPECT_TRUE(decodeRecord<RLM_Lega>(without(json(kLeague), "mer")).isSuccess());
    EXPECT_TRUE(decodeRecord<RLM_Lega>(with(json(kLeague), "mer", fnd::Value())).isSuccess());

    const char* sponsor = R"({"id":1,"nome":"S","descrizione":"d","img":"i","colore_barra":"FFFFFF","colore_barra_back":"000000",
      "colore_back":"111111","versione":4,"msgVersione":"old","risorse":[{"id":"r1","img":"a","thumb":"b"}]})";
    auto s = decodeRecord<RLM_Sponsor>(json(sponsor));
    ASSERT_TRUE(s.isSuccess());
    // The message is read from the key "msgVersione", which differs from the field's name. A text
    // that uses "messaggio" instead is refused at the end of this test.
    EXPECT_EQ(s.value()->messaggio(), "old");
    auto text = encodeRecord(*s.value());
    ASSERT_TRUE(text.isSuccess());
    // In the input "versione" stands before "risorse", yet the encoded text has them the other way
    // round. The writer follows its own order and not that of the text it was read from.
    EXPECT_LT(text.value().find("\"risorse\""), text.value().find("\"versione\""));
    auto renamed = with(without(json(sponsor), "msgVersione"), "messaggio", fnd::Value("old"));
    EXPECT_TRUE(decodeRecord<RLM_Sponsor>(renamed).isFailure());
}

TEST(LeagueRecordsDecoding, CalculationOptionsTakeTheRootLeagueAndTolerateOnlyTheForfeit) {
    // The root says league 9 while the first nested part says 1, and the other parts name no
    // league. The forfeit part is left out altogether.
    const char* calc = R"({"id_lega":9,
      "assegna_voto_sv":{"id_lega":1,"attivo":true,"ammonito":5.5},
      "bonus_malus":{"gol_segnato":[3,3,3,3],"gol_subito":[-1],"rigore_segnato":[],"rigore_sbagliato":[],"rigore_parato":[],
        "ammonizione":[],"espulsione":[],"assist":[],"assist_soft":[],"assist_gold":[],"assist_inv":[],"autogol":[],
        "gol_decisivo_pareggio":[0.5,-0.5],"gol_decisivo_vittoria":[1],"man_of_the_match":[],"portiere_imbattuto":1},
      "fonte":{"fonte_voti":2,"fonte_ammo_espu":1},
      "modificatori":{"portiere_attivo":true,"portiere":[],"portiere_limits_min":0,"portiere_limits_max":0,"portiere_rigori":false,
        "difesa_attivo":false,"difesa":[],"difesa_includi_portiere":false,"difesa_modalita":0,"difesa_limits_min":0,"difesa_limits_max":0,
        "centrocampo_attivo":false,"centrocampo_limits_min":0,"centrocampo_limits_max":0,"centrocampo_minore":[],"centrocampo_maggiore":[],
        "attacco_attivo":false,"attacco":[],"attacco_limits_min":0,"attacco_limits_max":0,"fairplay":0,"rendimento":[],"rendimento_attivo":false,
        "capitano_valori_fasce":[],"capitano_attivo":true,"capitano_designazione":1,"capitano_limits_min":0,"capitano_limits_max":0,
        "capitano_bonus_doppio":false,"capitano_malus_doppio":false},
      "soglie":{"fasce":[66,72],"controlla_pareggio":0,"autogol":0,"formula_uno":[25,18]},
      "sostituzioni":{"numero":5,"riserva":false,"riserva_portiere":0,"riserva_movimento":0,"modalita_sostituzioni":1,"riserva_ufficio":0}})";
    using Calc = RLM_DrovoOpzioni_OpzioniCalcolo;
    auto root = decodeRecord<Calc>(json(calc));
    ASSERT_TRUE(root.isSuccess()) << root.error().localizedDescription();
    // The forfeit part is the one section whose absence is tolerated; it becomes a null link. Each
    // of the seven keys in the loop below is required.
    EXPECT_EQ(root.value()->sconfitta_tavolino(), nullptr);
    // The nested text says 1, and the root's 9 replaces it. Whatever league a nested part claims
    // has no effect.
    EXPECT_EQ(root.value()->assegna_voto_sv()->id_lega(), 9);
    EXPECT_EQ(root.value()->bonus_malus()->id_lega(), 9);
    for (const char* key : {"id_lega", "assegna_voto_sv", "bonus_malus", "fonte", "modificatori", "soglie", "sostituzioni"})
        EXPECT_TRUE(decodeRecord<Calc>(without(json(calc), key)).isFailure()) << key;
    auto bm = json(calc).asObject()->at("bonus_malus");
    // The spelling of the key matters: with "assistSoft" in place of "assist_soft", the required
    // key counts as missing and the failure spreads from the nested part to the root.
    auto camel = with(without(bm, "assist_soft"), "assistSoft", fnd::Value(fnd::Value::Array{}));
    EXPECT_TRUE(decodeRecord<Calc>(with(json(calc), "bonus_malus", camel)).isFailure());

    using BM = RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus;
    auto b = root.value()->bonus_malus();
    // The values 0.5 and -0.5 cancel each other out, and the list counts as inactive although
    // neither of them is zero. A single 1 is active, an empty list is not.
    EXPECT_FALSE(BM::isActive(b->gol_decisivo_pareggio()));
    EXPECT_TRUE(BM::isActive(b->gol_decisivo_vittoria()));
    EXPECT_FALSE(BM::isActive({}));
    // Two values for more positions than that. Role C with 2 lands on the second value, 2.5; with
    // 1 it lands outside the list and gives 0.0 instead of reading past the end. Por and Ds with 1
    // both take the first, 1.5.
    std::vector<double> two{1.5, 2.5};
    EXPECT_EQ(BM::valueAt(two, BM::position(PlayerRole::C, 2)), 2.5);
    EXPECT_EQ(BM::valueAt(two, BM::position(PlayerRole::C, 1)), 0.0);
    EXPECT_EQ(BM::valueAt(two, BM::position(PlayerRole::Por, 1)), 1.5);
    EXPECT_EQ(BM::valueAt(two, BM::position(PlayerRole::Ds, 1)), 1.5);
}

TEST_F(LeagueRecordsTest, TeamListsOfTwoLeaguesKeepTheirOwnLeague) {
    // Both lists are decoded after both requests started: each keeps the league it was asked for.
    auto first = RLM_Fantasquadre::decodeList(json(std::string("[") + kTeam + "]"), 12);
    // The same text is decoded again before anything of the first list is stored. A league kept in
    // shared state would now be 13 for both lists.
    auto second = RLM_Fantasquadre::decodeList(json(std::string("[") + kTeam + "]"), 13);
    ASSERT_TRUE(first.isSuccess()) << fnd::Value(first.error().userInfo()).dump();
    ASSERT_TRUE(second.isSuccess());
    // Both lists hold team 7. Without another id, the second save would replace the first team
    // instead of adding one.
    second.value()[0]->id = 8;
    store(first.value());
    store(second.value());
    auto db = realm();
    ASSERT_EQ(RLM_Fantasquadre::allInLeague(12, db).size(), 1u);
    ASSERT_EQ(RLM_Fantasquadre::allInLeague(13, db).size(), 1u);
    EXPECT_EQ(RLM_Fantasquadre::find(7, db)->id_lega(), 12);
    EXPECT_EQ(RLM_Fantasquadre::find(8, db)->id_lega(), 13);
    // Coach 345 belongs to both leagues. The league in the key keeps two records, where the bare
    // id would leave one.
    EXPECT_TRUE(db.object<RLM_Fantasquadre_All>(std::string("12_345")));
    EXPECT_TRUE(db.object<RLM_Fantasquadre_All>(std::string("13_345")));
}

TEST_F(LeagueRecordsTest, AdministratorRecordsArePerLeague) {
    auto a = decodeRecord<RLM_Lega>(json(kLeague));
    // The same administrator, id 3, with another tipo in league 13. If the records were keyed by
    // id alone, the later league would overwrite the rights in the earlier one.
    auto other = with(with(json(kLeague), "id", fnd::Value(13)), "admins", json(R"([{"id":3,"tipo":0,"nome":"Ada super"}])"));
    auto b = decodeRecord<RLM_Lega>(other);
    ASSERT_TRUE(a.isSuccess() && b.isSuccess());
    store(std::vector{a.value(), b.value()});
    auto db = realm();
    EXPECT_EQ(db.objects<RLM_Lega_Admins>().size(), 2u);
    EXPECT_EQ(db.object<RLM_Lega>(12)->admins().at(0)->tipo(), 1) << "league 13's profile must not change league 12's rights";
    EXPECT_EQ(db.object<RLM_Lega>(13)->admins().at(0)->tipo(), 0);
}

TEST_F(LeagueRecordsTest, CompetitionsInTheUsersOrderThenByName) {
    auto league = decodeRecord<RLM_Lega>(json(kLeague));
    auto entry = std::make_shared<RLM_Drovo>();
    entry->id = 12;
    // The user's order contains a blank, a word, a repeated 12 and the deleted competition 40. It
    // does not mention 30, which therefore has to be placed by the rule for the rest.
    entry->ordine_comp = "12;;x;7;12;40";
    store(std::vector{league.value()});
    store(std::vector{entry});
    // The current competition is the deleted one, which the lookup with id 0 further down depends
    // on.
    login(12, 0, 40);
    std::vector<std::int64_t> ids;
    for (auto& c : RLM_Competizioni::ordered(0)) ids.push_back(c->id());
    // 12 and 7 come from the user's text, with blank, word and repetition skipped. 30 is not in it
    // and follows; 40 is listed there but dropped as deleted. By name alone the order would be
    // Alfa, Beta, Zeta, which is 12, 30, 7.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{12, 7, 30}));
    // Here 0 stands for the login's league and for its current competition, 40. The next line
    // passes 30 explicitly and finds it in the same league.
    EXPECT_EQ(RLM_Competizioni::find(0, 0), nullptr) << "the current competition is deleted";
    EXPECT_EQ(RLM_Competizioni::find(0, 30)->nome(), "Beta");
    EXPECT_TRUE(RLM_Lega::current());
}

TEST_F(LeagueRecordsTest, PlayersByRoleQuotationAndNameAndTheirPrice) {
    std::vector<std::shared_ptr<RLM_Calciatori>> players;
    // Starts from the complete sample and changes just the fields that the sorting and the filter
    // look at. All players share r_ma and ca_ma, so the expected order can only come from r_f and
    // ca_f.
    auto add = [&](std::int64_t id, const char* role, std::int64_t quotation, const char* name, std::int64_t ced = 0) {
        auto p = decodeRecord<RLM_Calciatori>(json(kPlayer)).value();
        p->id = id;
        p->r_f = role;
        p->ca_f = quotation;
        p->n = name;
        p->ced = ced;
        players.push_back(p);
    };
    add(1, "A", 5, "Zed");
    add(2, "D", 20, "Bi");
    add(3, "P", 10, "Po");
    add(4, "D", 30, "Ci");
    add(5, "D", 30, "Ai");
    // The last argument sets ced to 1, which keeps this player out of the active list.
    add(6, "C", 1, "Out", 1);
    store(players);
    std::vector<std::int64_t> ids;
    for (auto& p : RLM_Calciatori::activePlayers(false)) ids.push_back(p->id());
    // Roles come first, in the order P, D, A. Among the defenders the higher quotation leads, 30
    // before 20, and between the two at 30 the name decides: Ai, number 5, before Ci, number 4.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 5, 4, 2, 1}));
    // The unknown id 99 is skipped, so the result can be shorter than the list of ids asked for.
    EXPECT_EQ(RLM_Calciatori::players({1, 99, 3}).size(), 2u);

    auto unmanaged = decodeRecord<RLM_Calciatori>(json(kPlayer)).value();
    auto& p = *unmanaged;
    p.xev_f = 17;
    EXPECT_EQ(p.price(false), 17) << "no league options: budget 1000";
    p.xev_f = 0;
    // A price never falls below 1 here: the stored 0 is raised to it.
    EXPECT_EQ(p.price(false), 1);

    // The indexes are one less than the ids: players[1] is number 2, a defender, and players[2] is
    // number 3, a goalkeeper.
    auto a = players[1];
    auto b = players[2];
    EXPECT_FALSE(RLM_Calciatori::isOrderedBeforeByRole(*a, *b, false)) << "D does not come before P";
    EXPECT_TRUE(RLM_Calciatori::isOrderedBeforeByRole(*players[4], *players[3], false)) << "same role, by name";
    // A player must not come before himself. Sorting needs a strict order, and a comparison that
    // says yes for equal elements makes std::sort undefined.
    EXPECT_FALSE(RLM_Calciatori::isOrderedBeforeByRole(*players[4], *players[4], false));
}

TEST(LeagueRecordsHelpers, RosterTextsAndRoles) {
    auto team = RLM_Fantasquadre::decodeList(json(std::string("[") + kTeam + "]"), 1).value()[0];
    // From "10;;20;x;-3;10" the blank and the word drop out and the second 10 merges with the
    // first, while the negative number is kept.
    EXPECT_EQ(team->playerIds(), (std::set<std::int64_t>{10, 20, -3}));
    team->calciatori = "10;20;30";
    // Costs belong to players by position: 10 has 5, 20 has the blank, 30 has 7. Blanks must keep
    // their place here, or 20 would get the 7. A blank or an unknown player gives no cost, which
    // is not the same as 0.
    team->costi = "5;;7";
    EXPECT_EQ(team->cost(10), 5);
    EXPECT_EQ(team->cost(20), std::nullopt);
    EXPECT_EQ(team->cost(30), 7);
    EXPECT_EQ(team->cost(40), std::nullopt);
    // With fewer costs than players, the third player has no entry. The answer is none, not a read
    // past the end.
    team->costi = "5";
    EXPECT_EQ(team->cost(30), std::nullopt);
    EXPECT_EQ(team->coachNames(), "Anna & Bruno");
    EXPECT_EQ(team->coachName(), "Anna");
    EXPECT_EQ(team->secondCoachName(), "Bruno");

    EXPECT_TRUE(playerRoleList("").empty());
    // The parts are not trimmed: " Dd" with its leading space matches no role and is dropped
    // without an error.
    EXPECT_EQ(playerRoleList("Dc; Dd"), (std::vector<PlayerRole>{PlayerRole::Dc}));
    EXPECT_EQ(playerRoleList("P;X;A"), (std::vector<PlayerRole>{PlayerRole::P, PlayerRole::A}));
    // Unlike the set of player ids, a role list keeps repetitions as well as the order of the
    // text.
    EXPECT_EQ(playerRoleList("A;A").size(), 2u);
}

TEST(LeagueRecordsHelpers, CalendarKeyScoresAndHeadToHead) {
    // Holds the odd cases in one competition: blank and non-numeric parts in "opt", and side ids
    // of zero and below in the matches. One extra result is marked S, the other R.
    const char* detail = R"({"id":5,"idl":12,"n":"H","el":false,"t":11,"g":0,"ngr":0,"gi":1,"gf":38,"v":"","oc":"1,2",
      "opt":"10,8,,x,6","vnp":[],"p":10,"po":0,"fca":false,"pt":0,"tp":0,"fc":0,"fcf":0,"fcd":false,"ir":false,
      "cale":{"id":1,"cinc":[{"id":"d2","gl":2,"ga":5,"cal":true,"inc":[
        {"id":15,"idc":7,"ida":101,"idb":-1,"ra":false,"rb":true,"res":"1-1","se":"","gr":"","pa":70.5,"pb":0,"resr":"1-0|S","pca":0,"pcb":0},
        {"id":16,"idc":7,"ida":-2,"idb":0,"ra":false,"rb":false,"res":"2-2","se":"","gr":"","pa":0,"pb":0,"resr":"4-3|R","pca":0,"pcb":0}]}]},
      "ng":38,"tc":1,"gh":false,"mingh":0,"maxgh":0})";
    auto d = decodeRecord<RLM_CompetizioniDettaglio>(json(detail));
    ASSERT_TRUE(d.isSuccess()) << d.error().localizedDescription();
    // Blank and non-numeric parts are removed and the rest closes up: "10,8,,x,6" gives three
    // counts, with 6 in third place and not in fifth.
    EXPECT_EQ(d.value()->advancingCountsByDay(), (std::vector<std::int64_t>{10, 8, 6}));
    EXPECT_FALSE(d.value()->hasHeadToHeadMatches());
    // Only the codes 2, 3, 10 and 11 are without head-to-head matches. Numbers without a case,
    // such as 12 and -1, count as having them.
    for (auto [tipo, h2h] : {std::pair{2, false}, {3, false}, {10, false}, {0, true}, {4, true}, {12, true}, {-1, true}}) {
        d.value()->tipo = tipo;
        EXPECT_EQ(d.value()->hasHeadToHeadMatches(), h2h) << tipo;
    }
    auto day = d.value()->calendario()->calendario_incontri().at(0);
    EXPECT_EQ(day->title(), "2ª di Lega - 5ª di Serie A");
    auto m = day->incontri().at(0);
    // The key joins the match's own competition, its id and the two sides. It uses the match's 7,
    // not the 5 of the competition around it.
    EXPECT_EQ(m->pk(), "7_15_101_-1");
    // Positive ids are real teams. Of the others, -1 is a resting side, -2 a ghost and 0 an absent
    // one, as the second match shows.
    EXPECT_EQ(m->placeholderSides(), (std::pair(MatchTeamState::normal, MatchTeamState::resting)));
    EXPECT_EQ(day->incontri().at(1)->placeholderSides(), (std::pair(MatchTeamState::ghost, MatchTeamState::absent)));
    // A result marked S is added to the normal one: 1-1 and 1-0 give 2-1. One marked R replaces
    // it: 2-2 with 4-3 gives 4-3, not 6-5.
    EXPECT_EQ(m->score(), (std::pair<std::int64_t, std::int64_t>(2, 1)));
    EXPECT_EQ(day->incontri().at(1)->score(), (std::pair<std::int64_t, std::int64_t>(4, 3)));
    // Without the bar before the letter, the extra result is not recognised. The score goes back
    // to the plain 1-1 and no supplementary text is given.
    m->risultato_SR = "4-3R";
    EXPECT_EQ(m->score(), (std::pair<std::int64_t, std::int64_t>(1, 1)));
    EXPECT_FALSE(m->resultTexts().supplementary);
    // Missing numbers count as 0. In "x-2" the unreadable part is dropped before the sides are
    // assigned, so the 2 moves to the home side.
    for (auto [res, home, away] : {std::tuple{"", 0, 0}, {"3", 3, 0}, {"x-2", 2, 0}}) {
        m->risultato = res;
        EXPECT_EQ(m->score(), (std::pair<std::int64_t, std::int64_t>(home, away))) << res;
    }
    // The match is found by the id of either side, here the away side. The placeholder -1 is
    // searched for like any other id.
    EXPECT_EQ(day->match(-1), m);
    // The cut needs the day that holds the match, and that link exists only for stored objects.
    // Without it the answer is no.
    EXPECT_FALSE(m->isWithinHighlanderCut()) << "an unmanaged match has no day";
    auto missing = with(json(detail), "cale", fnd::Value());
    EXPECT_TRUE(decodeRecord<RLM_CompetizioniDettaglio>(missing).isFailure());
}

TEST_F(LeagueRecordsTest, HighlanderCutFollowsTheStoredLinks) {
    std::string matches;
    // Nine matches with ids 100 to 108, one more than the cut of 8 that applies on this day, so
    // that both sides of the limit can be seen.
    for (int i = 0; i < 9; ++i)
        matches +=
            std::string(i ? "," : "") + R"({"id":)" + std::to_string(100 + i) +
            R"(,"idc":5,"ida":1,"idb":2,"ra":false,"rb":false,"res":"","se":"","gr":"","pa":0,"pb":0,"resr":"","pca":0,"pcb":0})";
    std::string detail = R"({"id":5,"idl":12,"n":"H","el":false,"t":11,"g":0,"ngr":0,"gi":1,"gf":38,"v":"","oc":"","opt":"10,8,6",
      "vnp":[],"p":10,"po":0,"fca":false,"pt":0,"tp":0,"fc":0,"fcf":0,"fcd":false,"ir":false,
      "cale":{"id":1,"cinc":[{"id":"d2","gl":2,"ga":5,"cal":true,"inc":[)" +
                         matches + R"(]}]},
      "ng":38,"tc":1,"gh":false,"mingh":0,"maxgh":0})";
    auto d = decodeRecord<RLM_CompetizioniDettaglio>(json(detail));
    ASSERT_TRUE(d.isSuccess()) << d.error().localizedDescription();
    // Storing comes first because the cut looks up the day and the competition from the match. The
    // login then makes competition 5 the current one for the calls that pass 0.
    store(std::vector{d.value()});
    login(12, 0, 5);
    auto day = RLM_Calendario_Incontri::round(2, 0, 0);
    ASSERT_TRUE(day);
    auto stored = day->incontri();
    ASSERT_EQ(stored.size(), 9u);
    // On league day 2 the second count of "10,8,6" applies. Index 7 is the eighth match and still
    // inside, index 8 is the ninth and outside. With the first count, 10, all nine would pass.
    EXPECT_TRUE(stored[7]->isWithinHighlanderCut());
    EXPECT_FALSE(stored[8]->isWithinHighlanderCut());
    // The same day can be reached by either number: 2 in the league, 5 in Serie A. League day 4 is
    // not in the calendar and gives null.
    EXPECT_EQ(RLM_Calendario_Incontri::roundOfSerieADay(5, 0, 0)->id(), "d2");
    EXPECT_EQ(RLM_Calendario_Incontri::round(4, 0, 0), nullptr);
}
