// The league's notices past the main walk: the inbox with its menu, an
// announcement opened, the inbox's settings with a category switched off; the
// administrator's activity log; a communication and a document refused with
// nothing written.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class CommunicationsWalk : public ScreensWalk {
protected:
    void inbox() {
        ASSERT_TRUE(expect("MainTabBar.bell", "AnnouncementsCenterController", "inbox"));
        const auto messages = textsOf(run("dump"), "AnnouncementsCenterCell.message");
        if (expect("AnnouncementsCenter.menu", "LegacyBottomMenuController", "inbox-menu", 1)) {
            if (expect("Preferenze notifiche", "AnnouncementsCenterSettingsController", "inbox-settings")) {
                const auto switches = run("dump").identifiers("AnnouncementsCenterSettingsCell.switch");
                if (!switches.empty() && go(switches.front(), 2)) check("inbox-settings-off");
                if (!switches.empty()) go(switches.front(), 2);
                back();
            }
        }
        if (go("AnnouncementsCenter.menu", 1) && go("Segna come letta", 2)) check("inbox-read");
        if (!messages.empty() && go(messages.front(), 2)) check("inbox-message");
        toTabs();
    }

    void adminLog() {
        if (!openFromMenu("Registro attività")) return;
        EXPECT_EQ(run("dump").name(), "AdminLogController");
        check("admin-log");
        program().run("scroll AdminLog.table 2000");
        run("wait 1");
        check("admin-log-end");
        toTabs();
    }

    // A notice board's new-item form saved empty: refused.
    void refusedEmpty(const std::string& entry, const std::string& newButton, const std::string& save) {
        if (!openFromMenu(entry)) return;
        if (go(newButton, 2)) {
            if (go(save, 1)) check("refused-" + entry);
        }
        toTabs();
    }
};

TEST_P(CommunicationsWalk, TheInboxActivityLogAndRefusedFormsLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    inbox();
    adminLog();
    refusedEmpty("Comunicazioni", "Communications.new", "CommunicationNew.save");
    refusedEmpty("Documenti", "Documents.new", "DocumentNew.save");
    compareOrWrite("communications", 7);
}

DROVO_LOOKS_WALK(CommunicationsWalk);

} // namespace
} // namespace drovo::tour
