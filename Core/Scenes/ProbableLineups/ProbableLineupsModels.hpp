#pragma once
// The values of the probable line-ups screen: the four status lists and their
// presentation, the view models of every cell, header and footer, the search
// result and its state, and the section and item kinds of the two lists.
// Plain values; the relays in them are shared handles of the screen's view model.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/PlayerRole.hpp"
#include "Core/Network/Services/ProbableLineups.hpp"
#include "Core/Scenes/Shared/Players/ProbaleLineupsDetailSection.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/ChartData.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class RLM_Calciatori;
class RLM_Squadre;

// The localised title, the player text of the search, and the two colours.
CORE_EXPORT std::string title(ProbaleLineupsDetailSection section);
CORE_EXPORT std::string playerStateText(ProbaleLineupsDetailSection section);
CORE_EXPORT ui::Color backgroundColor(ProbaleLineupsDetailSection section);
CORE_EXPORT ui::Color foregroundColor(ProbaleLineupsDetailSection section);
// A sub-header's background for the interface style: "iceBlueTwo" in dark, the section's own otherwise.
CORE_EXPORT ui::Color subHeaderBackground(ProbaleLineupsDetailSection section, ui::UserInterfaceStyle style);

// The percentage's colour: "starterLow" on the bench, else "starterHigh" from 65 % and "starterMedium" below.
CORE_EXPORT ui::Color starterColor(std::int64_t percentage, bool isBench);

struct CORE_EXPORT ProbableLineupsPlayerViewModel {
    std::string name;
    std::int64_t playerId = 0;
    PlayerRole role = PlayerRole::P;
    std::string percentage;
    float percentageValue = 0;
    ui::Color percentageColor = ui::Color::clear();
    bool isHidden = true;

    ProbableLineupsPlayerViewModel() = default;
    // Without a player: the empty, hidden side.
    ProbableLineupsPlayerViewModel(const RLM_Calciatori* player, std::int64_t percentage, bool isBench);
};

struct ProbableLineupsPlayersCellViewModel {
    ProbableLineupsPlayerViewModel homePlayerViewModel;
    ProbableLineupsPlayerViewModel awayPlayerViewModel;
    bool isBenchSection = false;
    rx::PublishRelay<std::int64_t> selectedPlayerId;
};

struct CORE_EXPORT ProbableLineupsPlayersHeaderViewModel {
    std::string homeFormation, homeTeamName;
    std::int64_t homeTeamId = 0;
    std::string awayFormation, awayTeamName;
    std::int64_t awayTeamId = 0;
    std::string date;
    rx::PublishRelay<std::int64_t> teamRelay;

    ProbableLineupsPlayersHeaderViewModel(const RLM_Squadre* homeTeam, const std::string& homeFormation,
                                          const RLM_Squadre* awayTeam, const std::string& awayFormation,
                                          std::int64_t matchDate, rx::PublishRelay<std::int64_t> teamRelay);
};

struct ProbableLineupsPlayersFooterViewModel {
    std::string dateDescription;
    bool isButtonEnabled = false;
    std::optional<rx::PublishRelay<rx::Void>> buttonRelay;
};

struct ProbableLineupsTeamDescriptionCellViewModel {
    std::string teamName;
    std::optional<ui::AttributedString> attributedDescription;
};

struct ProbableLineupsDoubtsTeamHeaderViewModel {
    bool isHeaderHidden = false;
    std::optional<pictoran::DownloadableImageViewModel> teamLogoViewModel;
};

struct ProbableLineupsPlayersDetailsSubHeaderViewModel {
    std::string title;
    std::optional<ui::Color> titleColor;
    std::optional<ui::Color> backgroundColor; // the light-style value; dark style shows "iceBlueTwo"
    bool isTopSeparatorHidden = false;
    ProbaleLineupsDetailSection section = ProbaleLineupsDetailSection::banned;
};

struct ProbableLineupsDoubtsPlayerCellViewModel {
    ui::Color indicatorColor;
    std::string playerName;
    std::string percentage;
    bool operator==(const ProbableLineupsDoubtsPlayerCellViewModel&) const = default;
};

struct CORE_EXPORT ProbableLineupsDoubtsCellViewModel {
    // The legend rows, emitted once.
    rx::Observable<std::vector<ProbableLineupsDoubtsPlayerCellViewModel>> players() const;
    // The rows `players` emits.
    std::vector<ProbableLineupsDoubtsPlayerCellViewModel> playerRows;
    double tableHeight = 0;
    ui::ChartData chartData;
    std::string comment;
    bool isSeparatorHidden = true;
    bool isEmpty = true;

    // The empty doubt of a club without duels.
    ProbableLineupsDoubtsCellViewModel() = default;
    // Players by percentage, highest first (stable), coloured from the doubts palette.
    ProbableLineupsDoubtsCellViewModel(const std::vector<ProbableLineupsDoubtPlayers>& players, std::string comment,
                                       bool isSeparatorHidden);
};

