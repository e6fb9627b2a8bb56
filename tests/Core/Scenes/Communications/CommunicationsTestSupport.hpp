#pragma once
// Fixture of the notice board's tests: the league screens' fixture (loopback
// server, real database file, key window over the application's stack) with
// the shell's resources (bottom menu, loading rows), a current league with the
// user's team, and builders of the endpoints' replies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"

namespace drovo::test {

inline std::string communicationJson(const std::string& title, const std::string& date, int author = 1,
                                     const std::string& extra = "") {
    std::string out =
        R"({"id_lega":12,"data":")" + date + R"(","id_utente":3,"visibile":true,"inviato":)" + std::to_string(author);
    if (!title.empty()) out += R"(,"titolo":")" + title + "\"";
    if (!extra.empty()) out += "," + extra;
    return out + "}";
}

inline std::string communicationsPageJson(const std::vector<std::string>& coms, const std::string& last) {
    std::string out = R"({"success":true,"update":true,"data":{"coms":[)";
    for (std::size_t i = 0; i < coms.size(); ++i) out += (i ? "," : "") + coms[i];
    return out + R"(],"last_data":")" + last + R"("}})";
}

inline std::string communicationsFlagJson(bool flag) {
    return std::string(R"({"success":true,"update":true,"data":)") + (flag ? "true" : "false") + "}";
}

class CommunicationsTest : public LeagueScreenTest {
protected:
    static constexpr const char* listPath = "/v1_legaComunicazioni/lista";
    static constexpr const char* firstQuery = "?data=1970010100000000&visibile=true";

    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        storeEntry(12);
        auto handle = realm();
        auto stored = RLM_Login::current(handle);
        RealmManager::updateFields(handle, [&] {
            stored->id_lega = 12;
            stored->id_squadra = 120;
        });
    }

    void setAdmin(bool admin, bool superAdmin = false) {
        auto handle = realm();
        auto stored = RLM_Login::current(handle);
        RealmManager::updateFields(handle, [&] {
            stored->is_admin = admin;
            stored->is_superadmin = superAdmin;
        });
    }

    // Waits until the server has had `count` requests and the replies have been handled.
    void waitForRequests(std::size_t count) {
        pumpUntil([&] { return server.requestCount() >= count; });
        pumpUntil([] { return false; }, 0.3);
        settle();
    }

    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }
};

} // namespace drovo::test
