#pragma once
// One row of the markets list: a market (its cell model), an error, the
// empty state, or the loading row; and the market's cell with its model,
// made from a list item, whether the list shows the current markets and the
// administrator's menu entries for it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCollectionCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class StackView;
class View;
} // namespace ui

namespace drovo {

struct MarketsListItem;
class LabelLarge;
class LabelMedium;

struct CORE_EXPORT MarketsListCellViewModel {
    std::string title;
    // The kind's description: first character upper case, the rest lower case.
    std::string type;
    std::string startDate;
    std::string endDate;
    ui::Color color;
    std::vector<ui::MenuAction> actions;
    bool showPauseBorder = false;
    std::string pauseTitle;
    std::string typeImage;
    bool moreButtonIsHidden = true;
    MarketsType marketType = MarketsType::standard;
    std::string id;
    std::string division;

    // Dates "dd/MM - HH:mm" on a tablet, "dd/MM/yyyy - HH:mm" otherwise, in
    // the device's zone; the administrator rights read now.
    MarketsListCellViewModel(const MarketsListItem& item, bool isCurrentList, std::vector<ui::MenuAction> actions,
                             ui::UserInterfaceIdiom idiom = currentIdiom());
    // The key window's idiom (a phone without one).
    static ui::UserInterfaceIdiom currentIdiom();
    // "ASTA smart" → "Asta smart" (by character, UTF-8 aware).
    static std::string capitalizedFirst(const std::string& text);
};

struct MarketsListCellType {
    enum class Kind { item, error, empty, loading };
    Kind kind = Kind::loading;
    std::optional<MarketsListCellViewModel> item;
    std::optional<fnd::Error> error;
    std::optional<MarketsCollectionEmptyCellViewModel> empty;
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
    virtual void configure(const MarketsListCellViewModel& model);

    static void registerLayout();
};

} // namespace drovo
