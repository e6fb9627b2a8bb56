#pragma once
// The list tab's compositional layout (also the list share picture's): the
// starters as one row per group under the sponsor band (22 points over the
// section's top, the rows 36 below it), or 4 points up under the header when
// the sponsor is not asked for; a line-up that cannot be shown as one
// message row half as high as the collection, always under the sponsor. The
// shared kinds (header with the list's gradient, bench with or without the
// legend, footer, loading) come from the base. The layout holds the provider
// weakly and lays out nothing once it has gone.
#include <memory>
#include <optional>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"
#include "Core/Scenes/Shared/MatchDetail/CollectionLayoutProvider.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MatchDetailListLayoutProviderDelegate {
public:
    virtual ~MatchDetailListLayoutProviderDelegate() = default;
    // Asked only for sections the collection holds.
    virtual MatchDetailSharedSectionType sectionType(int section) const = 0;
    // The tab answers true to all three; the share picture false.
    virtual bool showsHeaderBackground() const = 0;
    virtual bool showsBenchLegend() const = 0;
    virtual bool showsStartersSponsor() const = 0;
};

class CORE_EXPORT MatchDetailListLayoutProvider : public MatchDetailSharedLayoutProvider,
                                                  public CollectionLayoutProvider,
                                                  public std::enable_shared_from_this<MatchDetailListLayoutProvider> {
public:
    static constexpr const char* sponsorKind = "MatchDetailListSponsorView";

    std::weak_ptr<MatchDetailListLayoutProviderDelegate> delegate;

    // A new layout at each call, vertical, with the list header's gradient registered.
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    // The section at the index (none once the provider has gone).
    std::optional<ui::LayoutSection> section(int index) const;

    virtual ui::LayoutSection availableStartersSection() const;
    static ui::LayoutSection unavailableStartersSection();
};

} // namespace drovo
