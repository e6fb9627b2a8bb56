#pragma once
// The layouts of the hub's three shared sections: the sponsor header (220
// points), the state cell (estimated 128, risen 20 points into the header)
// and the information cell (estimated 200); each one full-width item.
#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayHubLayoutProvider {
public:
    ui::LayoutSection headerSection() const;
    ui::LayoutSection hubStateSection() const;
    ui::LayoutSection infoSection() const;
};

} // namespace drovo