struct CORE_EXPORT ProbableDoubtsPlayersDetailsCellViewModel {
    std::string homePlayerName, homePlayerDescription;
    std::int64_t homePlayerId = 0;
    bool hasHomePlayer = false;
    std::string awayPlayerName, awayPlayerDescription;
    std::int64_t awayPlayerId = 0;
    bool hasAwayPlayer = false;
    bool isDescriptionHidden = false;
    ProbaleLineupsDetailSection section = ProbaleLineupsDetailSection::banned;

    ProbableDoubtsPlayersDetailsCellViewModel(const std::optional<ProbableLineupsPlayerDetails>& homePlayer,
                                              const std::optional<ProbableLineupsPlayerDetails>& awayPlayer,
                                              ProbaleLineupsDetailSection section, std::size_t row);
};

struct CORE_EXPORT ProbableLineupsMatchCellViewModel {
    std::int64_t matchId = 0;
    std::optional<pictoran::DownloadableImageViewModel> homeTeamLogoViewModel;
    std::optional<pictoran::DownloadableImageViewModel> awayTeamLogoViewModel;
    bool isSelected = false;

    ProbableLineupsMatchCellViewModel(const ProbableLineups& model, bool isSelected);
};

struct ProbableLineupSearchState {
    enum class Kind { starter, fromBench, unavailable };
    Kind kind = Kind::starter;
    float percentage = 0;
    ProbaleLineupsDetailSection state = ProbaleLineupsDetailSection::banned;
    static ProbableLineupSearchState starter(float percentage) { return {Kind::starter, percentage, {}}; }
    static ProbableLineupSearchState fromBench(float percentage) { return {Kind::fromBench, percentage, {}}; }
    static ProbableLineupSearchState unavailable(ProbaleLineupsDetailSection state) { return {Kind::unavailable, 0, state}; }
    bool isUnavailable() const { return kind == Kind::unavailable; }
    bool operator==(const ProbableLineupSearchState&) const = default;
};

struct ProbableLineupsSearchCellViewModel {
    std::int64_t playerId = 0;
    std::string playerName;
    PlayerRole playerRole = PlayerRole::P;
    ProbableLineupSearchState state;
    std::int64_t matchId = 0;
    ui::Color percentageColor = ui::Color::clear();
    std::string percentageText;
    bool benchIndicatorHidden = true;
    bool operator==(const ProbableLineupsSearchCellViewModel&) const = default;
};

// What a section is, carrying its header and footer view models.
struct CORE_EXPORT ProbableLineupsSectionModel {
    enum class Kind { players, homeDoubts, awayDoubts, banned, unavailable, inDoubt, warned, matches, teams };
    Kind kind = Kind::matches;
    std::optional<ProbableLineupsPlayersHeaderViewModel> headerViewModel;
    std::optional<ProbableLineupsPlayersFooterViewModel> footerViewModel;
    std::optional<ProbableLineupsDoubtsTeamHeaderViewModel> doubtsViewModel;
    std::optional<ProbableLineupsPlayersDetailsSubHeaderViewModel> subHeaderViewModel;

    static ProbableLineupsSectionModel players(ProbableLineupsPlayersHeaderViewModel header,
                                               ProbableLineupsPlayersFooterViewModel footer);
    static ProbableLineupsSectionModel homeDoubts(ProbableLineupsDoubtsTeamHeaderViewModel viewModel);
    static ProbableLineupsSectionModel awayDoubts(ProbableLineupsDoubtsTeamHeaderViewModel viewModel);
    static ProbableLineupsSectionModel matches() { return {}; }
    static ProbableLineupsSectionModel teams();
    // The section of one status list, without items.
    explicit ProbableLineupsSectionModel(ProbaleLineupsDetailSection detailSection);
    ProbableLineupsSectionModel() = default;

    std::string identity() const;
    // Equal identities, whatever the kinds.
    bool operator==(const ProbableLineupsSectionModel& other) const { return identity() == other.identity(); }
};

// Which cell to show, carrying its view model.
struct CORE_EXPORT ProbableLineupsCellType {
    enum class Kind { match, players, teamDescription, doubt, playersDetails };
    Kind kind = Kind::match;
    std::optional<ProbableLineupsMatchCellViewModel> matchViewModel;
    std::optional<ProbableLineupsPlayersCellViewModel> playersViewModel;
    std::optional<ProbableLineupsTeamDescriptionCellViewModel> teamDescriptionViewModel;
    std::optional<ProbableLineupsDoubtsCellViewModel> doubtViewModel;
    std::optional<ProbableDoubtsPlayersDetailsCellViewModel> playersDetailsViewModel;

    static ProbableLineupsCellType match(ProbableLineupsMatchCellViewModel viewModel);
    static ProbableLineupsCellType players(ProbableLineupsPlayersCellViewModel viewModel);
    static ProbableLineupsCellType teamDescription(ProbableLineupsTeamDescriptionCellViewModel viewModel);
    static ProbableLineupsCellType doubt(ProbableLineupsDoubtsCellViewModel viewModel);
    static ProbableLineupsCellType playersDetails(ProbableDoubtsPlayersDetailsCellViewModel viewModel);

    std::string identity() const;
    // Only two match items with the same match are equal.
    bool operator==(const ProbableLineupsCellType& other) const;
};

using ProbableLineupsSection = ui::SectionModel<ProbableLineupsSectionModel, ProbableLineupsCellType>;

} // namespace drovo
