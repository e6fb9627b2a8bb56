// The coupon game's two requests against the loopback server: methods, paths,
// query and (no) body on the wire, the replies decoded, and what is kept.
#include <gtest/gtest.h>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Scenes/Bet/BetArchiveService.hpp"
#include "Core/Scenes/Bet/BetPlayService.hpp"

namespace drovo::test {
namespace {

class BetServicesTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        storeLogin("stored-league", "jwt");
    }
    void reply(const std::string& path, const std::string& body) {
        server.route("/" + path, Route(200, {{"timestamp", "90"}}, body, "application/json"));
    }
    std::string url(const std::string& pathAndQuery) { return server.url("/") + pathAndQuery; }
};

TEST_F(BetServicesTest, SaveIsAPostWithItsParametersInTheQueryAndNothingKept) {
    // A stored reply of the same address is neither announced nor served.
    const std::string address = url("v1_legaschedina/gioca?colonna=1X2&giornata=12&id_competizione=7");
    storeState(address, 77, R"({"success":true,"update":true,"data":true})");
    reply("v1_legaschedina/gioca", R"({"success":true,"update":false,"data":true})");
    auto result = run(BetPlayService(BetPlayRequest{7, 12, "1X2"}));
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->isSuccess()) << result->error().domain();
    EXPECT_EQ(result->value().data, std::optional<bool>(true));
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1_legaschedina/gioca");
    EXPECT_EQ(request.query, "colonna=1X2&giornata=12&id_competizione=7");
    EXPECT_EQ(request.body, "");
    EXPECT_FALSE(request.hasHeader("state"));
    EXPECT_EQ(request.header("lega_token"), "stored-league");
    EXPECT_EQ(request.header("app_key"), testAppKey);
    // The stored reply is the one from before, not this answer.
    auto kept = storedState(address);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->state(), 77);
}

TEST_F(BetServicesTest, SaveFailsOfflineWithoutAStoredAnswer) {
    const std::string address = url("v1_legaschedina/gioca?colonna=1&giornata=1&id_competizione=7");
    storeState(address, 77, R"({"success":true,"update":true,"data":true})");
    server.stop();
    auto result = run(BetPlayService(BetPlayRequest{7, 1, "1"}));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isFailure());
}

TEST_F(BetServicesTest, ArchiveIsAGetWhoseReplyIsKeptAndServedWhenUnchanged) {
    const std::string body = R"({"success":true,"update":true,"data":[{"id":1,"id_squadra":5,"giornata":3,"colonna":"1X2",)"
                             R"("colonna_vincente":"1X2","vincente":true,"pagato":10,"calcolata":1,"vincita":25}]})";
    reply("v1_legaschedina/archivio", body);
    auto result = run(BetArchiveService(BetArchiveRequest{7}));
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->isSuccess()) << result->error().domain();
    ASSERT_TRUE(result->value().data);
    ASSERT_EQ(result->value().data->size(), 1u);
    EXPECT_EQ(result->value().data->front().winningAmount, 25);
    auto request = server.requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/v1_legaschedina/archivio");
    EXPECT_EQ(request.query, "id_competizione=7");
    EXPECT_EQ(request.body, "");
    const std::string address = url("v1_legaschedina/archivio?id_competizione=7");
    ASSERT_TRUE(storedState(address));
    EXPECT_EQ(storedState(address)->state(), 90);

    // The next load announces the stamp; "nothing changed" is answered from the kept body.
    reply("v1_legaschedina/archivio", R"({"success":true,"update":false})");
    result = run(BetArchiveService(BetArchiveRequest{7}));
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->isSuccess());
    EXPECT_EQ(server.requests().back().header("state"), "90");
    ASSERT_TRUE(result->value().data);
    EXPECT_EQ(result->value().data->size(), 1u);
}

TEST_F(BetServicesTest, OneIncompleteArchiveElementFailsTheWholeReply) {
    reply("v1_legaschedina/archivio",
          R"({"success":true,"update":true,"data":[{"id":1,"id_squadra":5,"giornata":3,"colonna":"1X2",)"
          R"("colonna_vincente":"1X2","vincente":true,"pagato":10,"calcolata":1,"vincita":25},)"
          R"({"id":2,"id_squadra":5,"giornata":4,"colonna":"1X2","colonna_vincente":"1X2","vincente":false,)"
          R"("pagato":10,"calcolata":0}]})");
    auto result = run(BetArchiveService(BetArchiveRequest{7}));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isFailure());
}

} // namespace
} // namespace drovo::test
