#pragma once
// Fixture of the account screens that need a logged-in user: the account
// screens' fixture (loopback server, real database file, key window over the
// onboarding stack) with the user 3 "mario" stored and its session started,
// plus readers of what the screens present and send.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/OnBoarding/AccountScreenTestSupport.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {

inline std::string accountUserJson(const std::string& username, const std::string& mail, const std::string& token,
                                   int marketing = 0) {
    return R"({"id":3,"username":")" + username + R"(","email":")" + mail + R"(","confermato":1,"utente_token":")" + token +
           R"(","squadra":"Roma","provincia":"RM","nascita":"1990","data_c":"2020-01-01","data_m":"2021-01-01",)"
           R"("marketing":)" +
           std::to_string(marketing) + R"(,"social":[]})";
}

// A profile reply of the main back-end with the user.
inline std::string accountProfileAnswer(const std::string& userJson) {
    return R"({"success":true,"update":true,"state":1,"data":{"utente":)" + userJson + R"(,"sendbird_token":"sb","drovo":[]}})";
}

class LoggedInAccountTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        storeAccountUser();
    }
    void TearDown() override {
        ToastView::handleTapGesture();
        settle();
        AccountScreenTest::TearDown();
    }

    // The stored user 3 and a session started for it.
    void storeAccountUser(const std::string& username = "mario", const std::string& mail = "m@example.org",
                          std::int64_t marketing = 0) {
        auto user = std::make_shared<RLM_Utenti>();
        user->id = userId;
        user->username = username;
        user->email = mail;
        user->utente_token = "user-tok";
        user->squadra = "Roma";
        user->provincia = "RM";
        user->nascita = "1990";
        user->marketing = marketing;
        ASSERT_TRUE(UserSessionManager::shared().startSession(*user));
        RealmManager::shared().saveObject(user);
    }

    void push(const std::shared_ptr<ui::ViewController>& screen) {
        navigation->pushViewController(screen, false);
        settle();
    }
    // What the stack presents (screens on it present through it).
    std::shared_ptr<ui::ViewController> presented() const { return navigation->presentedViewController(); }
    // The text of the bottom toast on screen, "" when none shows.
    static std::string bottomToastText() {
        auto box = ToastView::currentToast();
        if (!box) return "";
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }
    // Waits for the request count of a path, then lets the answer land.
    bool waitForRequests(const std::string& path, std::size_t count) {
        const bool arrived = pumpUntil([&] { return sent(path).size() >= count; }, 5);
        pumpUntil([] { return overlayCount() == 0; }, 5);
        settle();
        return arrived;
    }
};

} // namespace drovo::test
