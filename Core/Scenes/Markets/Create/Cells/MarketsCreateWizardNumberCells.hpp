#pragma once
// Whole-number options: the integer input (a title and a digits-only field
// that never shows a number outside its range, sending `setInt` when editing
// ends), its cell, and the maximum-number cell of a limit that is free or
// fixed (trades, hidden releases), with their view models.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"

namespace ui {
class MenuButton;
class StackView;
class TextField;
} // namespace ui

namespace drovo {

class LabelLarge;
class MarketsCreateWizardCellContainer;
class MarketsCreateWizardCellDelegate;
class TitleMedium;

class MarketsCreateWizardIntInputViewModel {
public:
    std::string title;
    std::optional<std::string> formattedValue;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
};
using MarketsCreateWizardIntInputViewModelPtr = std::shared_ptr<MarketsCreateWizardIntInputViewModel>;

struct CORE_EXPORT MarketsCreateWizardIntInputCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardIntInputViewModelPtr intInputViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // The field titled as the container, showing the data item's number when it has one.
    static MarketsCreateWizardIntInputCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                         MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                         MarketsCreateWizardIntStructure range,
                                                         MarketsCreateWizardActionRelay actionRelay,
                                                         MarketsCreateWizardPageItemPtr pageItem);
};

class CORE_EXPORT MarketsCreateWizardIntInputView : public ui::View {
public:
    explicit MarketsCreateWizardIntInputView(ui::Rect frame = {0, 0, 358, 52});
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

class CORE_EXPORT MarketsCreateWizardIntInputCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardIntInputCell(ui::Rect frame = {0, 0, 390, 112});
    std::string className() const override { return "MarketsCreateWizardIntInputCell"; }

    std::shared_ptr<MarketsCreateWizardCellContainer> container;
    std::shared_ptr<MarketsCreateWizardIntInputView> intInputView;

    void configure(const MarketsCreateWizardIntInputCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

class CORE_EXPORT MarketsCreateWizardMaxNumberCellViewModel {
public:
    MarketsCreateWizardIntInputViewModelPtr intInputViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    // The limit is free: the number field hides.
    bool isIntInputViewEnabled = false;
    std::string buttonTitle;
    std::string title;
    bool isErrorLabelContainerHidden = true;
    std::string error;
    bool isDescriptionLabelContainerHidden = true;
    std::optional<std::string> description;
    ui::Color containerBorderColor = ui::Color::clear();
    double alpha = 1;
    // Fixed then free; none unless the item is enabled.
    std::vector<ui::MenuAction> actions;

    // The trades limit: "Numero massimo di scambi"; never an error.
    static std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel> maxTradesNumber(
        const MarketsCreateMaxTradesNumberType& type, MarketsCreateWizardIntStructure range,
        MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardCellAvailability availability,
        std::optional<std::string> description);
    // The hidden releases' limit: "Numero svincoli possibili", with the store's error.
    static std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel> numberOfReleases(
        const MarketsCreateHiddenReleasesLimitType& type, MarketsCreateWizardIntStructure range,
        MarketsCreateWizardActionRelay actionRelay, std::optional<std::string> errorMessage,
        MarketsCreateWizardCellAvailability availability, std::optional<std::string> description);
};
using MarketsCreateWizardMaxNumberCellViewModelPtr = std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel>;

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

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
