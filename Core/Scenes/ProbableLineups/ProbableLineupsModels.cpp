/*
 * Turns the feed's line-ups and the stored players and clubs into values the cells and headers can
 * show directly. Constructors look names and logos up in the local database by id and fall back to
 * empty or placeholder values when a record is missing. The results are then wrapped in two tagged
 * types, one for sections and one for cells, whose factories set the kind together with its
 * matching view model. Their identity methods read that view model back through the kind, so the
 * two must stay in step.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsModels.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/ProbableLineups/ProbableDoubtsPlayersDetailsCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsPlayerCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsTeamHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsMatchCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayerViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersDetailsSubHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersFooterViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTeamDescriptionCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerDetailChartStyle.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The warned case leaves the switch for the final return, so the function has a result on every
// path while the switch still names each case. The colour functions below follow the same pattern.
std::string title(ProbaleLineupsDetailSection section) {
    switch (section) {
    case ProbaleLineupsDetailSection::banned: return localizedString("probable_lineups.section.banned");
    case ProbaleLineupsDetailSection::unavailable: return localizedString("probable_lineups.section.unavailable");
    case ProbaleLineupsDetailSection::inDoubt: return localizedString("probable_lineups.section.indoubt");
    case ProbaleLineupsDetailSection::warned: break;
    }
    return localizedString("probable_lineups.section.warned");
}

// Only banned and unavailable have a text; for the other two lists the result is an empty string.
std::string playerStateText(ProbaleLineupsDetailSection section) {
    switch (section) {
    case ProbaleLineupsDetailSection::banned: return localizedString("probable_lineups.section.player.banned");
    case ProbaleLineupsDetailSection::unavailable: return localizedString("probable_lineups.section.player.unavailable");
    case ProbaleLineupsDetailSection::inDoubt:
    case ProbaleLineupsDetailSection::warned: break;
    }
    return {};
}

ui::Color backgroundColor(ProbaleLineupsDetailSection section) {
    switch (section) {
    case ProbaleLineupsDetailSection::banned: return assetColor("lightPinkTwo");
    case ProbaleLineupsDetailSection::unavailable: return assetColor("veryLightPinkFive");
    case ProbaleLineupsDetailSection::inDoubt: return assetColor("paleGreySix");
    case ProbaleLineupsDetailSection::warned: break;
    }
    return assetColor("pale");
}

ui::Color foregroundColor(ProbaleLineupsDetailSection section) {
    switch (section) {
    case ProbaleLineupsDetailSection::banned: return assetColor("pinkyRed");
    case ProbaleLineupsDetailSection::unavailable: return assetColor("orangishTwo");
    case ProbaleLineupsDetailSection::inDoubt: return assetColor("azul");
    case ProbaleLineupsDetailSection::warned: break;
    }
    // The one colour built from components rather than looked up as a named asset.
    return ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0);
}

ui::Color subHeaderBackground(ProbaleLineupsDetailSection section, ui::UserInterfaceStyle style) {
    return style == ui::UserInterfaceStyle::dark ? assetColor("iceBlueTwo") : backgroundColor(section);
}

// The bench is tested first and overrides the percentage: a starter at 65 gets "starterHigh", one
// at 64 "starterMedium", and a bench player at 90 still "starterLow".
ui::Color starterColor(std::int64_t percentage, bool isBench) {
    if (isBench) return assetColor("starterLow");
    return assetColor(percentage >= 65 ? "starterHigh" : "starterMedium");
}

ProbableLineupsPlayerViewModel::ProbableLineupsPlayerViewModel(const RLM_Calciatori* player, std::int64_t percentage,
                                                               bool isBench) {
    // Without a stored player the members keep their defaults, and isHidden is not cleared.
    if (!player) return;
    name = player->n();
    playerId = player->id();
    const auto roles = player->roles(false);
    // Only the first role is shown; a player without roles counts as P.
    role = roles.empty() ? PlayerRole::P : roles.front();
    // The parameter hides the member of the same name, hence `this`. A value of 73 becomes the
    // text "73%" and the fraction 0.73.
    this->percentage = std::to_string(percentage) + "%";
    percentageValue = static_cast<float>(percentage) / 100.0f;
    percentageColor = starterColor(percentage, isBench);
    isHidden = false;
}

// A club that is not stored shows as "-" with the id 0. The match date arrives in milliseconds and
// is divided by 1000 as a double, because the date type counts seconds; the text is in the
// device's current time zone. The relay is a handle shared with the screen's view model, not a new
// one.
ProbableLineupsPlayersHeaderViewModel::ProbableLineupsPlayersHeaderViewModel(
    const RLM_Squadre* homeTeam, const std::string& homeFormationCode, const RLM_Squadre* awayTeam,
    const std::string& awayFormationCode, std::int64_t matchDate, rx::PublishRelay<std::int64_t> relay)
    : homeFormation(dashedModule(homeFormationCode)),
      homeTeamName(homeTeam ? homeTeam->s() : "-"),
      homeTeamId(homeTeam ? homeTeam->id_s() : 0),
      awayFormation(dashedModule(awayFormationCode)),
      awayTeamName(awayTeam ? awayTeam->s() : "-"),
      awayTeamId(awayTeam ? awayTeam->id_s() : 0),
      date(dateString(fnd::Date::fromTimeIntervalSince1970(static_cast<double>(matchDate) / 1000.0), "dd/MM - HH:mm",
                      fnd::TimeZone::current())),
      teamRelay(std::move(relay)) {}

rx::Observable<std::vector<ProbableLineupsDoubtsPlayerCellViewModel>> ProbableLineupsDoubtsCellViewModel::players() const {
    // An empty doubt completes without emitting a value.
    if (isEmpty) return rx::Observable<std::vector<ProbableLineupsDoubtsPlayerCellViewModel>>::empty();
    return rx::Observable<std::vector<ProbableLineupsDoubtsPlayerCellViewModel>>::just(playerRows);
}

// Clears isEmpty even for a list without players, so `players` then emits an empty vector instead
// of nothing. The sort works on a copy and leaves the caller's list as it was.
ProbableLineupsDoubtsCellViewModel::ProbableLineupsDoubtsCellViewModel(const std::vector<ProbableLineupsDoubtPlayers>& list,
                                                                       std::string text, bool separatorHidden)
    : comment(std::move(text)), isSeparatorHidden(separatorHidden), isEmpty(false) {
    auto sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.percentage > b.percentage; });
    const auto palette = doubtsPalette();
    auto realm = RealmManager::shared().realm();
    std::vector<ui::ChartDataEntry> entries;
    // Rows and chart slices are filled in the same pass, so row i belongs to slice i. A player who
    // is not stored keeps his place with an empty name; skipping him would shift the colours of
    // those after him.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        std::string name;
        if (realm)
            if (auto player = realm->object<RLM_Calciatori>(sorted[i].id)) name = player->n();
        // The palette starts over when there are more players than colours, so it must hold at
        // least one colour.
        playerRows.push_back({palette[i % palette.size()], name, std::to_string(sorted[i].percentage) + "%"});
        entries.push_back(ui::ChartDataEntry::slice(static_cast<double>(sorted[i].percentage)));
    }
    ui::ChartDataSet set(std::move(entries), "");
    // The same palette as the rows, in the same order, so that the legend matches the slices.
    set.colors = palette;
    set.drawValuesEnabled = false;
    set.selectionShift = 0;
    chartData = ui::ChartData({set});
    // Counts 34 for each row, so three players give 102.
    tableHeight = static_cast<double>(34 * static_cast<std::int64_t>(sorted.size()));
}

// Pairs the home and away player at the same position of a status list. Either side may be missing
// when the two lists differ in length.
ProbableDoubtsPlayersDetailsCellViewModel::ProbableDoubtsPlayersDetailsCellViewModel(
    const std::optional<ProbableLineupsPlayerDetails>& homePlayer, const std::optional<ProbableLineupsPlayerDetails>& awayPlayer,
    ProbaleLineupsDetailSection kind, std::size_t row)
    : section(kind) {
    auto realm = RealmManager::shared().realm();
    // Fills one side through references, so home and away follow the same rules.
    auto side = [&](const std::optional<ProbableLineupsPlayerDetails>& entry, std::string& name, std::string& description,
                    std::int64_t& id, bool& has) {
        if (!entry) {
            // The "no player" text appears in the first row alone; in later rows a missing side
            // stays blank.
            description = row == 0 ? localizedString("probable_lineups.section.no_player") : std::string();
            return;
        }
        // The id and the flag are set before the lookup, so a player who is not stored still
        // counts as present, just without a name.
        id = entry->id;
        has = true;
        if (realm)
            if (auto player = realm->object<RLM_Calciatori>(entry->id)) name = player->n();
        // The feed's description is dropped for banned players.
        description = kind == ProbaleLineupsDetailSection::banned ? std::string() : entry->description;
    };
    side(homePlayer, homePlayerName, homePlayerDescription, homePlayerId, hasHomePlayer);
    side(awayPlayer, awayPlayerName, awayPlayerDescription, awayPlayerId, hasAwayPlayer);
    // With two banned players both descriptions are empty, so the line can be hidden. If one side
    // is missing it stays visible, since in row 0 it carries the "no player" text.
    isDescriptionHidden = kind == ProbaleLineupsDetailSection::banned && hasHomePlayer && hasAwayPlayer;
}

namespace {

// None when the database cannot be opened or the club is not in it. Otherwise the view model gets
// both the normal and the dark image.
std::optional<pictoran::DownloadableImageViewModel> logoOf(std::int64_t teamId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto club = realm->object<RLM_Squadre>(teamId);
    if (!club) return std::nullopt;
    return pictoran::DownloadableImageViewModel(club->img(), club->darkImg());
}

} // namespace

ProbableLineupsMatchCellViewModel::ProbableLineupsMatchCellViewModel(const ProbableLineups& model, bool selected)
    : matchId(model.id),
      homeTeamLogoViewModel(logoOf(model.homeTeam.id)),
      awayTeamLogoViewModel(logoOf(model.awayTeam.id)),
      isSelected(selected) {}

// The case list ties this kind to the header alone, so the footer is added afterwards. It must not
// be left out, because the section's identity is read from it.
ProbableLineupsSectionModel ProbableLineupsSectionModel::players(ProbableLineupsPlayersHeaderViewModel header,
                                                                 ProbableLineupsPlayersFooterViewModel footer) {
    auto s = with<Kind::players, &ProbableLineupsSectionModel::headerViewModel>(std::move(header));
    s.footerViewModel = std::move(footer);
    return s;
}

// Home and away doubts store their header in the same member; the kind alone tells them apart.
ProbableLineupsSectionModel ProbableLineupsSectionModel::homeDoubts(ProbableLineupsDoubtsTeamHeaderViewModel viewModel) {
    return with<Kind::homeDoubts, &ProbableLineupsSectionModel::doubtsViewModel>(std::move(viewModel));
}

ProbableLineupsSectionModel ProbableLineupsSectionModel::awayDoubts(ProbableLineupsDoubtsTeamHeaderViewModel viewModel) {
    return with<Kind::awayDoubts, &ProbableLineupsSectionModel::doubtsViewModel>(std::move(viewModel));
}

ProbableLineupsSectionModel ProbableLineupsSectionModel::teams() { return of(Kind::teams); }

// Builds the section's sub-header along with its kind, so a status section has its title, and with
// it its identity, from the start.
ProbableLineupsSectionModel::ProbableLineupsSectionModel(ProbaleLineupsDetailSection d) {
    switch (d) {
    case ProbaleLineupsDetailSection::banned: kind = Kind::banned; break;
    case ProbaleLineupsDetailSection::unavailable: kind = Kind::unavailable; break;
    case ProbaleLineupsDetailSection::inDoubt: kind = Kind::inDoubt; break;
    case ProbaleLineupsDetailSection::warned: kind = Kind::warned; break;
    }
    // The light and dark backgrounds are worked out once here and stored as one two-part colour,
    // so the header need not be rebuilt when the appearance changes.
    ProbableLineupsPlayersDetailsSubHeaderViewModel header;
    header.title = title(d);
    header.titleColor = foregroundColor(d);
    // A colour of each appearance: the section's own in light, "iceBlueTwo" in dark.
    header.backgroundColor = ui::Color(subHeaderBackground(d, ui::UserInterfaceStyle::light).light(),
                                       subHeaderBackground(d, ui::UserInterfaceStyle::dark).light());
    header.isTopSeparatorHidden = d == ProbaleLineupsDetailSection::banned;
    header.section = d;
    subHeaderViewModel = std::move(header);
}

// Builds the text that equality compares. For the line-ups it is the footer's date text, for
// doubts the address of the club's logo, and for status lists the localised title, so it follows
// the shown content and not only the kind. A missing view model or logo gives an empty string.
std::string ProbableLineupsSectionModel::identity() const {
    switch (kind) {
    case Kind::players: return footerViewModel ? footerViewModel->dateDescription : std::string();
    case Kind::homeDoubts:
    case Kind::awayDoubts:
        if (doubtsViewModel && doubtsViewModel->teamLogoViewModel && doubtsViewModel->teamLogoViewModel->defaultImageURL)
            return doubtsViewModel->teamLogoViewModel->defaultImageURL->absoluteString();
        return {};
    case Kind::banned:
    case Kind::unavailable:
    case Kind::inDoubt:
    case Kind::warned: return subHeaderViewModel ? subHeaderViewModel->title : std::string();
    case Kind::matches: return "matches";
    case Kind::teams: break;
    }
    return "teams";
}

ProbableLineupsCellType ProbableLineupsCellType::match(ProbableLineupsMatchCellViewModel viewModel) {
    return with<Kind::match, &ProbableLineupsCellType::matchViewModel>(std::move(viewModel));
}

ProbableLineupsCellType ProbableLineupsCellType::players(ProbableLineupsPlayersCellViewModel viewModel) {
    return with<Kind::players, &ProbableLineupsCellType::playersViewModel>(std::move(viewModel));
}

ProbableLineupsCellType ProbableLineupsCellType::teamDescription(ProbableLineupsTeamDescriptionCellViewModel viewModel) {
    return with<Kind::teamDescription, &ProbableLineupsCellType::teamDescriptionViewModel>(std::move(viewModel));
}

ProbableLineupsCellType ProbableLineupsCellType::doubt(ProbableLineupsDoubtsCellViewModel viewModel) {
    return with<Kind::doubt, &ProbableLineupsCellType::doubtViewModel>(std::move(viewModel));
}

ProbableLineupsCellType ProbableLineupsCellType::playersDetails(ProbableDoubtsPlayersDetailsCellViewModel viewModel) {
    return with<Kind::playersDetails, &ProbableLineupsCellType::playersDetailsViewModel>(std::move(viewModel));
}

// Reads the view model of the current kind without checking that it is there. Cells must therefore
// come from the factories above; a default-constructed cell has the kind `match` but no view
// model.
std::string ProbableLineupsCellType::identity() const {
    switch (kind) {
    case Kind::match: return std::to_string(matchViewModel->matchId);
    case Kind::players: return playersViewModel->homePlayerViewModel.name;
    case Kind::teamDescription: return teamDescriptionViewModel->teamName;
    case Kind::doubt: return doubtViewModel->comment;
    case Kind::playersDetails: break;
    }
    // Joins both names, so a row with one side missing is identified by the other player.
    return playersDetailsViewModel->homePlayerName + playersDetailsViewModel->awayPlayerName;
}

bool ProbableLineupsCellType::operator==(const ProbableLineupsCellType& other) const {
    // The kinds are tested first, which keeps the view models of other cells from being read.
    // Selection is not compared: match 7 selected equals match 7 unselected. A cell of another
    // kind differs even from its own copy.
    return kind == Kind::match && other.kind == Kind::match && matchViewModel->matchId == other.matchViewModel->matchId;
}

} // namespace drovo
