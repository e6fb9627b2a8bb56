#pragma once
// The section layouts both match-detail tabs (and their share pictures)
// use: the header with or without its background decoration, the loading
// card that fills the collection's height, the bench under its header view
// with or without the legend below, and the results footer. Each is one
// vertical group of one full-width item. The pitch and list providers derive
// from it and pick these for their shared section kinds.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailSharedLayoutProvider {
public:
    // The legend's element kind under the bench (its view comes with the legend).
    static constexpr const char* legendKind = "MatchDetailLegendSupplementaryView";

    virtual ~MatchDetailSharedLayoutProvider() = default;

    // With the background: the list's gradient at z-index 0 or the pitch's at
    // -12. Without it, the first visible item goes to z-index -2 so the cells
    // below overlap it.
    static ui::LayoutSection headerSectionLayout(bool isList, bool hasBackground);
    // Full width and height, 16 points over the section's top.
    static ui::LayoutSection loadingSectionLayout();
    // Rows of an estimated 60 under the bench header (estimated 10), the
    // legend (estimated 96) after them when asked.
    static ui::LayoutSection benchSectionLayout(bool showsLegend);
    static ui::LayoutSection footerSectionLayout();
};

} // namespace drovo
