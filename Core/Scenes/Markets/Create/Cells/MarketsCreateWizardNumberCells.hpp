#pragma once
// Whole-number options: the integer input (a title and a digits-only field
// that never shows a number outside its range, sending `setInt` when editing
// ends), its cell, and the maximum-number cell of a limit that is free or
// fixed (trades, hidden releases), with their view models.
#include "Core/Scenes/Shared/Markets/MarketsOwnEdges.hpp"
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellViewModels.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class MenuButton;
class LayoutConstraint;
class StackView;
class TextField;
} // namespace ui

namespace drovo {

class LabelLarge;
class MarketsCreateWizardCellContainer;
class MarketsCreateWizardCellDelegate;
class TitleMedium;

class CORE_EXPORT MarketsCreateWizardIntInputView : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    explicit MarketsCreateWizardIntInputView(ui::Rect frame = {});
    ~MarketsCreateWizardIntInputView() override;
    std::string className() const override { return "MarketsCreateWizardIntInputView"; }

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::TextField> intInputField;
    // Without one the field takes no typing and sends nothing.
    MarketsCreateWizardIntInputViewModelPtr viewModel;

    void configure(const MarketsCreateWizardIntInputViewModelPtr& model);
    void dismissTextField();

private:
    class Link;
    std::shared_ptr<Link> link_;
};

class CORE_EXPORT MarketsCreateWizardIntInputCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardIntInputCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardIntInputCell"; }

    std::shared_ptr<MarketsCreateWizardIntInputView> intInputView;

    void configure(const MarketsCreateWizardIntInputCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

class CORE_EXPORT MarketsCreateWizardMaxNumberCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardMaxNumberCell(ui::Rect frame = {0, 0, 390, 160});
    std::string className() const override { return "MarketsCreateWizardMaxNumberCell"; }

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::MenuButton> button;
    std::weak_ptr<MarketsCreateWizardIntInputView> intInputView;
    std::weak_ptr<LabelLarge> buttonLabel;
    std::weak_ptr<ui::StackView> container;
    std::weak_ptr<ui::View> errorLabelContainer;
    std::weak_ptr<LabelLarge> errorLabel;
    std::weak_ptr<ui::View> descriptionLabelContainer;
    std::weak_ptr<LabelLarge> descriptionLabel;
    MarketsCreateWizardMaxNumberCellViewModelPtr viewModel;

    void configure(const MarketsCreateWizardMaxNumberCellViewModelPtr& model);
    void prepareForReuse() override;

    // The height of the error's and the description's lines under the box.
    static constexpr double lineHeight = 24;

private:
    rx::DisposeBag disposeBag_;
    std::shared_ptr<ui::LayoutConstraint> height_;
};

} // namespace drovo
