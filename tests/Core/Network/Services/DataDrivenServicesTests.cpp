// The two main-API services whose path and method are data: the logo upload
// of teams and leagues, and joining a league by passphrase.
#include <gtest/gtest.h>

#include "../NetworkTestSupport.hpp"
#include "Core/Network/Services/League/EditLogoService.hpp"
#include "Core/Network/Services/League/EnterLeaguePassphraseService.hpp"

namespace drovo::test {
namespace {

// Requests are built with makeURLRequest and inspected in memory; none is sent. The helper turns
// the optional body bytes into text, giving an empty string when there is no body, so that bodies
// can be compared with literal JSON.
std::string requestBodyText(const http::URLRequest& request) {
    const auto& body = request.httpBody();
    return body ? std::string(body->begin(), body->end()) : std::string();
}

using DataDrivenServicesTest = NetworkTest;

TEST_F(DataDrivenServicesTest, TeamAndLeagueLogosDifferOnlyInThePath) {
    // The value ends up under "meta": {"x":1} becomes {"meta":{"x":1}}. The image bytes don't
    // appear in httpBody, which holds the JSON alone.
    EditLogoRequest body{fnd::Value(fnd::Value::Object{{"x", fnd::Value(std::int64_t{1})}})};
    std::vector<NetworkFormData> image = {{fnd::Data{1, 2, 3}, "image", "logo.png", "image/png"}};
    auto team = EditLogoService(EditLogoService::ServiceType::team, body, image).makeURLRequest();
    auto league = EditLogoService(EditLogoService::ServiceType::league, body, image).makeURLRequest();
    ASSERT_TRUE(team.isSuccess() && league.isSuccess());
    EXPECT_EQ(team.value().url()->absoluteString(), server.url("/") + "v3_legaSquadra/logo");
    EXPECT_EQ(league.value().url()->absoluteString(), server.url("/") + "v3_lega/logo");
    EXPECT_EQ(team.value().httpMethod(), "POST");
    EXPECT_EQ(league.value().httpMethod(), "POST");
    EXPECT_EQ(requestBodyText(team.value()), R"({"meta":{"x":1}})");
    EXPECT_EQ(requestBodyText(team.value()), requestBodyText(league.value()));
    // With equal methods, bodies and headers, the service type is left to decide nothing but the
    // path.
    EXPECT_EQ(team.value().allHTTPHeaderFields(), league.value().allHTTPHeaderFields());
}

TEST_F(DataDrivenServicesTest, ThePassphraseRequestTakesItsEndpointAndMethod) {
    // Endpoint and method are constructor arguments, so the caller must pair them correctly; the
    // keys in the body come from the request type.
    EnterLeaguePassphraseService join(EnterLeaguePassphraseService::joinEndpoint, http::HTTPMethod::post,
                                      EnterLeaguePassphraseRequest{"parola segreta", "Amici"});
    auto built = join.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    EXPECT_EQ(built.value().url()->absoluteString(), server.url("/") + "v3_lega/UnisciLegaParolaOrdine");
    EXPECT_EQ(built.value().httpMethod(), "POST");
    EXPECT_EQ(requestBodyText(built.value()), R"({"parola_ordine":"parola segreta","nome_lega":"Amici"})");

    // The space and the control character keep the endpoint from forming a URL. The error comes
    // back as a failed result whose domain quotes the whole text. Its code 404 is made locally, as
    // the empty request log shows.
    EnterLeaguePassphraseService broken("v3 lega/\x01", http::HTTPMethod::post, std::nullopt);
    auto failed = broken.makeURLRequest();
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(failed.error().domain(), "URL not valid: " + server.url("/") + "v3 lega/\x01");
    EXPECT_EQ(failed.error().code(), 404);
    EXPECT_TRUE(server.requests().empty()) << "nothing was sent";
}

} // namespace
} // namespace drovo::test
