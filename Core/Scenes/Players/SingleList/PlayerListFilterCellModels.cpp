/*
 * Holds the state behind each row of the filter form and turns it into titles and summary text.
 * Chip models keep a list of items and a set of selected ones, and treat a full selection as a
 * state of its own in which no single chip counts as selected. Slider models keep two current
 * values that are compared with fixed limits. PlayerListFilterCellModel wraps one such sub-model,
 * and its copy() duplicates that too, so a form can be edited without touching the model it came
 * from.
 */
#include "Core/Scenes/Players/SingleList/PlayerListFilterCellModels.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/Font.hpp"

namespace drovo {

namespace {

// Sets no font or colour of its own, unlike the summaries built with boldText().
ui::AttributedString plainText(const std::string& text) { return ui::AttributedString(text); }

ui::AttributedString boldText(const std::string& text, const ui::Color& color) {
    ui::AttributedString out;
    appendBold(out, text, color, 14);
    return out;
}

// A tap on one chip of a collection whose "all" state is every item
// selected: while all are selected that item alone remains; an emptied
// selection becomes all again.
template <class T>
void toggleSelection(std::set<T>& selected, const std::vector<T>& items, std::size_t index) {
    // An index outside the list is ignored, so a stale tap can't alter the selection.
    if (index >= items.size()) return;
    // With A, B and C all selected, a tap on B clears the set and leaves B alone; a tap on C then
    // gives B and C, and a tap on A completes the set, which is the "all" state again. The size
    // test relies on the items being distinct and the set holding nothing else.
    if (selected.size() == items.size()) selected.clear();
    const T& item = items[index];
    if (selected.count(item)) selected.erase(item);
    else selected.insert(item);
    // Tapping the only selected item empties the set, and this refills it, so a filter that
    // matches nothing can't be reached by tapping.
    if (selected.empty()) selected.insert(items.begin(), items.end());
}

} // namespace

// Adds to the text already there, so runs of different colours can be chained into one line, as
// the quotation summary does.
void appendBold(ui::AttributedString& text, const std::string& run, const ui::Color& color, double size) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::named("Lato-Bold", size).value_or(ui::Font::system(size, ui::FontWeight::bold));
    attributes.foregroundColor = color;
    text.append(ui::AttributedString(run, attributes));
}

// Components run from 0 to 1. The divisor must stay a floating-point literal, since 72 / 255 in
// integers would be 0 instead of about 0.28.
ui::Color playerListFilterBlue() { return ui::Color(72 / 255.0, 137 / 255.0, 200 / 255.0); }
ui::Color playerListFilterGrey() { return ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0); }
ui::Color playerListFilterTeal() { return ui::Color(61 / 255.0, 179 / 255.0, 158 / 255.0); }

// The default ignores the index; a model that needs a colour per chip overrides this.
ui::Color PlayerListFilterCellCollectionModel::selectionColor(std::size_t) const { return playerListFilterTeal(); }

// Moving one handle is enough: with limits 1 and 60, the values 1 and 59 already count as active.
bool PlayerListFilterCellRangeModel::isActive() const {
    return currentMinValue != minimumValue() || currentMaxValue != maximumValue();
}

// The inner circle runs from 1.5 to 17.5 inside a width of 19, which leaves an even white ring of
// 1.5 points.
ui::ImagePtr PlayerListFilterCellRangeModel::thumbImage() const {
    auto outer = std::make_shared<RoundedView>(ui::Rect{0, 0, 19, 19});
    outer->setBackgroundColor(ui::Color::white());
    auto inner = std::make_shared<RoundedView>(ui::Rect{1.5, 1.5, 16, 16});
    inner->setBackgroundColor(playerListFilterTeal());
    outer->addSubview(inner);
    // These views are never placed on a screen, so layout has to be run by hand before the
    // snapshot is drawn.
    outer->layoutIfNeeded();
    return snapshotImage(*outer);
}

// MARK: clubs

