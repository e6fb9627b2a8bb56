// The screens the main walk does not reach: a chat channel and the screens
// around it, a communication's details and the publishing forms of the notice
// board, and the pages of creating a league from the side menu.
#include <string>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class CommunityWalk : public LooksWalk {
protected:
    void chat() {
        const auto& league = backend().season().leagues().front();
        ASSERT_TRUE(go("MainTabBar.chat", 3)) << "no chat button on the tab bar";
        ASSERT_TRUE(go(league.name, 2)) << "the league's channel is not listed:\n" << run("dump").text;
        check("chat-channel");
        run("type ChannelChat.text Chi schiera Lautaro domenica?");
        run("tap ChannelChat.send");
        run("wait 1");
        check("chat-sent");
        if (go("ChannelChat.info", 2)) {
            check("chat-info");
            program().run("back");
            run("wait 1");
        }
        program().run("back");
        run("wait 1");
        if (go("ChatChannelsList.newChat", 3)) {
            check("chat-new");
            program().run("back");
            run("wait 1");
        }
        if (go("ChatChannelsList.settings", 2)) check("chat-profile");
        backToTabs();
    }

    // A side-menu entry's screen, then the screens its bar button and first
    // row open.
    void noticeBoard(const std::string& entry, const std::string& newButton, const std::string& firstRow) {
        if (!openFromMenu(entry)) {
            backToTabs();
            return;
        }
        if (go(newButton, 2)) {
            check("new-" + entry);
            program().run("back");
            run("wait 1");
        }
        if (go(firstRow, 2)) check("details-" + entry);
        backToTabs();
    }

    void createLeague() {
        go("MainTabBar.sideMenu", 1);
        ASSERT_TRUE(go("SideMenu.addLeague", 2)) << "no way to add a league in the side menu:\n" << run("dump").text;
        check("join-league");
        ASSERT_TRUE(go("JoinLeague.create", 2)) << run("dump").text;
        check("create-choice");
        if (go("JoinChoice.private", 2)) {
            check("create-private");
            run("scroll CreateLeague.scroll 2000");
            check("create-private-end");
            program().run("back");
            run("wait 1");
        }
        if (go("JoinChoice.public", 2)) {
            check("create-public");
            run("scroll CreateOpenLeague.scroll 2000");
            check("create-public-end");
        }
        backToTabs();
    }
};

TEST_P(CommunityWalk, EveryScreenLooksAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    chat();
    noticeBoard("Comunicazioni", "Communications.new", "CommunicationCell.title");
    noticeBoard("Documenti", "Documents.new", "DocumentCell.title");
    createLeague();
    compareOrWrite("community", 8);
}

DROVO_LOOKS_WALK(CommunityWalk);

} // namespace
} // namespace drovo::tour
