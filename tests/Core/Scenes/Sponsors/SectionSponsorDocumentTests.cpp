// The sponsor document from a loopback server into a real database file: what
// is stored, and which documents fail whole and keep the previous configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SponsorsTestSupport.hpp"

namespace drovo::test {
namespace {

// The accepted configuration the tests start from: a DASHBOARD_CARD section with one main item of
// sponsorId 3. The rejection test looks for exactly that section and that 3 after each failure, so
// change the values in both places.
constexpr const char* sponsorDocumentPrevious =
    R"([{"sectionId":"DASHBOARD_CARD","desc":"card","main":[{"anTagView":"view","sponsorId":3}]}])";

class SectionSponsorDocument : public SponsorTest {};

TEST_F(SectionSponsorDocument, EveryKeyOfAnItemIsStoredAsReceived) {
    // The stray "unknown" key must not make decoding fail, and "zz" is kept although it names no
    // colour, because the store takes the strings without reading them. If the request fails, the
    // streamed text shows the domain fetchDocument left in lastError.
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"MATCH_DETAIL","desc":"Match","unknown":1,"main":[{
        "anTagView":"view tag","sponsorId":7,"colors":["#112233","zz"],
        "imageSmall":{"light":"https://img/s.png","dark":"https://img/sd.png"},"imageLarge":{},
        "textInfo":{"text":"Ciao","color":"#FFFFFF"},
        "tap":{"key":"tap tag","link":"https://x/?u=[user_id]","routeType":"OPEN_EXTERNAL_APP","hideOnClick":true,
               "routeData":{"app_url":"drovo://a"}}}],
        "extras":[{"tap":{"key":"only key"}}]}])"))
        << (lastError ? lastError->domain() : "");
    auto section = storedSection("MATCH_DETAIL");
    ASSERT_TRUE(section);
    EXPECT_EQ(section->sectionDescription(), "Match");
    ASSERT_EQ(section->main.size(), 1u);
    EXPECT_TRUE(section->secondary.empty());
    auto item = section->main()[0];
    EXPECT_EQ(item->anTagView(), "view tag");
    EXPECT_EQ(item->sponsorId(), 7);
    EXPECT_EQ(item->colors(), (std::vector<std::string>{"#112233", "zz"}));
    EXPECT_EQ(item->imageSmall()->light(), "https://img/s.png");
    EXPECT_EQ(item->imageSmall()->dark(), "https://img/sd.png");
    ASSERT_TRUE(item->imageLarge()) << "an image object without addresses is still stored";
    // An absent address stays without a value here, whereas the absent texts of a tap, checked
    // further down, come back as "".
    EXPECT_FALSE(item->imageLarge()->light());
    EXPECT_EQ(item->textInfo()->text(), "Ciao");
    EXPECT_EQ(item->tap()->key(), "tap tag");
    EXPECT_EQ(item->tap()->link(), "https://x/?u=[user_id]") << "placeholders are filled in when read";
    EXPECT_EQ(item->tap()->routeType(), "OPEN_EXTERNAL_APP");
    EXPECT_TRUE(item->tap()->hideOnClick());
    EXPECT_EQ(item->tap()->routeData(), (std::map<std::string, std::string>{{"app_url", "drovo://a"}}));

    // A tap needs its key only. The missing link and routeType are stored as "", the missing
    // hideOnClick as false and the missing routeData as an empty map, so readers of the stored tap
    // cannot tell "absent" from "empty".
    auto bare = section->extras()[0]->tap();
    EXPECT_EQ(bare->link(), "");
    EXPECT_EQ(bare->routeType(), "");
    EXPECT_FALSE(bare->hideOnClick());
    EXPECT_TRUE(bare->routeData().empty());
}

TEST_F(SectionSponsorDocument, ASectionWithItsIdentifierAloneHasAnEmptyDescriptionAndThreeEmptyLists) {
    // A missing "desc" and a null one must both end as "". SOMETHING_NEW is no known section, yet
    // it is stored under its own text: matching identifiers to sections happens when the
    // configuration is read.
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"MARKET_LIST"},{"sectionId":"SOMETHING_NEW","desc":null}])"));
    EXPECT_EQ(storedSectionIds(), (std::vector<std::string>{"MARKET_LIST", "SOMETHING_NEW"}));
    for (const char* id : {"MARKET_LIST", "SOMETHING_NEW"}) {
        auto s = storedSection(id);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->sectionDescription(), "");
        EXPECT_TRUE(s->main.empty() && s->secondary.empty() && s->extras.empty());
    }
}

TEST_F(SectionSponsorDocument, TwoSectionsWithOneIdentifierKeepTheLaterAndANewDocumentReplacesTheItems) {
    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"MARKET_LIST","desc":"first","main":[{"anTagView":"a"},{"anTagView":"b"}]},
                                  {"sectionId":"MARKET_LIST","desc":"second","main":[{"anTagView":"c"}]}])"));
    EXPECT_EQ(storedSectionIds(), (std::vector<std::string>{"MARKET_LIST"}));
    EXPECT_EQ(storedSection("MARKET_LIST")->sectionDescription(), "second");
    // This handle stays in use across the second fetch below, so the last count also shows that it
    // sees the replaced content.
    auto realm = RealmManager::shared().realm();
    // Three items were sent: a, b and c. Counting every stored item object, and not just those
    // reached through the section, would reveal a and b if they had stayed behind without an
    // owner.
    EXPECT_EQ(realm->objects<SectionSponsorObject>().size(), 1u) << "the earlier section's items went with it";

    ASSERT_TRUE(fetchDocument(R"([{"sectionId":"DASHBOARD_CARD"}])"));
    EXPECT_EQ(storedSectionIds(), (std::vector<std::string>{"DASHBOARD_CARD"}));
    // The new section has no items, so the count falls from 1 to 0; item c must go together with
    // its section.
    EXPECT_EQ(realm->objects<SectionSponsorObject>().size(), 0u);
}

