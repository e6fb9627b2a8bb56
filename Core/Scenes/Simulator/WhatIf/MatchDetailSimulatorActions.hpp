#pragma once
// What the user does on the what-if screens. `MatchDetailSimulatorActions`:
// the results screen's header (sponsor tap, back, edit). The edit screen's
// `MatchDetailSimulatorEditActions`: a player tapped, a player written back by
// the set-vote popup, a toast and a new result from the simulation, the
// calculate tap and the rebuild that follows an update.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Projections/ProjectionsInfoPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct ProjectionsInfoResult;

struct MatchDetailSimulatorActions {
    enum class Kind { tapOnSponsor, goBack, editPlayers };
    Kind kind = Kind::goBack;
    // `tapOnSponsor` only.
    SectionSponsorItemTap tap{};

    static MatchDetailSimulatorActions tapOnSponsor(SectionSponsorItemTap tap) { return {Kind::tapOnSponsor, std::move(tap)}; }
    static MatchDetailSimulatorActions goBack() { return {Kind::goBack, {}}; }
    static MatchDetailSimulatorActions editPlayers() { return {Kind::editPlayers, {}}; }

    bool operator==(const MatchDetailSimulatorActions&) const = default;
};

struct CORE_EXPORT MatchDetailSimulatorEditActions {
    enum class Kind { editPlayer, updatePlayer, showToast, showResults, simulate, refreshData };
    Kind kind = Kind::refreshData;
    // `editPlayer`.
    std::int64_t playerId = 0;
    // `updatePlayer`.
    ProjectionsInfoPlayer player{};
    // `showToast`.
    ToastView::ToastType toastType = ToastView::ToastType::error;
    std::string text;
    // `showResults`; never null there.
    std::shared_ptr<const ProjectionsInfoResult> result;

    static MatchDetailSimulatorEditActions editPlayer(std::int64_t id);
    static MatchDetailSimulatorEditActions updatePlayer(ProjectionsInfoPlayer player);
    static MatchDetailSimulatorEditActions showToast(ToastView::ToastType type, std::string text);
    static MatchDetailSimulatorEditActions showResults(ProjectionsInfoResult result);
    static MatchDetailSimulatorEditActions simulate();
    static MatchDetailSimulatorEditActions refreshData();

    // Same case and same values of that case (results field by field).
    bool operator==(const MatchDetailSimulatorEditActions& other) const;
};

} // namespace drovo
