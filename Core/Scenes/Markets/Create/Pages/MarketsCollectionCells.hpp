#pragma once
// The markets lists' placeholder cells, each from the layout file of its
// class name: the empty state (picture and text), the error line and the
// spinning loading cell; and the empty state's model, with the placeholder
// of a markets list kind.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCollectionEmptyCellViewModel {
    std::string text;
    std::string imageName;
    // "markets_list.type_empty" with the kind's localised name, "markets_placeholder_cart".
    static MarketsCollectionEmptyCellViewModel placeholder(MarketsListType type);
    // "markets_list.empty_description", "markets_placeholder_cart"; built on first use.
    static const MarketsCollectionEmptyCellViewModel& noMarkets();
    bool operator==(const MarketsCollectionEmptyCellViewModel&) const = default;
};

class CORE_EXPORT MarketsCollectionEmptyCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MarketsCollectionEmptyCell";
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::ImageView> imageView;
    std::weak_ptr<ui::Label> label;
    void configure(const MarketsCollectionEmptyCellViewModel& model);
};

class CORE_EXPORT MarketsCollectionErrorCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MarketsCollectionErrorCell";
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> errorLabel;
};

class CORE_EXPORT MarketsCollectionLoadingCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MarketsCollectionLoadingCell";
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::ActivityIndicatorView> activityIndicator;
    // A reused cell stops spinning until the list configures it again.
    void prepareForReuse() override;
};

// The three layouts.
CORE_EXPORT void registerMarketsCollectionCellLayouts();

} // namespace drovo
