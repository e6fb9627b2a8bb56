// The line-up editor's secondary screens: its menus and sheets, the
// choosers of a player (a forward's, and the line-up once a player is
// swapped in), a captain and a substitution, the comparator; then
// the save flow and the administrator's line-ups with their matchday picker.
#include <string>

#include "Looks/PlayWalk.hpp"

namespace drovo::tour {
namespace {

constexpr const char* editor = "SetLineupController";

class LineupEditorWalk : public PlayWalk {
protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        if (!openEditor()) return;
        // The suggested formation, from the editor's menu.
        if (visit("Formazione consigliata", "suggested", "DFSuggestedFormationController")) backTo(editor);
        // The extra menu, and the comparator it opens.
        if (visit("SetLineupController.moreButton", "extra-menu", "", true, 1)) {
            if (visit("DFExtraMenuController.comparatorView", "comparator", "DeployFormationComparatorController")) {
                // Its player card opens the chooser of the player to compare.
                if (go("DeployFormationComparatorController.firstPlayer") &&
                    shown() == "DeployFormationComparatorChoosePlayerController")
                    check("comparator-choose");
            }
            backTo(editor);
        }
        // The formation sheet, the bench's rules, the roster.
        if (visit("SetLineupController.chooseModuleButton", "formations", "", true, 1)) backTo(editor);
        if (visit("SetLineupController.benchInfoButton", "bench-info", "", true, 1)) backTo(editor);
        if (visit("SetLineupController.rosterButton", "roster", "SetLineupRosterController")) backTo(editor);
        // A forward's chooser (the pitch lists its starters line by line,
        // forwards last): the other starters of his role, who cannot come
        // in, dimmed with their role badges.
        const auto starters = run("dump").textsOf("SetLineupFieldPlayerCell.name");
        if (starters.size() < 11) ADD_FAILURE() << "the pitch shows no eleven\n" << run("dump").text;
        else if (visit(starters[10], "choose-forward", "BottomSheetController")) backTo(editor);
        // A starter tapped: who may come in for him.
        const std::string starter = firstText("SetLineupFieldPlayerCell.name");
        if (starter.empty()) ADD_FAILURE() << "the pitch shows no starter\n" << run("dump").text;
        else if (visit(starter, "choose-player", "BottomSheetController")) swapIn();
        // The captain's chooser, a sheet closed by a tap on the editor above it.
        if (visit("SetLineupController.captainView", "choose-captain", "BottomSheetController")) {
            go("BottomSheetController.topView", 1);
            EXPECT_EQ(shown(), editor) << "a tap above the chooser closes it";
            backTo(editor);
        }
        // A substitution's players, the one who leaves and the one who comes
        // in, then the strip showing both with the formations they allow.
        if (visit("SetLineupSwitchSelectionView.add", "switch-player", "BottomSheetController")) {
            // The first player from `from` on the sheet takes (one who cannot
            // come in leaves it open): a starter after the goalkeeper, whom
            // the bench has a player of his role for.
            const auto pick = [&](std::size_t from) {
                const auto names = run("dump").textsOf("SetLineupChoosePlayerCell.name");
                for (std::size_t i = from; i < names.size() && i < from + 5; ++i)
                    if (go(names[i], 2) && shown() == editor) return true;
                return false;
            };
            if (pick(1) && go("Chi entra", 2) && shown() == "BottomSheetController" && pick(0)) {
                run("scroll SetLineupController.scrollView 600");
                run("wait 1");
                check("switch-chosen");
            } else {
                ADD_FAILURE() << "the substitution's players cannot be chosen\n" << run("dump").text;
            }
            backTo(editor);
        }
        // Emptying the line-up asks first.
        if (visit("SetLineupController.emptyButton", "empty-confirm", "GenericConfirmPopupController", true, 1)) {
            go("Annulla", 1);
            backTo(editor);
        }
        backToTabs();
    }

    // The first text of `piece` in the sheet on top (on a tablet the editor
    // beside it lists the same players under its dimmed cover).
    std::string firstInSheet(const std::string& piece) {
        bool inSheet = false;
        for (const auto& line : run("dump").shownLines()) {
            if (line.find("BottomSheetController.container") != std::string::npos) inSheet = true;
            if (!inSheet || line.find(piece) == std::string::npos) continue;
            const auto q = line.find('"');
            if (q != std::string::npos) return line.substr(q + 1, line.find('"', q + 1) - q - 1);
        }
        return "";
    }

    // The first player the chooser offers comes in: the pitch and the bench
    // after the swap.
    void swapIn() {
        const std::string in = firstInSheet("SetLineupChoosePlayerCell.name");
        if (in.empty() || !go(in, 2) || shown() != editor) {
            ADD_FAILURE() << "the chooser swapped no player in\n" << run("dump").text;
            backTo(editor);
            return;
        }
        check("swapped");
        run("scroll SetLineupController.scrollView 2000");
        run("wait 1");
        check("swapped-bench");
        run("scroll SetLineupController.scrollView -2000");
        run("wait 1");
    }
};

TEST_P(LineupEditorWalk, TheEditorsSheetsAndChoosersLookAsExpected) {
    walk();
    compareOrWrite("lineup-editor", 9);
}

DROVO_LOOKS_WALK(LineupEditorWalk);

class LineupSaveWalk : public PlayWalk {
protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        if (openEditor()) save();
        administrator();
    }

    // The save options, the confirmation once saved, the share sheet.
    void save() {
        if (!visit("SetLineupController.saveButton", "save-options", "", true, 1)) return;
        if (visit("SetLineupSaveOptionsController.saveButton", "saved", "SetLineupConfirmPopupController", true, 3))
            go("SetLineupConfirmPopupController.closeButton", 1);
        backTo(editor);
        if (visit("SetLineupController.shareButton", "share", "", true, 2)) backTo(editor);
        backToTabs();
    }

    // The administrator's line-ups: the matchday picker and a far matchday,
    // a team's line-up opened from the list, the competition picker and the
    // cup with no line-ups on that matchday.
    void administrator() {
        if (!openFromMenu("Formazioni")) return;
        ASSERT_EQ(shown(), "SetLineupAdminController") << run("dump").text;
        if (visit("SetLineupAdminController.leagueDayArea", "admin-days", "AlertController", true, 1)) {
            // The season's days do not fit the screen: the sheet scrolls to its last.
            run("scroll AlertController.card 3000");
            run("wait 1");
            check("admin-days-end");
            if (go("38° giornata di lega")) check("admin-last-day");
            else backTo("SetLineupAdminController");
        }
        const std::string team = firstText("SetLineupAdminCell.teamName");
        if (team.empty()) ADD_FAILURE() << "the administrator's list shows no team\n" << run("dump").text;
        else if (visit(team, "admin-team", editor, true, 3)) backTo("SetLineupAdminController");
        // The cup's line-ups, from the competition picker: none on that matchday.
        if (visit("SetLineupAdminController.competitionArea", "admin-competitions", "AlertController", true, 1)) {
            if (go("Coppa Demo", 2)) check("admin-cup");
            backTo("SetLineupAdminController");
        }
        backToTabs();
    }
};

TEST_P(LineupSaveWalk, TheSaveFlowAndTheAdministratorsLineupsLookAsExpected) {
    walk();
    compareOrWrite("lineup-save", 6);
}

DROVO_LOOKS_WALK(LineupSaveWalk);

} // namespace
} // namespace drovo::tour
