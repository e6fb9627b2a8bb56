// Stored classes decoded straight from the parsed document (the road of text) against
// the same text decoded from its Value: the same objects, or the same error at the same
// key path, whatever the order of the keys in the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"

using namespace drovo;

namespace {

// Every stored property with its type, links and lists of objects followed.
std::string documentDecodingStoredForm(const odb::Object& o) {
    // The text form makes two object trees comparable with one string comparison, and a mismatch
    // can be read in the test output. It follows links without remembering visited objects, so it
    // suits records that form a tree; a cycle would never end.
    std::string out = o.objectSchema().name() + "{";
    const auto& properties = o.objectSchema().properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        auto v = o.get(i);
        // The index of the stored alternative is written next to the value. Two values that print
        // alike but are held as different types therefore still count as different.
        out += properties[i].name + ":" + std::to_string(v.storage().index()) + "=";
        // Links are tried first, then lists; whatever is neither, including an empty link, is
        // written by its description.
        if (auto linked = v.asObject()) out += documentDecodingStoredForm(*linked);
        else if (auto* list = v.asList()) {
            out += "[";
            for (const auto& e : *list) {
                // Elements that are objects are written out in full, the others with their type
                // index, just like single properties.
                if (auto element = e.asObject()) out += documentDecodingStoredForm(*element);
                else out += std::to_string(e.storage().index()) + ":" + e.description();
                out += ",";
            }
            out += "]";
        } else {
            out += v.description();
        }
        out += ";";
    }
    return out + "}";
}

// What one decoding gave, in a form that can be compared: either the objects or the error's code
// and text. The half that does not apply keeps its defaults, so two outcomes can be compared field
// by field without asking first which kind they are.
struct DocumentDecodingOutcome {
    bool ok = false;
    std::vector<std::string> objects;
    long code = 0;
    std::string description;
};

template <typename C>
DocumentDecodingOutcome documentDecodingOutcomeOf(const fnd::Result<std::vector<std::shared_ptr<C>>>& r) {
    DocumentDecodingOutcome o;
    o.ok = r.isSuccess();
    if (o.ok)
        for (const auto& object : r.value()) o.objects.push_back(documentDecodingStoredForm(*object));
    else {
        o.code = r.error().code();
        o.description = r.error().localizedDescription();
    }
    return o;
}

// Decodes one text twice, once through its Value and once directly, and requires equal results.
// The flag states the expected outcome; without it, both ways failing alike on a good text would
// go unnoticed.
template <typename C>
void documentDecodingSameRoads(const std::string& text, bool decodes) {
    // The texts are long and many cases share this function, so a failure is labelled with the
    // first 160 characters of its text.
    SCOPED_TRACE(text.substr(0, 160));
    auto value = parseJson(text);
    // Each text has to be valid JSON. What the cases break is the shape of the records, not the
    // syntax.
    ASSERT_TRUE(value.isSuccess());
    auto fromValue = documentDecodingOutcomeOf<C>(decodeRecords<C>(value.value()));
    auto fromDocument = documentDecodingOutcomeOf<C>(decodeRecords<C>(std::string_view(text)));
    EXPECT_EQ(fromDocument.ok, decodes) << fromDocument.description;
    EXPECT_EQ(fromDocument.ok, fromValue.ok);
    EXPECT_EQ(fromDocument.objects, fromValue.objects);
    EXPECT_EQ(fromDocument.code, fromValue.code);
    // The description is compared along with the code, so two failures of the same kind at
    // different keys do not pass as equal.
    EXPECT_EQ(fromDocument.description, fromValue.description);
}

// Builds one record with its id and sixteen lists. The id is inserted as raw JSON, so a caller can
// pass 1.0, null or a quoted text. The rest goes in last, which lets it add an unknown key or
// repeat an earlier one that it then overrides.
std::string documentDecodingStatistics(const std::string& id, const std::string& rest = "") {
    std::string s = R"({"id":)" + id;
    for (const char* key :
         {"p", "g", "q", "v", "f", "b", "m", "amm", "esp", "gols", "golf", "rigp", "rigs", "rigf", "ass", "assi"})
        s += std::string(",\"") + key + "\":[1,2,3]";
    return s + rest + "}";
}

} // namespace