// One document that must be refused. The name labels the failure trace, and the body is an owning
// string because one of the cases is built at run time.
struct SectionSponsorRejectedBody {
    const char* name;
    std::string body;
    std::string domain; // empty: any decoding failure
};

TEST_F(SectionSponsorDocument, ADocumentThatDoesNotDecodeFailsWholeAndKeepsThePreviousConfiguration) {
    // The text value opens and runs for 10 * 1024 * 1024 = 10485760 characters without a closing
    // quote or bracket, so the error lies only at the very end of the body.
    std::string huge = R"([{"sectionId":"MARKET_LIST","desc":")" + std::string(10 * 1024 * 1024, 'x');
    // The first case puts a valid MARKET_LIST before the faulty section: nothing of it may be
    // stored, which is what failing whole means. The empty array is well-formed JSON but is
    // refused too, and it is the one case with a fixed error domain and code.
    const SectionSponsorRejectedBody cases[] = {
        {"text object without colour",
         R"([{"sectionId":"MARKET_LIST"},{"sectionId":"INFIRMARY","main":[{"textInfo":{"text":"t"}}]}])", ""},
        {"sponsor identifier as a text", R"([{"sectionId":"MARKET_LIST","main":[{"sponsorId":"5"}]}])", ""},
        {"colour that is no text", R"([{"sectionId":"MARKET_LIST","main":[{"colors":["#fff",3]}]}])", ""},
        {"hide flag as a text", R"([{"sectionId":"MARKET_LIST","main":[{"tap":{"key":"k","hideOnClick":"true"}}]}])", ""},
        {"route data value that is no text", R"([{"sectionId":"MARKET_LIST","main":[{"tap":{"key":"k","routeData":{"a":1}}}]}])",
         ""},
        {"tap without its key", R"([{"sectionId":"MARKET_LIST","main":[{"tap":{"link":"https://x"}}]}])", ""},
        {"section without identifier", R"([{"desc":"d"}])", ""},
        {"empty array", "[]", "Errore nella ricezione dei dati"},
        {"not JSON", "<html>busy</html>", ""},
        {"an object, not a list", R"({"sectionId":"MARKET_LIST"})", ""},
        {"truncated body", R"([{"sectionId":"MARKET_LIST","main":[{"anTag)", ""},
        {"ten megabytes, unterminated", huge, ""},
    };
    // Stored once, before the loop, so every case has to leave it intact for the next one.
    ASSERT_TRUE(fetchDocument(sponsorDocumentPrevious));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // fetchDocument writes lastError on failure but does not clear it, so without this reset
        // the error of the previous case would satisfy the check below.
        lastError.reset();
        EXPECT_FALSE(fetchDocument(c.body));
        // fetchDocument also returns false when the run gives no result at all. Only a reported
        // failure sets lastError, so this check tells the two apart.
        ASSERT_TRUE(lastError);
        if (!c.domain.empty()) {
            EXPECT_EQ(lastError->domain(), c.domain);
            EXPECT_EQ(lastError->code(), 404);
        }
        EXPECT_EQ(storedSectionIds(), (std::vector<std::string>{"DASHBOARD_CARD"}));
        auto kept = storedSection("DASHBOARD_CARD");
        ASSERT_TRUE(kept);
        ASSERT_EQ(kept->main.size(), 1u);
        EXPECT_EQ(kept->main()[0]->sponsorId(), 3);
    }
}

TEST_F(SectionSponsorDocument, WithoutAConfiguredAddressNoRequestGoesAndTheConfigurationStays) {
    ASSERT_TRUE(fetchDocument(sponsorDocumentPrevious));
    // Counted after the first fetch, so the comparison below concerns the second run alone.
    const auto asked = server.requests().size();
    // Only the host is given; section_sponsors_url, which SetUp supplied, is left out, and the
    // service has no address to ask.
    applyServerConfiguration({{"host", server.url("/")}});
    auto result = run(SectionsSponsorService());
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->isFailure());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the domain open.
    EXPECT_EQ(result->error().domain().rfind("URL not valid: ", 0), 0u) << result->error().domain();
    EXPECT_EQ(server.requests().size(), asked);
    EXPECT_EQ(storedSectionIds(), (std::vector<std::string>{"DASHBOARD_CARD"}));
}

TEST_F(SectionSponsorDocument, TheRequestCarriesNoCredentials) {
    // The token is set before the request, so that a missing header means it was held back and not
    // that there was nothing to send.
    UserSessionManager::shared().setToken("user-secret");
    ASSERT_TRUE(fetchDocument(sponsorDocumentPrevious));
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    // The last recorded request is the one just made, whatever the server received before it.
    const auto& request = requests.back();
    for (const char* name : {"app_key", "user_token", "lega_token", "Authorization"})
        EXPECT_EQ(header(request, name), "") << name;
}

} // namespace
} // namespace drovo::test
