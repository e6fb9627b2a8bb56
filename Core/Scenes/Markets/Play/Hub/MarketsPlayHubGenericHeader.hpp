#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// Element kind and reuse identifier "MarketsPlayHubGenericHeader"; the kind
// that shows it sets the label's text.
class CORE_EXPORT MarketsPlayHubGenericHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MarketsPlayHubGenericHeader";
    MarketsPlayHubGenericHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<LabelMedium> label;
};

} // namespace drovo
