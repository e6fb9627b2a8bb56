/*
 * Turns a stored competition into the ordered entries of its administration menu and gives each
 * entry its texts and look. items picks the cases from the competition's archived state and
 * format, entries wraps them in shared menu items, and the accessors of an item read their strings
 * from one static table indexed by the case. The colour is the exception: a switch chooses it.
 */
#include "Core/Scenes/Calendar/Competitions/CompetitionsMenuItem.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"

namespace drovo {

namespace {

struct CompetitionsMenuRow {
    const char* identifier;
    const char* titleKey;
    const char* image;
    const char* confirmation;
};

const CompetitionsMenuRow& competitionsMenuRow(CompetitionsMenuItem::Case value) {
    // The rows stand in the order of the enum in the header, because the case's integer value is
    // the index: calculus is 4 and takes the fifth row. A case added or moved there needs its row
    // added or moved here.
    static const CompetitionsMenuRow rows[] = {
        {"edit", "edit", "edit.icon", ""},
        {"calendar", "set_calendar_pairing", "calendar.icon", ""},
        {"addTeams", "add_delete_teams", "shirt.icon", ""},
        {"days", "associate_day", "chain.icon", ""},
        {"calculus", "cancel_all_calculus", "close.yellow.icon", "cancel_all_calculus_confirm"},
        {"delete", "archive_competition", "trash.bin.red.icon", "delete_competition"},
        {"restore", "restoreCompetition", "reset.icon", "restore_competition_confirm"},
    };
    return rows[static_cast<int>(value)];
}

} // namespace

std::string CompetitionsMenuItem::bottomMenuItemIdentifier() const { return competitionsMenuRow(value).identifier; }
std::string CompetitionsMenuItem::titleKey() const { return competitionsMenuRow(value).titleKey; }
std::string CompetitionsMenuItem::confirmationKey() const { return competitionsMenuRow(value).confirmation; }
std::string CompetitionsMenuItem::bottomMenuItemTitle() const { return localizedString(titleKey()); }
ui::ImagePtr CompetitionsMenuItem::bottomMenuItemImage() const { return ui::Image::named(competitionsMenuRow(value).image); }

std::optional<ui::Color> CompetitionsMenuItem::bottomMenuItemColor() const {
    switch (value) {
    case Case::calculus: return ui::Color(0.9725490196078431, 0.6705882352941176, 0.06666666666666667);
    case Case::delete_: return ui::Color(0.9607843137254902, 0.3254901960784314, 0.3254901960784314);
    default: return ui::Color::black();
    }
}

std::vector<CompetitionsMenuItem::Case> CompetitionsMenuItem::items(const RLM_Competizioni* competition) {
    if (!competition) return {};
    if (competition->eliminata()) return {Case::restore};
    std::vector<Case> cases{Case::edit};
    // A stored format that maps to no known type falls back to none and so takes the default
    // branch, with the calendar entry. A highlander competition gains nothing here and ends with
    // edit, days, calculus, delete_.
    switch (competitionTypeFromRaw(competition->tipo()).value_or(CompetitionType::none)) {
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne: cases.push_back(Case::addTeams); break;
    case CompetitionType::battleRoyale:
    case CompetitionType::highlander: break;
    default: cases.push_back(Case::calendar); break;
    }
    cases.insert(cases.end(), {Case::days, Case::calculus, Case::delete_});
    return cases;
}

BottomMenuItems CompetitionsMenuItem::entries(const std::vector<Case>& cases) {
    BottomMenuItems out;
    for (auto value : cases) out.push_back(std::make_shared<const CompetitionsMenuItem>(value));
    return out;
}

} // namespace drovo
