#pragma once
// The values of the probable line-ups screen: the four status lists and their
// presentation, the view models of every cell, header and footer, the search
// result and its state, and the section and item kinds of the two lists.
// Plain values; the relays in them are shared handles of the screen's view model.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Core/Scenes/ProbableLineups/ProbableDoubtsPlayersDetailsCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsDoubtsTeamHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsMatchCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersDetailsSubHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersFooterViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayersHeaderViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTeamDescriptionCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/ProbaleLineupsDetailSection.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// The localised title, the player text of the search, and the two colours.
CORE_EXPORT std::string title(ProbaleLineupsDetailSection section);
CORE_EXPORT std::string playerStateText(ProbaleLineupsDetailSection section);
CORE_EXPORT ui::Color backgroundColor(ProbaleLineupsDetailSection section);
CORE_EXPORT ui::Color foregroundColor(ProbaleLineupsDetailSection section);
// A sub-header's background for the interface style: "iceBlueTwo" in dark, the section's own otherwise.
CORE_EXPORT ui::Color subHeaderBackground(ProbaleLineupsDetailSection section, ui::UserInterfaceStyle style);

// The percentage's colour: "starterLow" on the bench, else "starterHigh" from 65 % and "starterMedium" below.
CORE_EXPORT ui::Color starterColor(std::int64_t percentage, bool isBench);

// What a section is, carrying its header and footer view models.
struct CORE_EXPORT ProbableLineupsSectionModel : TaggedCases<ProbableLineupsSectionModel> {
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
    static ProbableLineupsSectionModel matches() { return of(Kind::matches); }
    static ProbableLineupsSectionModel teams();
    // The section of one status list, without items.
    explicit ProbableLineupsSectionModel(ProbaleLineupsDetailSection detailSection);
    ProbableLineupsSectionModel() = default;

    std::string identity() const;
    // Equal identities, whatever the kinds.
    bool operator==(const ProbableLineupsSectionModel& other) const { return identity() == other.identity(); }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::players, &ProbableLineupsSectionModel::headerViewModel>,
                                 TaggedCase<Kind::homeDoubts, &ProbableLineupsSectionModel::doubtsViewModel>,
                                 TaggedCase<Kind::awayDoubts, &ProbableLineupsSectionModel::doubtsViewModel>>;
};

// Which cell to show, carrying its view model.
struct CORE_EXPORT ProbableLineupsCellType : TaggedCases<ProbableLineupsCellType> {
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

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::match, &ProbableLineupsCellType::matchViewModel>,
                                 TaggedCase<Kind::players, &ProbableLineupsCellType::playersViewModel>,
                                 TaggedCase<Kind::teamDescription, &ProbableLineupsCellType::teamDescriptionViewModel>,
                                 TaggedCase<Kind::doubt, &ProbableLineupsCellType::doubtViewModel>,
                                 TaggedCase<Kind::playersDetails, &ProbableLineupsCellType::playersDetailsViewModel>>;
};

using ProbableLineupsSection = ui::SectionModel<ProbableLineupsSectionModel, ProbableLineupsCellType>;

} // namespace drovo
