/*
 * Joins the collection cell base with the shared `MarketsPlayInfoRow`, so the class itself
 * declares only a constructor and the one name that both `typeName` and `className()` give.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayInfoHubCell : public ui::CollectionViewCell, public MarketsPlayInfoRow {
public:
    static constexpr const char* typeName = "MarketsPlayInfoHubCell";
    MarketsPlayInfoHubCell();
    std::string className() const override { return typeName; }
};

} // namespace drovo
