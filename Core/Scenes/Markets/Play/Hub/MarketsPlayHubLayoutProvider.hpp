#pragma once
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// The layouts of the hub's three shared sections: the sponsor header (220
// points), the state cell (estimated 128, risen 20 points into the header)
// and the information cell (estimated 200); each one full-width item.
class CORE_EXPORT MarketsPlayHubLayoutProvider {
public:
    // A section of full-width items of that height, one above the other.
    static ui::LayoutSection fullWidthSection(ui::LayoutDimension height);
    ui::LayoutSection headerSection() const;
    ui::LayoutSection hubStateSection() const;
    ui::LayoutSection infoSection() const;
};

} // namespace drovo
