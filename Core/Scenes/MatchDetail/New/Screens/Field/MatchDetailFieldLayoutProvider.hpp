#pragma once
// The pitch tab's compositional layout (also the pitch share picture's):
// each team's starters stand in their formation's lines on a pitch whose
// every size follows the collection's width W, over the pitch picture (the
// sponsor view, pinned behind the players). One team: a 1.45 W pitch; two:
// 2.6 W, home on top, away below with its lines reversed so its goalkeeper
// is lowest. A code that matches no formation draws 4-4-2 of the league's
// role system; a team that cannot be drawn gets one placeholder slot. The
// shared kinds (header, bench with legend, footer, loading) come from the
// base. The layout holds the provider weakly and lays out nothing once it
// has gone.
#include <memory>
#include <optional>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"
#include "Core/Scenes/Shared/MatchDetail/CollectionLayoutProvider.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MatchDetailFieldLayoutFormationState;

class MatchDetailFieldLayoutProviderDelegate {
public:
    virtual ~MatchDetailFieldLayoutProviderDelegate() = default;
    // Asked only for sections the collection holds.
    virtual MatchDetailSharedSectionType sectionType(int section) const = 0;
    // The pitch tab draws the header's gradient; the share picture does not.
    virtual bool showsHeaderBackground() const = 0;
};

class CORE_EXPORT MatchDetailFieldLayoutProvider : public MatchDetailSharedLayoutProvider,
                                                   public CollectionLayoutProvider,
                                                   public std::enable_shared_from_this<MatchDetailFieldLayoutProvider> {
public:
    static constexpr const char* sponsorKind = "MatchDetailFieldSponsorView";

    std::weak_ptr<MatchDetailFieldLayoutProviderDelegate> delegate;

    // A new layout at each call, vertical, with the pitch header's gradient registered.
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    // The section at the index in a collection of width W (none once the provider has gone).
    std::optional<ui::LayoutSection> section(int index, double width) const;

    virtual ui::LayoutSection singleTeamFieldSection(double width, const MatchDetailFieldLayoutFormationState& state) const;
    virtual ui::LayoutSection doubleTeamFieldSection(double width, const MatchDetailFieldLayoutFormationState& home,
                                                     const std::optional<MatchDetailFieldLayoutFormationState>& away) const;

    // One team's group: its formation's lines, or the placeholder slot.
    static ui::LayoutGroup teamGroup(const MatchDetailFieldLayoutFormationState& state, bool isHome, bool isDoubleTeam,
                                     double width);
};

} // namespace drovo
