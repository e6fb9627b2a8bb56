/*
 * Puts an empty key window on the virtual clock before each test and takes it down again
 * afterwards. A test registers its replies through answer, hands its screen to show, and calls
 * waitUntilIdle with the number of requests it expects; a reply has to be registered before the
 * screen asks for it. The JSON builders nest by plain string joining: teams go into a competition,
 * competitions into a season, and the result into envelope as its data. Checks then read the
 * recorded requests, the banner's text or a label's text, where a missing view reads as an empty
 * string.
 */
#pragma once
// Fixture of the hall of fame: the current-league fixture (loopback server
// both back-ends point at, real database file, virtual clock, a stored login)
// with the kit's and the shell's resources, a key window whose root is the
// application's navigation stack, and the server's answers as JSON texts.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Manager/LeagueInfo/LeagueTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

// These paths carry no leading slash: answer and requestsTo both add it. They are compared by
// exact text, so the different capitals in the Palmares path matter.
inline constexpr const char* honoursSeasonsPath = "v1_legaAlbo/Stagioni";
inline constexpr const char* honoursCompetitionPath = "v1_legaAlbo/competizione";
inline constexpr const char* honoursPalmaresPath = "v1_LegaAlbo/Palmares";

class HonoursListTest : public LeagueTest {
protected:
    // The base fixture comes first, since the rest builds on its clock. The final settle clears
    // whatever showing the window queued, so a test starts from an idle state.
    void SetUp() override {
        LeagueTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        settle();
    }
    // Undoes SetUp in reverse. The banner goes first, and five virtual seconds let pending timers
    // run while the window still exists. The root is then detached before the last references are
    // dropped, and the main localization table is emptied so that strings loaded by one test do
    // not reach the next. The base fixture's clock is needed up to the last settle, so its
    // TearDown comes last.
    void TearDown() override {
        ToastView::hideBanner(false);
        dispatch::TestMode::advance(5);
        window->setRootViewController(nullptr);
        navigation.reset();
        window.reset();
        settle();
        fnd::LocalizationTable::main().removeAll();
        LeagueTest::TearDown();
    }

    // Runs queued work, moves the clock, then runs the work that the expired timers queued in
    // turn. The layout loop walks its own copy of the window list, so a layout that opens or
    // closes a window cannot disturb it.
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // Runs queued work but neither moves the clock nor lays out the windows, so a test that needs
    // finished animations or final frames calls settle or waitUntilIdle afterwards.
    void show(const std::shared_ptr<ui::ViewController>& root) {
        navigation = std::make_shared<MainNavigationController>(root);
        window->setRootViewController(navigation);
        dispatch::TestMode::runUntilIdle();
    }

    // Waits until the overlay's counter is back to 0 with every answer
    // handled, then lets the animations end.
    bool waitUntilIdle(std::size_t requests) {
        // The overlay's counter alone is not enough, because it is also 0 before the first request
        // starts. The number passed in is compared with the server's whole count, so a second wait
        // in one test has to include the earlier requests.
        const bool done =
            pumpUntil([&] { return server.requestCount() >= requests && ActivityIndicatorView::shared()->counter() <= 0; });
        settle();
        return done;
    }

    // Registers a 200 reply for one path. A delay keeps the answer back, so a test can look at the
    // screen while the request is still open.
    void answer(const std::string& path, const std::string& body, double delay = 0) {
        Route route(200, {}, body, "application/json");
        route.delaySeconds = delay;
        server.route("/" + path, route);
    }

    // The data is inserted as it stands and must already be valid JSON. The state is cut to a
    // whole number, so 1.9 is sent as 1.
    static std::string envelope(const std::string& data, double state = 0) {
        return R"({"success":true,"update":true,"state":)" + std::to_string(static_cast<int>(state)) + R"(,"data":)" + data + "}";
    }

