// The administrator's game screens: a matchday's calculation (its bonus and
// malus, the add-bonus popup, the extra assigned to the day, a day calculated too early, the cancel of a
// calculated day, the competition picker and the cup's days), the penalties and extra points with their sheet; the
// competitions' tabs, the administration menu of one, the home's competition
// switch, and the cup's calendar.
#include <string>

#include "Looks/PlayWalk.hpp"

namespace drovo::tour {
namespace {

class CalculationWalk : public PlayWalk {
protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        calculation();
        penalties();
    }

    void calculation() {
        if (!openFromMenu("Calcolo giornate")) return;
        ASSERT_EQ(shown(), "CalculationController") << run("dump").text;
        // The list scrolled under its sticky header.
        run("scroll CalculationController.tableView 300");
        check("days-scrolled");
        run("scroll CalculationController.tableView -3000");
        run("wait 1");
        const char* day = "CalculationDetailController";
        if (!go("CalculationCell.day", 2) || shown() != day) {
            ADD_FAILURE() << "the first day opens no detail\n" << run("dump").text;
            return;
        }
        if (visit("Bonus e malus", "bonus", "CalculationBonusController")) {
            if (visit("CalculationBonusCell.teamName", "add-bonus", "CalculationAddBonusController", true, 1)) {
                // A bonus given: its row's badge shows it.
                run("type CalculationAddBonusController.bonus 2");
                if (go("CalculationAddBonusController.apply", 2) && shown() == "CalculationBonusController") check("bonus-given");
                backTo("CalculationBonusController");
            }
            // Assigned: the day lists the extra in its section, removable.
            if (go("CalculationBonusController.assign", 2) && shown() == day) {
                EXPECT_FALSE(run("dump").linesWith("#CalculationBonusCell.teamName").empty())
                    << "the assigned extra shows no row";
                check("day-extra-assigned");
            }
            backTo(day);
        }
        // A day not played yet cannot be calculated: the error says so.
        if (go("CalculationDetailController.calculateButton", 2)) {
            EXPECT_EQ(shown(), day);
            EXPECT_EQ(checkAfterTopToast("calculate-too-early"),
                      "Le partite della giornata non sono ancora finite: potrai calcolarla al termine");
        }
        backTo("CalculationController");
        // A calculated day offers its cancel, which asks first.
        run("scroll CalculationController.tableView 5000");
        run("wait 1");
        if (visit("1ª giornata", "calculated", day) &&
            visit("CalculationDetailController.calculateButton", "cancel-confirm", "GenericConfirmPopupController", true, 1)) {
            go("ConfirmPopup.decline", 1);
            backTo(day);
        }
        backTo("CalculationController");
        // The competition picker, and the cup's days.
        if (visit("CalculationController.competitionTab", "competitions", "AlertController", true, 1)) {
            if (go("Coppa Demo", 2)) check("days-cup");
            else ADD_FAILURE() << "the calculation offers no cup\n" << run("dump").text;
        }
        backToTabs();
    }

    // A team's penalty sheet, empty then filled; once applied, the team's entries.
    void penalties() {
        const char* list = "PenaltiesExtraPointsController";
        if (!openFromMenu("Penalizzazioni")) return;
        ASSERT_EQ(shown(), list) << run("dump").text;
        if (visit("PenaltiesExtraPointsHeaderCell.edit", "penalty-sheet")) {
            run("type AddPenaltiesExtraPoints.points 2");
            run("tap AddPenaltiesExtraPoints.minus");
            // A reason as long as a person writes one, which the list must show whole.
            run("type AddPenaltiesExtraPoints.reason Ritardo nella consegna della formazione");
            check("penalty-sheet-filled");
            go("AddPenaltiesExtraPoints.apply", 3);
            backTo(list);
            // The rows take the entry once the list has reloaded.
            run("wait 3");
        }
        visit("PenaltiesExtraPointsHeaderCell.info", "penalty-entries", list);
        backToTabs();
    }
};

TEST_P(CalculationWalk, TheCalculationsBonusCancelAndPenaltiesLookAsExpected) {
    walk();
    compareOrWrite("calculation", 7);
}

DROVO_LOOKS_WALK(CalculationWalk);

class CompetitionsWalk : public PlayWalk {
protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        // The home's competition switch, from the team header (the phone's
        // or the tablet's).
        const bool phoneHeader = !run("dump").linesWith("#DashboardLegaHeaderView.competitionLabel").empty();
        if (visit(phoneHeader ? "DashboardLegaHeaderView.competitionLabel" : "DashboardHeaderView.competitionLabel", "switch",
                  "CompetitionSwitchController", true, 1))
            backTo("MainTabBarController");
        if (!openFromMenu("Competizioni")) return;
        const char* list = "CompetitionsController";
        ASSERT_EQ(shown(), list) << run("dump").text;
        visit("Programmate", "scheduled", list, true, 1);
        visit("Terminate", "ended", list, true, 1);
        go("In corso", 1);
        // One competition's administration menu and what it opens.
        for (const char* entry : {"Annulla tutti i calcoli", "Modifica", "Associa giornate", "Imposta gli accoppiamenti"}) {
            if (!go("CompetitionsListCell.menu", 1)) {
                ADD_FAILURE() << "the competition has no menu\n" << run("dump").text;
                break;
            }
            if (entry == std::string("Annulla tutti i calcoli")) check("admin-menu");
            visit(entry, std::string("admin-") + entry, "", true, 2);
            backTo(list);
        }
        backToTabs();
        calendar();
    }

    // The calendar's competition chooser, and the cup's calendar it leads to.
    void calendar() {
        ASSERT_TRUE(go("Calendario")) << run("dump").text;
        if (!visit("CalendarController.competitionButton", "calendar-competitions", "", true, 1)) return;
        if (go("Coppa Demo", 3)) {
            backTo("MainTabBarController");
            check("calendar-cup");
            run("scroll CalendarController.tableView 600");
            check("calendar-cup-scrolled");
        } else {
            ADD_FAILURE() << "the calendar offers no cup\n" << run("dump").text;
        }
        backToTabs();
        go("Home");
    }
};

TEST_P(CompetitionsWalk, TheCompetitionsTabsAdministrationAndSwitchLookAsExpected) {
    walk();
    compareOrWrite("competitions", 6);
}

DROVO_LOOKS_WALK(CompetitionsWalk);

} // namespace
} // namespace drovo::tour
