#pragma once
// Fixture of the network layer's tests: a private data folder (the object
// database), recording crash reporting, a loopback server that both
// back-ends' hosts point at, a configuration file with an application key,
// and the deterministic dispatch mode, whose lanes the test drains while the
// HTTP client's own thread talks to the server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/DrovoService.hpp"
#include "Core/Network/MarketsService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/RecordingServices.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {

// The application key every test process reads once.
inline constexpr const char* testAppKey = "app-key-secret";

// A payload of the main back-end.
struct Player {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> role;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &Player::id), required("name", &Player::name), optional("ruolo", &Player::role)};
    }
    bool operator==(const Player&) const = default;
};

struct SampleTeam {
    std::string name;
    std::vector<Player> players;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("name", &SampleTeam::name), defaulted("players", &SampleTeam::players)};
    }
};

// A records of the markets back-end.
struct MarketRecord : MarketsNetworkResponse {
    std::string id;
    std::optional<std::int64_t> credits;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &MarketRecord::id), optional("credits", &MarketRecord::credits)};
    }
};

struct LoginBody {
    std::string username;
    std::string password;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &LoginBody::username), required("password", &LoginBody::password)};
    }
};

struct SearchQuery {
    std::string q;
    std::int64_t page = 0;
    bool live = false;
    std::vector<std::string> roles;
    std::optional<std::string> code;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("q", &SearchQuery::q), required("page", &SearchQuery::page),
                          required("live", &SearchQuery::live), required("roles", &SearchQuery::roles),
                          optional("code", &SearchQuery::code)};
    }
};

