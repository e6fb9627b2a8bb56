#pragma once
// Rows the market lists share, built in code (identifiers "<Class>.<outlet>")
// and dequeued under their class names: a free agent's purchase row (badge,
// name, club, games, average fantasy mark, the quotation the list sorts by,
// the sealed-bid envelope and the under-age badge), a framed line of text
// shown instead of rows, and the plain section header, whose text the list sets.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayGenericPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTableInfoCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;

// A mark as a row writes it: "%.0f" when whole, else the shortest text that reads back the same.
CORE_EXPORT std::string marketsPlayMarkText(double mark);

class CORE_EXPORT MarketsPlayGenericPurchaseCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayGenericPurchaseCell";
    MarketsPlayGenericPurchaseCell();
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayGenericPurchaseCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> nameLabel;
    std::shared_ptr<LabelMedium> teamLabel;
    std::shared_ptr<ui::ImageView> envelopeIcon;
    std::shared_ptr<LabelLarge> firstStatisticsLabel;
    std::shared_ptr<LabelLarge> secondStatisticsLabel;
    std::shared_ptr<LabelLarge> thirdStatisticsLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayTableInfoCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTableInfoCell";
    MarketsPlayTableInfoCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayTableInfoCellViewModel& model);

    std::shared_ptr<ui::View> labelContainer;
    std::shared_ptr<ui::Label> label;
};

class CORE_EXPORT MarketsPlayGenericTableViewHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlayGenericTableViewHeader";
    MarketsPlayGenericTableViewHeader();
    std::string className() const override { return typeName; }

    std::shared_ptr<LabelMedium> label;
};

} // namespace drovo
