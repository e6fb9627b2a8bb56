#pragma once
// The pitch section's model: how to draw each team (a formation of one game
// mode by its stored, undashed code, or the placeholder block) and the
// picture under the players with its sponsor. Read by the pitch layout and
// the share picture.
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct SectionSponsorItem;

struct MatchDetailFieldLayoutFormationState {
    enum class Kind { velandraAvailable, classicAvailable, unavailable };
    Kind kind = Kind::unavailable;
    // The formation as the line-up stores it ("343").
    std::string formation{};
    bool operator==(const MatchDetailFieldLayoutFormationState&) const = default;

    static MatchDetailFieldLayoutFormationState velandraAvailable(std::string code) { return {Kind::velandraAvailable, std::move(code)}; }
    static MatchDetailFieldLayoutFormationState classicAvailable(std::string code) { return {Kind::classicAvailable, std::move(code)}; }
    static MatchDetailFieldLayoutFormationState unavailable() { return {}; }
};

struct CORE_EXPORT MatchDetailFieldSponsorViewModel {
    static constexpr const char* singleTeamImage = "match_detail_single_team_field";
    static constexpr const char* doubleTeamImage = "match_detail_double_team_field";
    static constexpr double singleTeamButtonProportion = 3.0 / 29.0;
    static constexpr double doubleTeamButtonProportion = 3.0 / 52.0;

    std::string defaultImageName{};
    // Present with an item (its URLs empty when it has no light picture for this device).
    std::optional<pictoran::DownloadableImageViewModel> fieldImageViewModel{};
    std::optional<std::string> viewTag{};
    double buttonProportion = 0;
    std::optional<fnd::URL> linkURL{};
    std::optional<std::string> tapTag{};

    MatchDetailFieldSponsorViewModel(const std::optional<SectionSponsorItem>& sponsorItem, std::string defaultImageName,
                                     double buttonProportion);
};

struct MatchDetailFieldSectionModel {
    MatchDetailFieldSponsorViewModel fieldSponsorViewModel;
    MatchDetailFieldLayoutFormationState homeLayoutState{};
    // None on a one-team pitch.
    std::optional<MatchDetailFieldLayoutFormationState> awayLayoutState{};
};

} // namespace drovo
