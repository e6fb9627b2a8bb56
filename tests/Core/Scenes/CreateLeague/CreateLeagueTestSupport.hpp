#pragma once
// Fixture of the league-creation screens: the league screens' fixture (key
// window, navigation stack, loopback server, real database file) with the
// creation flow started on the stack, and readers of the error alert and of
// the requests the server received.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {

inline std::string createLeagueEnvelope(const std::string& data) {
    return R"({"success":true,"update":true,"state":1,"data":)" + data + "}";
}

inline const char* createLeagueUserJson() {
    return R"({"id":3,"username":"mario","email":"m@example.org","confermato":1,"utente_token":"tok",
  "squadra":"Club","provincia":"RM","nascita":"1990","data_c":"2020-01-01","data_m":"2021-01-01","marketing":0,"social":[]})";
}

inline std::string createLeagueEntryJson(std::int64_t id, const std::string& name, std::int64_t kind = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"nome":")" + name +
           R"(","alias":"L","ordine":1,"ordine_comp":"","visibile":true,"link":"","logo":"","token":"t)" + std::to_string(id) +
           R"(","id_squadra":)" + std::to_string(id * 10) + R"(,"jwt":"j","tipo_lega":)" + std::to_string(kind) + "}";
}

// The creation's answer: the user, the new league's identifier and the leagues listed.
inline std::string createLeagueAnswer(std::int64_t newLeague, const std::string& leagues) {
    return createLeagueEnvelope(R"({"meta":{"id_lega":)" + std::to_string(newLeague) + R"(},"utente":)" + createLeagueUserJson() +
                                R"(,"drovo":[)" + leagues + "]}");
}

class CreateLeagueScreenTest : public LeagueScreenTest {
protected:
    void TearDown() override {
        creation.reset();
        LeagueScreenTest::TearDown();
    }

    void start(const CreateLeagueRoute& route) {
        creation = std::make_shared<CreateLeagueCoordinator>(navigation);
        creation->trigger(route);
        settle();
    }

    std::vector<RecordedRequest> sent(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }

    // Replaces the field's text as a person would: clear, then type.
    void retype(const std::string& identifier, const std::string& text) {
        auto field = driver().find<ui::TextField>(identifier);
        ASSERT_TRUE(field) << identifier;
        field->clear();
        if (!text.empty()) {
            ASSERT_TRUE(driver().type(identifier, text));
        }
    }

    std::shared_ptr<ui::AlertController> alert() const {
        return std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    }

    // Closes the error alert with its only button.
    void closeAlert() {
        auto shown = alert();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->actions().size(), 1u);
        ASSERT_TRUE(shown->tapAction("cancel"));
        settle();
    }

    std::shared_ptr<CreateLeagueCoordinator> creation;
};

} // namespace drovo::test
