/*
 * Shapes the cell for a number limit: a title over a box holding a menu button and a whole-number
 * input, with an error line and a description line below the box. One view model, handed to
 * configure, supplies the content. The cell keeps its height constraint so that the row's height
 * can still be changed after it is built.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardMaxNumberCellViewModelPtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardIntInputCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

class CORE_EXPORT MarketsCreateWizardMaxNumberCell
    : public MarketsCreateKindModelCell<MarketsCreateWizardMaxNumberCellViewModelPtr, ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardMaxNumberCell(ui::Rect frame = {0, 0, 390, 160});
    std::string className() const override { return "MarketsCreateWizardMaxNumberCell"; }

    // The subviews are held weakly: lock each one before use and expect null once the view tree
    // has let it go.
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::MenuButton> button;
    std::weak_ptr<MarketsCreateWizardIntInputView> intInputView;
    std::weak_ptr<LabelLarge> buttonLabel;
    std::weak_ptr<ui::StackView> container;
    std::weak_ptr<ui::View> errorLabelContainer;
    std::weak_ptr<LabelLarge> errorLabel;
    std::weak_ptr<ui::View> descriptionLabelContainer;
    std::weak_ptr<LabelLarge> descriptionLabel;

    void configure(const MarketsCreateWizardMaxNumberCellViewModelPtr& model);
    // The layout file's frames drawn at one width follow the row's (a tablet's column is wider).
    void layoutSubviews() override;

    // The height of the error's and the description's lines under the box.
    static constexpr double lineHeight = 24;

private:
    // A shared pointer, unlike the views above, so the constraint stays reachable for as long as
    // the cell lives.
    std::shared_ptr<ui::LayoutConstraint> height_;
    std::weak_ptr<ui::ImageView> chevronView_;
};

} // namespace drovo
