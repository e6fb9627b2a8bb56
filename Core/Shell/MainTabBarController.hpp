#pragma once
// The home of a logged-in user with a league: five tabs (dashboard, team
// list, calendar, standings, videos) inside the application's navigation
// stack, whose bar it fills (side menu on the left; chat, announcements bell
// and, on the standings tab of a league table, the legend on the right; the
// league's name over the tab's title). On loading it registers the device's
// push token with the chat service and sets up the live quiz; on every
// appearance it fetches the unread announcements of the user's leagues and
// walks through the consent step. A tab opens only for a team whose coach has
// accepted the legal note and whose sponsored shirt is done.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/VostrelinEnvironment.hpp"
#include "Core/Shell/SideMenu/SideMenuControllerDelegate.hpp"
#include "Core/View/Components/Popups/WarningControllerDelegate.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace ui {
class Button;
}
namespace kavelta {
class KaveltaUserAuthCallback;
}

namespace drovo {

class BellView;
class MainTabBar;
class RLM_Drovo;
class SideMenuController;
struct AnnouncementsCenterCountResponse;

class CORE_EXPORT MainTabBarController : public ui::TabBarController,
                                         public ui::TabBarControllerDelegate,
                                         public ui::GestureRecognizerDelegate,
                                         public SideMenuControllerDelegate,
                                         public WarningControllerDelegate {
public:
    static constexpr const char* typeName = "MainTabBarController";
    static constexpr const char* storyboard = "Main";
    static constexpr const char* sceneIdentifier = "TBC_Main";
    // The source path of its log lines.
    static constexpr const char* logFile = "Core/ViewControllers/MainTabBarController";
    enum TabIndex : std::size_t { dashboardTab = 0, teamListTab = 1, calendarTab = 2, rankingTab = 3, videosTab = 4 };

    MainTabBarController();
    ~MainTabBarController() override;
    std::string className() const override { return typeName; }

    // The scene "TBC_Main" of "Main": the controller with its five tab roots.
    static std::shared_ptr<MainTabBarController> instantiate();
    static void registerScene();

    // The live-quiz environment of the application's delegate; none while
    // there is no delegate to say (the quiz then gets no key).
    static std::optional<VostrelinEnvironment> quizEnvironment();
    static void setQuizEnvironment(std::optional<VostrelinEnvironment> environment);

    // -- Bar contents --
    const std::shared_ptr<ui::Button>& sideMenuButton();
    const ui::BarButtonItemPtr& sideMenuBarButton();
    ui::BarButtonItemPtr chatMenuBarButton;
    std::map<std::int64_t, std::int64_t> currentNotificationCount;
    std::shared_ptr<MainTabBar> customTabBar;
    std::shared_ptr<BellView> bellView;
    const ui::BarButtonItemPtr& bellBarButtonView();
    const ui::BarButtonItemPtr& rankingLegendButton();
    rx::DisposeBag disposeBag;

    // -- Life cycle and platform questions --
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

    // The tab gate, asked for every tab a person taps, the current one too.
    bool shouldSelect(ui::TabBarController& tabs, ui::ViewController& tab) override;
    // After a permitted tap: the bar's items for the tab.
    void didSelect(ui::TabBarController& tabs, ui::ViewController& tab) override;
    // Range sliders keep their drags.
    bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) override;

    // -- Actions --
    void loadSideMenu();
    void loadAnnouncementCenter();
    void loadRankingLegend();
    void handleNavigationItem(bool isRanking);
    void enableMaintenance();
    // The quiz component's full-screen screen, sliding up over the tab bar.
    void presentLiveQuiz();
    void updateNotificationCount(const std::vector<AnnouncementsCenterCountResponse>& counts);
    // The shirt part of the tab gate; presents the shirt popup when it refuses.
    bool checkShirtCompletion();

    // -- Side menu --
    // After a successful league switch, with the league chosen.
    void sideMenuController(SideMenuController& menu, const RLM_Drovo& league) override;
    // After the menu closed on an entry; the entries' destinations come with their features.
    void sideMenuDidSelectItem(SideMenuItemType item) override;

    // Registers the device's pending push token with the chat service for the
    // logged-in user; nothing without a pending token.
    static void registerChatPushToken();
    // Tab titles in Lato-Bold 11 (the tab bar stand-in has no title fonts).
    static void setupTabBarItemAppearance();

private:
    void setupLiveQuiz();
    void setupObservers();
    void requestNotificationCounts();
    void consentStep();
    bool isRankingSelected() const;

    std::shared_ptr<ui::Button> sideMenuButton_;
    ui::BarButtonItemPtr sideMenuBarButton_;
    ui::BarButtonItemPtr bellBarButtonView_;
    ui::BarButtonItemPtr rankingLegendButton_;
    std::shared_ptr<kavelta::KaveltaUserAuthCallback> quizAuthAnswerer_;
    fnd::NotificationCenter::ObserverToken maintenanceObserver_;
    fnd::NotificationCenter::ObserverToken foregroundObserver_;
};

// Whether the coach of the user's team in the current league has accepted the
// legal note; false without a database, a login or that team.
CORE_EXPORT bool currentTeamHasAcceptedTerms();

} // namespace drovo
