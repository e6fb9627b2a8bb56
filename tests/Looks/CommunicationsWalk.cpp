// The league's notices past the main walk: the inbox with its menu, an
// announcement opened, the inbox's settings with a category switched off; the
// administrator's activity log; a communication and a document refused with
// nothing written; a league paper downloaded and previewed, and a document's
// file attached from the device's files and published.
#include <filesystem>
#include <fstream>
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
        // Looked at once the toast that says so has left: its fade is no state of the list.
        if (go("AnnouncementsCenter.menu", 1) && go("Segna come letta", 2)) {
            run("wait 5");
            check("inbox-read");
        }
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

    // The demo's paper opened and previewed; a file of the device published
    // and listed with the others.
    void documents() {
        const auto files = dataFolder() / "Files";
        std::filesystem::create_directories(files);
        std::ofstream(files / "Calendario.pdf", std::ios::binary) << "%PDF-1.4\n% Calendario delle coppe\n%%EOF\n";
        if (!openFromMenu("Documenti")) return;
        if (expect("Regolamento", "DocumentDetailsController", "document-details")) {
            if (expect("DocumentDetails.download", "DocumentPreviewController", "document-preview", 3)) back();
            back();
        }
        if (go("Documents.new", 2)) {
            run("type DocumentNew.title Calendario");
            run("type DocumentNew.text Le date delle coppe");
            if (expect("DocumentNew.attach", "DocumentPickerViewController", "document-picker")) {
                go("Calendario.pdf", 2);
                check("document-attached");
            }
            // Back on the list, which loads again with the new document among the others.
            if (go("DocumentNew.save", 3)) {
                const Screen list = run("dump");
                EXPECT_EQ(list.name(), "DocumentsListController") << list.text;
                EXPECT_TRUE(list.shows("Calendario")) << list.text;
                EXPECT_EQ(checkAfterTopToast("document-published"), "Documento caricato");
            }
        }
        toTabs();
    }

    // A notice board's new-item form saved empty: refused, the top toast telling why.
    void refusedEmpty(const std::string& entry, const std::string& newButton, const std::string& save, const std::string& why) {
        if (!openFromMenu(entry)) return;
        if (go(newButton, 2)) {
            if (go(save, 1)) {
                EXPECT_EQ(checkAfterTopToast("refused-" + entry), why);
            }
        }
        toTabs();
    }
};

TEST_P(CommunicationsWalk, TheInboxActivityLogAndRefusedFormsLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    inbox();
    adminLog();
    refusedEmpty("Comunicazioni", "Communications.new", "CommunicationNew.save", "Scrivi il testo della comunicazione");
    refusedEmpty("Documenti", "Documents.new", "DocumentNew.save", "Scrivi il titolo e la descrizione del documento");
    documents();
    compareOrWrite("communications", 7);
}

DROVO_LOOKS_WALK(CommunicationsWalk);

} // namespace
} // namespace drovo::tour