TEST(DocumentDecoding, PlainRecordsInAnyKeyOrderDecodeAsFromTheirValue) {
    const std::string good = documentDecodingStatistics("1");
    // Each text is paired with whether it decodes. Unknown keys are skipped, and an id of 1.0
    // passes as an integer, whereas null does not and neither does 1.5 in the list q. One bad
    // element, such as the [] after a good record, fails the whole list. An empty list is a
    // success with no objects, but an object in place of the list is a failure.
    const std::pair<std::string, bool> statistics[] = {
        {"[" + good + "," + documentDecodingStatistics("2", R"(,"extra":{"x":[1]})") + "]", true},
        // keys in another order than the class declares them, a real list of integers and fractions
        {R"([{"assi":[0],"ass":[1],"rigf":[],"rigs":[],"rigp":[],"golf":[],"gols":[],"esp":[],"amm":[],"m":[-0.5,2],)"
         R"("b":[1],"f":[6.5],"v":[6,7.25],"q":[],"g":[1],"p":[2.0],"id":9}])",
         true},
        // a key given twice: the last counts, whether the first was good or bad
        {"[" + documentDecodingStatistics("\"x\"", R"(,"id":3)") + "]", true},
        {"[" + documentDecodingStatistics("3", R"(,"p":[1,"2"])") + "]", false},
        // the first failure in declaration order is the error, wherever it stands in the text
        {R"([{"assi":"no","id":1}])", false},
        {"[" + documentDecodingStatistics("1", R"(,"v":[6,true],"g":null)") + "]", false},
        {"[" + good + "," + documentDecodingStatistics("2", R"(,"q":[1,1.5])") + "]", false},
        {"[" + documentDecodingStatistics("1.0") + "]", true},
        {"[" + documentDecodingStatistics("null") + "]", false},
        {"[" + good + ",[]]", false},
        {"{}", false},
        {"[]", true},
    };
    for (const auto& [text, decodes] : statistics) documentDecodingSameRoads<RLM_CalciatoriStatisticheClassic>(text, decodes);

    // The closing brace is left off so that each case can append keys before it. An appended key
    // that is already present replaces the earlier value, which is how a valid player is turned
    // into a bad one.
    const std::string player =
        R"({"id":1,"n":"Rossi","n_c":"Mario Rossi","id_s":2,"s":"Roma","sigla":"ROM","camp":"ITA","id_camp":1,)"
        R"("r_f":"A","r_ma":"Pc","ci_f":10,"ci_ma":11,"ca_f":12,"ca_ma":13,"ced":0,"g_c":0,"img":"1",)"
        R"("d_n":"1995-01-01T00:00:00","naz":"ITA","alt":"180","peso":"75","magl":"9","pie":"destro",)"
        R"("mv":6.1,"mvA":6,"mvI":6.2,"mfv":6.5,"mfvA":6.4,"mfvI":6.6,"e":29,"v":"1","xev_f":3,"xev_ma":4,)"
        R"("pgv":20,"pgvA":20,"pgvI":20)";
    // A quoted "6" is no number for mv. The case with both n and id wrong has two possible errors,
    // and both ways must choose the same one. The last case lacks most of the keys.
    const std::pair<std::string, bool> players[] = {
        {"[" + player + "}]", true},
        {"[" + player + R"(,"ruolo":"P"})" + "]", true}, // not read from the text
        {"[" + player + R"(,"mv":"6"})" + "]", false},
        {"[" + player + R"(,"n":7,"id":"x"})" + "]", false},
        {R"([{"id":1,"n":"Rossi"}])", false},
    };
    for (const auto& [text, decodes] : players) documentDecodingSameRoads<RLM_Calciatori>(text, decodes);

    // Some keys read by plainFields, some by their own steps.
    const std::pair<std::string, bool> timers[] = {
        {R"([{"t_data_turno_fine_live":1500,"t_data_turno":2500.7,"t_data":-1999,"giornata":3,"id_stagione":2024,)"
         R"("disponibile":true,"zolvermandina":false,"borsk":false,"italia":true,"comunicato":false,"rinviate":"0",)"
         R"("mercato":true,"data_inizio_turno":"","data_fine_turno":"","termine_inserimento":900000}])",
         true},
        {R"([{"t_data_turno_fine_live":1500,"t_data_turno":"x","t_data":1}])", false},
    };
    // In the first timer a fraction such as 2500.7 and a negative time both decode. The second has
    // a text for t_data_turno and lacks further keys, so both ways must again agree on which
    // problem is reported.
    for (const auto& [text, decodes] : timers) documentDecodingSameRoads<RLM_Timer>(text, decodes);
}