PlayerListFilterTeamModel::PlayerListFilterTeamModel(ChampionshipType championship)
    : PlayerListFilterTeamModel(championship, [championship] {
          // Runs before any member is constructed, so it may use only the captured championship.
          // Null clubs are skipped, and the other constructor does the sorting and selecting.
          std::vector<std::string> abbreviations;
          for (const auto& club : RLM_Squadre::teams(championship))
              if (club) abbreviations.push_back(club->sigla());
          return abbreviations;
      }()) {}

PlayerListFilterTeamModel::PlayerListFilterTeamModel(ChampionshipType championship, std::vector<std::string> teams)
    : championship(championship), teams(std::move(teams)) {
    // this-> is required because the parameter of the same name has been moved from. Chips are
    // addressed by their index in this list, so it must not be reordered while a form is showing
    // it.
    std::sort(this->teams.begin(), this->teams.end());
    selectedTeams.insert(this->teams.begin(), this->teams.end());
}

ui::AttributedString PlayerListFilterTeamModel::title() const { return plainText(localizedString("filter_team") + "  "); }

ui::AttributedString PlayerListFilterTeamModel::valueText() const {
    if (isAllSelected()) return boldText("TUTTE", playerListFilterBlue());
    std::string joined;
    // A std::set iterates in sorted order, which is also the order of teams, so the summary
    // matches the chips whatever the order of the taps.
    for (const auto& team : selectedTeams) joined += (joined.empty() ? "" : ", ") + team;
    return boldText(joined, playerListFilterBlue());
}

// Comparing sizes is enough only while teams has no duplicates, because the set would drop them
// and never reach the same count. With no clubs both sizes are 0, which counts as all selected.
bool PlayerListFilterTeamModel::isAllSelected() const { return selectedTeams.size() == teams.size(); }

std::string PlayerListFilterTeamModel::title(std::size_t index) const {
    return index < teams.size() ? teams[index] : std::string();
}

bool PlayerListFilterTeamModel::isSelected(std::size_t index) const {
    return !isAllSelected() && index < teams.size() && selectedTeams.count(teams[index]);
}

void PlayerListFilterTeamModel::selectAll() { selectedTeams = std::set<std::string>(teams.begin(), teams.end()); }

void PlayerListFilterTeamModel::toggle(std::size_t index) { toggleSelection(selectedTeams, teams, index); }

// The list and the set are held by value, so the copy constructor already gives an independent
// selection. The other chip models rely on the same thing.
std::shared_ptr<PlayerListFilterCellCollectionModel> PlayerListFilterTeamModel::copy() const {
    return std::make_shared<PlayerListFilterTeamModel>(*this);
}

// MARK: championships

PlayerListFilterChampionshipsModel::PlayerListFilterChampionshipsModel()
    : championships{ChampionshipType::italian, ChampionshipType::german, ChampionshipType::french, ChampionshipType::english,
                    ChampionshipType::spanish},
      selectedChampionships(championships.begin(), championships.end()) {}

ui::AttributedString PlayerListFilterChampionshipsModel::title() const {
    return plainText(localizedString("filter_championship") + "  ");
}

ui::AttributedString PlayerListFilterChampionshipsModel::valueText() const {
    if (isAllSelected()) return boldText("TUTTI", playerListFilterBlue());
    std::string joined;
    // Walks the list and not the set, so the names follow the chip order instead of the order of
    // the enum values.
    for (auto championship : championships)
        if (selectedChampionships.count(championship)) joined += (joined.empty() ? "" : ", ") + std::string(toRaw(championship));
    return boldText(joined, playerListFilterBlue());
}

bool PlayerListFilterChampionshipsModel::isAllSelected() const { return selectedChampionships.size() == championships.size(); }

std::string PlayerListFilterChampionshipsModel::title(std::size_t index) const {
    return index < championships.size() ? toRaw(championships[index]) : "";
}

// For an index out of range title() is empty, and the result is the bare prefix "fullFlag_".
std::string PlayerListFilterChampionshipsModel::flagImageName(std::size_t index) const { return "fullFlag_" + title(index); }

bool PlayerListFilterChampionshipsModel::isSelected(std::size_t index) const {
    return !isAllSelected() && index < championships.size() && selectedChampionships.count(championships[index]);
}