// A main back-end endpoint that states only its path, method and response type.
struct TeamService : DrovoService<TeamService, ResponseWrapper<SampleTeam>> {
    std::string path() const { return "v1_squadre/squadra"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

// A markets endpoint that states only its path and method.
struct MarketService : MarketsService<MarketService, MarketRecord> {
    std::string path() const { return "v1/token/action/purchase/"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
};

// A main back-end endpoint whose answers are all set by the test.
struct ConfigurableService : DrovoService<ConfigurableService, ResponseWrapper<SampleTeam>> {
    std::string path() const { return pathText; }
    std::string url() const { return urlText ? *urlText : DrovoService::url(); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<LoginBody> request() const { return body; }
    using DrovoService::request;
    std::optional<SearchQuery> queryRequest() const { return query; }
    NetworkHeaders headers() const {
        auto all = DrovoService::headers();
        for (const auto& [k, v] : extraHeaders) all[k] = v;
        return all;
    }
    std::string currentLeagueToken() const { return leagueToken; }
    double state() const { return ownState; }
    http::CachePolicy cachePolicy() const { return policy; }
    double timeoutInterval() const { return timeout; }
    bool shouldCacheDataResponse() const { return caches; }
    bool shouldRecordError(const fnd::Error& error) const { return !declined || !declined(error); }
    std::optional<ResponseWrapper<SampleTeam>> fallbackResponse() const { return fallback; }

    std::string pathText = "v1_squadre/squadra";
    std::optional<std::string> urlText;
    http::HTTPMethod httpMethod = http::HTTPMethod::get;
    std::optional<LoginBody> body;
    std::optional<SearchQuery> query;
    NetworkHeaders extraHeaders;
    std::string leagueToken;
    double ownState = 0;
    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
    double timeout = 60;
    bool caches = true;
    std::function<bool(const fnd::Error&)> declined;
    std::optional<ResponseWrapper<SampleTeam>> fallback;
};

// A markets endpoint answering a list of records.
struct MarketListService : MarketsService<MarketListService, std::vector<MarketRecord>> {
    std::string path() const { return "v1/list/"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

// A main back-end endpoint answering a bare list of records.
struct PlayerListService : DrovoService<PlayerListService, std::vector<Player>> {
    std::string path() const { return "v1_players/list"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

class NetworkTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        dispatch::TestMode::enable();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        previousBundle = *fnd::Bundle::main();
        fnd::Bundle::setMain(fnd::Bundle(
            fnd::Value::Object{{"API_KEY", fnd::Value(testAppKey)}, {"BASE_HOST", fnd::Value(server.url("/base/"))}}));
        setHosts(server.url("/"), server.url("/ms/"));
        UserSessionManager::shared().setToken("");
    }
    void TearDown() override {
        server.stop();
        dispatch::TestMode::disable();
        UserSessionManager::shared().setToken("");
        ConfigurationValues::shared().update(RLM_Check());
        fnd::Bundle::setMain(previousBundle);
        RecordingServices::TearDown();
    }

    // Applies a server configuration with these hosts (none: entry absent).
    static void setHosts(std::optional<std::string> host, std::optional<std::string> microservices) {
        ServerConfigurationEntries entries;
        if (host) entries.emplace_back("host", *host);
        if (microservices) entries.emplace_back("host_microservices", *microservices);
        applyServerConfiguration(entries);
    }

    static void storeLogin(const std::string& legatoken, const std::string& jwt) {
        ASSERT_TRUE(RLM_Login::replace(1, "mario", "user-tok", "sb"));
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto login = RLM_Login::current(realm);
        RealmManager::updateFields(*realm, [&] {
            login->legatoken = legatoken;
            login->tokenJWT = jwt;
        });
    }

    static void storeState(const std::string& url, double state, const std::string& body) {
        auto record = std::make_shared<ServiceStateObject>();
        record->service = url;
        record->state = state;
        record->value = fnd::Data(body.begin(), body.end());
        RealmManager::shared().saveObject(record);
    }

    static std::shared_ptr<ServiceStateObject> storedState(const std::string& url) {
        auto realm = RealmManager::shared().realm();
        if (!realm) return nullptr;
        return realm->object<ServiceStateObject>(odb::PropertyValue(url));
    }

    // Generous: a sanitizer build on a loaded machine can take seconds per
    // exchange, and the wait ends as soon as the condition holds.
    static bool pumpUntil(const std::function<bool()>& done, double seconds = 30) { return test::pumpUntil(done, seconds); }

    // The primary keys of the stored objects of a class, in storage order
    // (texts written quoted).
    static std::vector<std::string> storedKeys(const std::string& className) {
        std::vector<std::string> keys;
        auto realm = RealmManager::shared().realm();
        if (!realm) return keys;
        auto all = realm->objects(className);
        const auto* schema = all.objectSchema();
        if (!schema || !schema->primaryKeyIndex()) return keys;
        for (const auto& object : all.toVector()) keys.push_back(object->get(*schema->primaryKeyIndex()).description());
        return keys;
    }

    // Runs the service and waits for its one result; also checks that it came
    // asynchronously, on the completion queue.
    template <class Service>
    std::optional<fnd::Result<typename Service::ResponseModel>> run(const Service& service) {
        std::vector<fnd::Result<typename Service::ResponseModel>> results;
        bool returned = false;
        bool onCompletionQueue = true;
        auto completionQueue = dispatch::Queue::main();
        service.request(dispatch::Queue::global(dispatch::QoS::utility), completionQueue,
                        [&](fnd::Result<typename Service::ResponseModel> result) {
                            EXPECT_TRUE(returned) << "the completion ran within the call";
                            onCompletionQueue = onCompletionQueue && completionQueue->isCurrent();
                            results.push_back(std::move(result));
                        });
        returned = true;
        if (!pumpUntil([&] { return !results.empty(); })) return std::nullopt;
        // Anything else pending (the cache write) runs; no second call comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(results.size(), 1u);
        EXPECT_TRUE(onCompletionQueue);
        return results.front();
    }

    static std::string header(const RecordedRequest& request, const std::string& name) { return request.header(name); }

    TempDir dir;
    LoopbackServer server;
    fnd::Bundle previousBundle;
};

} // namespace drovo::test