TEST(DocumentDecoding, NestedRecordsDecodeAsFromTheirValue) {
    const std::string match =
        R"({"id":11,"idc":1,"ida":1,"idb":2,"ra":false,"rb":false,"res":"2-1","se":"1","gr":"","pa":72.5,"pb":66,)"
        R"("resr":"","pca":3,"pcb":0})";
    // The same match stands twice in the day, so the nested list has more than one element to go
    // through.
    const std::string day = R"({"id":"c1d1","gl":1,"ga":1,"cal":true,"inc":[)" + match + "," + match + "]}";
    const std::string competition =
        R"({"id":1,"idl":12,"n":"C","el":false,"t":1,"g":0,"ngr":0,"gi":1,"gf":38,"v":"","oc":"","opt":"","vnp":["3","1"],)"
        R"("p":10,"po":0,"fca":false,"pt":0,"tp":0,"fc":0,"fcf":0,"fcd":false,"ir":false,"cale":{"id":1,"cinc":[)" +
        day + R"(]},"ng":38,"tc":1,"gh":false,"mingh":0,"maxgh":0})";
    documentDecodingSameRoads<RLM_CompetizioniDettaglio>("[" + competition + "]", true);
    std::string badMatch = competition;
    // The 9 is the length of the replaced piece, "pa":72.5 with its quotes. Only the first of the
    // two matches is changed, and a wrong type this deep still fails the whole competition.
    badMatch.replace(badMatch.find(R"("pa":72.5)"), 9, R"("pa":"72")");
    documentDecodingSameRoads<RLM_CompetizioniDettaglio>("[" + badMatch + "]", false);
    std::string noCalendar = competition;
    // Renaming the key, seven characters with quotes and colon, keeps the text valid while the
    // calendar counts as missing.
    noCalendar.replace(noCalendar.find(R"("cale":)"), 7, R"("calx":)");
    documentDecodingSameRoads<RLM_CompetizioniDettaglio>("[" + noCalendar + "]", false);

    // Teams of a league, with the league handed to their coaches.
    const std::string teams =
        R"([{"id":1,"idu":1,"n":"T","nu":"u","l":"","m":"m","ms":"","cal":"1;2","cs":"","c":true,"st":"","cr":10,)"
        R"("d":"","all":[{"id":5,"t":0,"nl":true,"n":"Coach"}]}])";
    auto fromValue = RLM_Fantasquadre::decodeList(parseJson(teams).value(), 12);
    auto document = parseJsonDocument(teams);
    ASSERT_TRUE(document.isSuccess());
    auto fromDocument = RLM_Fantasquadre::decodeList(document.value().root(), 12);
    // Both results are checked before value() is called on either of them.
    ASSERT_TRUE(fromValue.isSuccess() && fromDocument.isSuccess());
    ASSERT_EQ(fromDocument.value().size(), 1u);
    EXPECT_EQ(documentDecodingStoredForm(*fromDocument.value()[0]), documentDecodingStoredForm(*fromValue.value()[0]));
    // The coach's key is made of the league passed in, 12, and the coach's own id, 5. The text
    // names no league, so it can only come from the argument.
    EXPECT_EQ(fromDocument.value()[0]->all()[0]->pk(), "12_5");
}