void PlayerListFilterChampionshipsModel::selectAll() {
    selectedChampionships = std::set<ChampionshipType>(championships.begin(), championships.end());
}

void PlayerListFilterChampionshipsModel::toggle(std::size_t index) {
    toggleSelection(selectedChampionships, championships, index);
}

std::shared_ptr<PlayerListFilterCellCollectionModel> PlayerListFilterChampionshipsModel::copy() const {
    return std::make_shared<PlayerListFilterChampionshipsModel>(*this);
}

// MARK: roles

PlayerListFilterRolesModel::PlayerListFilterRolesModel(LeagueType leagueType)
    : roles(leagueType == LeagueType::velandra ? velandraRoles() : classicRoles()), selectedRoles(roles.begin(), roles.end()) {}

ui::AttributedString PlayerListFilterRolesModel::title() const { return plainText(localizedString("filter_player_role") + "  "); }

ui::AttributedString PlayerListFilterRolesModel::valueText() const {
    if (isAllSelected()) return boldText("TUTTI", playerListFilterBlue());
    std::string joined;
    // Going through roles keeps the summary in chip order; the set would give the order of the
    // enum values.
    for (auto role : roles)
        if (selectedRoles.count(role)) joined += (joined.empty() ? "" : ", ") + toRaw(role);
    return boldText(joined, playerListFilterBlue());
}

bool PlayerListFilterRolesModel::isAllSelected() const { return selectedRoles.size() == roles.size(); }

std::string PlayerListFilterRolesModel::title(std::size_t index) const {
    return index < roles.size() ? toRaw(roles[index]) : std::string();
}

// While all roles are selected each chip answers false, which fits the tap rule: the first tap
// narrows to that role instead of removing it.
bool PlayerListFilterRolesModel::isSelected(std::size_t index) const {
    return !isAllSelected() && index < roles.size() && selectedRoles.count(roles[index]);
}

void PlayerListFilterRolesModel::selectAll() { selectedRoles = std::set<PlayerRole>(roles.begin(), roles.end()); }

void PlayerListFilterRolesModel::toggle(std::size_t index) { toggleSelection(selectedRoles, roles, index); }

std::shared_ptr<PlayerListFilterCellCollectionModel> PlayerListFilterRolesModel::copy() const {
    return std::make_shared<PlayerListFilterRolesModel>(*this);
}

// MARK: availability

namespace {
// True maps to the negated label, so the flag means that the player is held, not that he is free.
std::string availabilityName(bool held) { return held ? "NON SVINCOLATI" : "SVINCOLATI"; }
} // namespace

ui::AttributedString PlayerListFilterAvailabilityModel::title() const {
    return plainText(localizedString("filter_player_availability") + "  ");
}

ui::AttributedString PlayerListFilterAvailabilityModel::valueText() const {
    if (isAllSelected()) return boldText("COMPLETA", playerListFilterBlue());
    // The emptiness check must come first, since dereferencing begin() of an empty set is
    // undefined. Past the isAllSelected() test the set has one value at most.
    return boldText(selectedAvailabilities.empty() ? "" : availabilityName(*selectedAvailabilities.begin()),
                    playerListFilterBlue());
}

// Compares with 2, the number of values a bool has, and not with availabilities.size(), which is 1
// by default. Using the list size here would make "free only" look like everything.
bool PlayerListFilterAvailabilityModel::isAllSelected() const { return selectedAvailabilities.size() >= 2; }

std::string PlayerListFilterAvailabilityModel::title(std::size_t index) const {
    return index < availabilities.size() ? availabilityName(availabilities[index]) : std::string();
}

bool PlayerListFilterAvailabilityModel::isSelected(std::size_t index) const {
    return !isAllSelected() && index < availabilities.size() && selectedAvailabilities.count(availabilities[index]);
}

void PlayerListFilterAvailabilityModel::selectAll() { selectedAvailabilities = {false, true}; }

// Replaces the selection instead of flipping it, so a second tap on the same chip changes nothing.
// Getting both values back takes selectAll().
void PlayerListFilterAvailabilityModel::toggle(std::size_t index) {
    if (index < availabilities.size()) selectedAvailabilities = {availabilities[index]};
}

