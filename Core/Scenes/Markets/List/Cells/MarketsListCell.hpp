#pragma once
// One row of the markets list: a market (its cell model), an error, the
// empty state, or the loading row; and the market's cell with its model,
// made from a list item, whether the list shows the current markets and the
// administrator's menu entries for it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCollectionCells.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

struct MarketsListCellType : TaggedCases<MarketsListCellType> {
    enum class Kind { item, error, empty, loading };
    Kind kind = Kind::loading;
    std::optional<MarketsListCellViewModel> item;
    std::optional<fnd::Error> error;
    std::optional<MarketsCollectionEmptyCellViewModel> empty;

    // Which member each kind's value goes in.
    using Cases =
        TaggedCaseList<TaggedCase<Kind::item, &MarketsListCellType::item>, TaggedCase<Kind::empty, &MarketsListCellType::empty>,
                       TaggedCase<Kind::error, &MarketsListCellType::error>>;
};

class CORE_EXPORT MarketsListCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MarketsListCell";
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> titleLabel, typeLabel, startDateLabel, endDateLabel;
    std::weak_ptr<ui::View> colorView;
    std::weak_ptr<ui::MenuButton> moreButton;
    std::weak_ptr<ui::StackView> pauseLabelContainer;
    std::weak_ptr<LabelMedium> pauseLabel;
    std::weak_ptr<ui::ImageView> marketIconImage;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<LabelLarge> endTitleLabel, startTitleLabel;
    std::weak_ptr<ui::StackView> infoStackView, dateStackView;

    // The more button opens its menu on a tap.
    void awakeFromNib() override;
    void didMoveToWindow() override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    virtual void configure(const MarketsListCellViewModel& model);

    static void registerLayout();

private:
    void updateCardSides();
    // The card's leading and trailing constraints inside the row.
    std::vector<std::shared_ptr<ui::LayoutConstraint>> cardSides_;
    // The more button's trailing edge inside the card.
    std::shared_ptr<ui::LayoutConstraint> moreTrailing_;
};

} // namespace drovo