    // The competitions are passed as comma-separated objects without brackets, which are added
    // here. Texts are not escaped, so a label must not contain a quote or a backslash.
    static std::string seasonJson(std::int64_t id, const std::string& label, const std::string& competitions,
                                  bool visible = true) {
        return R"({"v":)" + std::string(visible ? "true" : "false") + R"(,"id":)" + std::to_string(id) + R"(,"comp":[)" +
               competitions + R"(],"st":")" + label + R"("})";
    }
    static std::string seasonCompetitionJson(std::int64_t id, const std::string& name, bool visible = true) {
        return R"({"id":)" + std::to_string(id) + R"(,"n":")" + name + R"(","t":1,"desc":"","v":)" +
               (visible ? "true" : "false") + R"(,"state":1})";
    }
    // Every value follows from the position, so a test can work out what a row should show:
    // position 3 gives id 103, "Squadra 3", "Mister 3", logo3.png, 97.5 points and 67.25 average
    // points.
    static std::string teamJson(std::int64_t position) {
        const auto n = std::to_string(position);
        return R"({"id_s_a":)" + std::to_string(100 + position) + R"(,"n":"Squadra )" + n + R"(","pl":"","f_a":"Mister )" + n +
               R"(","l":"logo)" + n + R"(.png","pt":)" + std::to_string(100 - position) + R"(.5,"m_pt":)" +
               std::to_string(70 - position) + R"(.25,"pos":)" + n + "}";
    }
    // Teams of these positions, in this order.
    static std::string teamsJson(const std::vector<std::int64_t>& positions) {
        // The comma depends on whether anything has been written yet, so {2, 1} gives team 2
        // before team 1 and an empty list gives "[]".
        std::string out;
        for (auto p : positions) out += (out.empty() ? "" : ",") + teamJson(p);
        return "[" + out + "]";
    }
    static std::string competitionJson(std::int64_t id, const std::string& name, const std::string& teams,
                                       const std::string& description = "", const std::string& matches = "") {
        // Here the teams come with their brackets, as teamsJson returns them.
        std::string out = R"({"id":)" + std::to_string(id) + R"(,"n":")" + name + R"(","t":1,"desc":")" + description +
                          R"(","v":true,"state":1,"sq":)" + teams;
        // Without matches the "inc" key is left out altogether, which is not the same as sending
        // an empty list.
        if (!matches.empty()) out += R"(,"inc":)" + matches;
        return out + "}";
    }
    static std::string palmaresJson(const std::vector<std::int64_t>& trophies) {
        // Ids and names count from 1 in list order, while the numbers given become the trophies:
        // {3, 0} yields "Mister 1" with 3 and "Mister 2" with 0.
        std::string out;
        for (std::size_t i = 0; i < trophies.size(); ++i)
            out += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"id_l":12,"f_a":"Mister )" +
                   std::to_string(i + 1) + R"(","tit":)" + std::to_string(trophies[i]) +
                   R"(,"st_i":"2015/16","st_f":"2021/22","num_st":6})";
        return "[" + out + "]";
    }

    // The requests that reached the server for a path (without "/").
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == "/" + path) out.push_back(request);
        return out;
    }

    // The "name=value" pieces of a query, whatever their order.
    static std::set<std::string> queryParameters(const std::string& query) {
        // A set makes "a=1&b=2" equal to "b=2&a=1". It also folds repeated pieces into one, so it
        // cannot show that a parameter was sent twice.
        std::set<std::string> out;
        std::stringstream stream(query);
        for (std::string piece; std::getline(stream, piece, '&');) out.insert(piece);
        return out;
    }

    // An empty result means no banner, no label or no text; a test that must tell these apart has
    // to look at currentBanner itself.
    static std::string toastText() {
        auto toast = ToastView::currentBanner();
        if (!toast) return "";
        auto label = toast->descriptionLabel.lock();
        return label && label->text() ? *label->text() : "";
    }

    static std::string labelText(const std::weak_ptr<ui::Label>& weak) {
        auto label = weak.lock();
        return label && label->text() ? *label->text() : "";
    }

    std::shared_ptr<ui::Window> window;
    // Null until show is called. The window holds the same stack as its root, so TearDown has to
    // release both.
    std::shared_ptr<MainNavigationController> navigation;
};

} // namespace drovo::test
