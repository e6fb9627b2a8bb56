// The notice board's records and endpoints: decoding of a page (optional and
// required keys, author kinds), the insert body, and the three requests as the
// loopback server receives them.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationServices.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo::test {
namespace {

TEST(CommunicationRecords, OptionalKeysMayBeMissingOrNullAndAreLeftOutWhenEncoded) {
    // The first text lacks the three keys, the second has them as null. Both must decode to empty
    // optionals, and encoding must then drop the keys instead of writing null.
    for (
        const std::string& text :
        {std::string(R"({"id_lega":1,"data":"d","id_utente":2,"visibile":false,"inviato":3})"),
         std::string(
             R"({"id_lega":1,"titolo":null,"testo":null,"autore":null,"data":"d","id_utente":2,"visibile":false,"inviato":3})")}) {
        auto decoded = fnd::json::decode<Communication>(text);
        ASSERT_TRUE(decoded.isSuccess()) << text;
        EXPECT_FALSE(decoded.value().title);
        EXPECT_FALSE(decoded.value().text);
        EXPECT_FALSE(decoded.value().author);
        // The record's "inviato" is the author kind: 3 reads as staff here, and 2 reads as support
        // in the list request's test.
        EXPECT_EQ(decoded.value().authorType, CommunicationAuthor::staff);
        auto encoded = fnd::json::encode(decoded.value());
        ASSERT_TRUE(encoded.isSuccess());
        for (const char* key : {"titolo", "testo", "autore"}) EXPECT_EQ(encoded.value().find(key), std::string::npos) << key;
    }
}

// The good record is decoded alone first, which shows that it and the page around it are valid. A
// failure in the loop can then only come from the bad record beside it.
TEST(CommunicationRecords, AMissingRequiredKeyOrAnUnknownAuthorFailsTheWholePage) {
    const std::string good = communicationJson("A", "2024-03-01T10:00:00.0000");
    EXPECT_TRUE(fnd::json::decode<CommunicationListResponse>(R"({"coms":[)" + good + R"(],"last_data":"x"})").isSuccess());
    // Author kinds 4 and 0 lie just outside the accepted 1 to 3. The last record lacks "data"; it
    // has no title or text either, but those are optional and would not fail it.
    for (const std::string& bad : {communicationJson("B", "d", 4), communicationJson("B", "d", 0),
                                   std::string(R"({"id_lega":12,"id_utente":3,"visibile":true,"inviato":1})")}) {
        // The good record comes first, so a decoder that kept what it had read before the error
        // would be caught: one bad record costs the whole page.
        auto page = fnd::json::decode<CommunicationListResponse>(R"({"coms":[)" + good + "," + bad + R"(],"last_data":"x"})");
        EXPECT_TRUE(page.isFailure()) << bad;
    }
}

TEST(CommunicationRecords, AuthorKindsNameTheirKeyOnTheirColour) {
    struct Case {
        CommunicationAuthor author;
        const char* name;
        int r, g, b;
    };
    for (const Case& c :
         {Case{CommunicationAuthor::admin, "admin", 255, 147, 30}, Case{CommunicationAuthor::support, "support", 225, 88, 77},
          Case{CommunicationAuthor::staff, "staff", 36, 119, 174}}) {
        // The name is a key, not display text. The colours are given as 0 to 255 and divided down
        // to the 0 to 1 range ui::Color takes, so 147 becomes about 0.576.
        EXPECT_EQ(communicationAuthorName(c.author), c.name);
        EXPECT_EQ(communicationAuthorColor(c.author), ui::Color(c.r / 255.0, c.g / 255.0, c.b / 255.0)) << c.name;
    }
}

TEST(CommunicationRecords, TheDayIsReadInUTCAndShownInTheDevicesZone) {
    fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
    EXPECT_EQ(communicationDayText("2024-03-01T23:30:00.0000"), "01/03/2024");
    EXPECT_EQ(communicationDayText("2024-03-01T23:30:00"), "") << "no fraction of a second: no match";
    EXPECT_EQ(communicationDayText(""), "");
    // Athens is two hours ahead of UTC on this winter date, so 23:30 on 1 March becomes 01:30 on 2
    // March and the day shown moves on.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Athens"));
    EXPECT_EQ(communicationDayText("2024-03-01T23:30:00.0000"), "02/03/2024");
    // The zone is shared by the whole process, so the override is lifted for the tests that
    // follow. The checks above are EXPECTs, which do not return early, so this line is reached
    // even when one fails.
    fnd::TimeZone::setCurrent(std::nullopt);
}

// Adds nothing of its own; it gives these tests the loopback server and the run helper under a
// suite name of their own.
class CommunicationServices : public CommunicationsTest {};

TEST_F(CommunicationServices, TheListAsksWithTheCursorAndVisibleTrue) {
    // The route names only the path, so it answers whatever the query is; the query is checked
    // afterwards on the request the server recorded.
    server.route(listPath,
                 Route(200, {}, communicationsPageJson({communicationJson("A", "2024-03-01T10:00:00.0000", 2)}, "20240301"),
                       "application/json"));
    auto result = run(CommunicationListService(communicationsFirstCursor));
    // run may come back with no result at all, so its presence is tested before the outcome, and
    // the optional data before it is dereferenced.
    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_TRUE(result->value().data);
    EXPECT_EQ(result->value().data->lastDate, "20240301");
    ASSERT_EQ(result->value().data->coms.size(), 1u);
    EXPECT_EQ(result->value().data->coms[0].authorType, CommunicationAuthor::support);
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query, "data=1970010100000000&visibile=true");
    EXPECT_EQ(sent[0].body, "");
}

TEST_F(CommunicationServices, TheInsertPostsTheFixedFieldsAndNeverTheDate) {
    server.route("/v1_legaComunicazioni/inserisci", Route(200, {}, communicationsFlagJson(true), "application/json"));
    CommunicationCreateRequest body;
    body.title = "   ";
    body.text = "Testo";
    auto result = run(CommunicationCreateService(body));
    ASSERT_TRUE(result && result->isSuccess());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].query, "");
    auto sentBody = fnd::json::parse(sent[0].body);
    ASSERT_TRUE(sentBody.isSuccess()) << sent[0].body;
    // Bodies are compared as parsed values, so spacing in the sent text does not matter, while a
    // surplus key such as "data" would break the equality. The blank title has to arrive
    // untrimmed, and both ids are sent as 0.
    EXPECT_EQ(sentBody.value(), fnd::json::parse(R"({"id_lega":0,"titolo":"   ","testo":"Testo","descrizione":"",)"
                                                 R"("id_utente":0,"visibile":true,"inviato":1})")
                                    .value())
        << sent[0].body;
    EXPECT_FALSE(sent[0].hasHeader("state")) << "a write sends no stored state";
}

TEST_F(CommunicationServices, TheDeletionNamesTheCommunicationByItsOwnDate) {
    server.route("/v1_legaComunicazioni/elimina", Route(200, {}, communicationsFlagJson(true), "application/json"));
    auto result = run(CommunicationDeleteService("2024-03-01T10:00:00.0000"));
    ASSERT_TRUE(result && result->isSuccess());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(sent[0].body, "");
    // The service is given nothing but the date, so the date is what picks the record. Its colons
    // travel as %3A in the raw query; searching for parts leaves room for other parameters.
    EXPECT_NE(sent[0].query.find("data=2024-03-01T10%3A00%3A00.0000"), std::string::npos) << sent[0].query;
    EXPECT_NE(sent[0].query.find("visibile=true"), std::string::npos);
}

} // namespace
} // namespace drovo::test