std::shared_ptr<PlayerListFilterCellCollectionModel> PlayerListFilterAvailabilityModel::copy() const {
    return std::make_shared<PlayerListFilterAvailabilityModel>(*this);
}

// MARK: sliders

PlayerListFilterPlayerValueModel::PlayerListFilterPlayerValueModel(int minValue, int maxValue) {
    // The values are stored as given, without clamping, so callers have to stay within the limits
    // of 1 and 60.
    currentMinValue = minValue;
    currentMaxValue = maxValue;
}

ui::AttributedString PlayerListFilterPlayerValueModel::title() const {
    return plainText(localizedString("filter_player_value") + "  ");
}

ui::AttributedString PlayerListFilterPlayerValueModel::valueText() const {
    // Past this point both ends are printed even if only one was moved: 5 and 60 read "da 5 a 60".
    if (!isActive()) return boldText("TUTTE", playerListFilterBlue());
    ui::AttributedString out;
    appendBold(out, "da ", playerListFilterGrey(), 14);
    appendBold(out, std::to_string(currentMinValue), playerListFilterBlue(), 14);
    appendBold(out, " a ", playerListFilterGrey(), 14);
    appendBold(out, std::to_string(currentMaxValue), playerListFilterBlue(), 14);
    return out;
}

std::shared_ptr<PlayerListFilterCellRangeModel> PlayerListFilterPlayerValueModel::copy() const {
    return std::make_shared<PlayerListFilterPlayerValueModel>(*this);
}

PlayerListFilterAgeModel::PlayerListFilterAgeModel(int minValue, int maxValue) {
    currentMinValue = minValue;
    currentMaxValue = maxValue;
}

ui::AttributedString PlayerListFilterAgeModel::title() const { return plainText(localizedString("filter_player_age")); }

ui::AttributedString PlayerListFilterAgeModel::valueText() const {
    // The same 31 appears in isActive(), in maximumValue() and in the constructor defaults; they
    // must change together, or the summary and the active state would disagree. A value of 25
    // reads "Under  25".
    if (currentMinValue == 31) return boldText("TUTTI", playerListFilterBlue());
    ui::AttributedString out;
    appendBold(out, "Under  ", playerListFilterGrey(), 14);
    appendBold(out, std::to_string(currentMinValue), playerListFilterBlue(), 14);
    return out;
}

std::shared_ptr<PlayerListFilterCellRangeModel> PlayerListFilterAgeModel::copy() const {
    return std::make_shared<PlayerListFilterAgeModel>(*this);
}

// MARK: rows

PlayerListFilterCellModel::PlayerListFilterCellModel(PlayerListFilterCellType type,
                                                     std::shared_ptr<PlayerListFilterCellCollectionModel> model)
    : type(type), modelType(ModelType::collection), collectionModel(std::move(model)) {}

// modelType should be one of the two slider kinds. With collection, subModel() would look at
// collectionModel, which this constructor leaves empty.
PlayerListFilterCellModel::PlayerListFilterCellModel(PlayerListFilterCellType type,
                                                     std::shared_ptr<PlayerListFilterCellRangeModel> model, ModelType modelType)
    : type(type), modelType(modelType), rangeModel(std::move(model)) {}

// The pointer is not owning and stays valid only while this row keeps its sub-model. It is null if
// the row was built with a null one.
const PlayerListFilterCellSubModel* PlayerListFilterCellModel::subModel() const {
    if (modelType == ModelType::collection) return collectionModel.get();
    return rangeModel.get();
}

std::shared_ptr<PlayerListFilterCellModel> PlayerListFilterCellModel::copy() const {
    // This first step copies the shared pointers, so both rows still refer to the same sub-models.
    // The next two lines replace them through the virtual copy(), which keeps the concrete type;
    // without them, edits in the form would show up in the original.
    auto out = std::make_shared<PlayerListFilterCellModel>(*this);
    if (rangeModel) out->rangeModel = rangeModel->copy();
    if (collectionModel) out->collectionModel = collectionModel->copy();
    // Whether a row is expanded belongs to one visit of the form, so it is not carried over.
    out->isHidden = true;
    return out;
}

} // namespace drovo
