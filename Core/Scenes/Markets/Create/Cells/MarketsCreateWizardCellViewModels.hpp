#pragma once
// The view models of the wizard's cells: plain values the wizard builds for
// each cell, the relay the cell sends its action on and the page item it edits.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"

namespace drovo {

struct MarketsCreateWizardBoolCellViewState {
    bool isOn = false;
    std::optional<std::int64_t> selectedItemId;
    static MarketsCreateWizardBoolCellViewState on(std::optional<std::int64_t> id) { return {true, id}; }
    static MarketsCreateWizardBoolCellViewState off() { return {}; }
    bool operator==(const MarketsCreateWizardBoolCellViewState&) const = default;
};

struct MarketsCreateWizardBoolCellItemViewModel {
    std::string description;
    std::optional<std::string> info;
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> idSelectionRelay;
    std::int64_t id = 0;
};

struct CORE_EXPORT MarketsCreateWizardBoolCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardBoolCellViewState state;
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure;
    MarketsCreateWizardActionRelay actionRelay;
    // Taps of variant rows; a new relay for every view model.
    rx::PublishRelay<std::int64_t> selectionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;

    // Not a bool selection: off.
    static MarketsCreateWizardBoolCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                     MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                     std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardPageItemPtr pageItem);
    // `on` with the first variant of that code; none for a code no variant has.
    std::optional<MarketsCreateWizardActionPair> selectionAction(std::int64_t id) const;
};

struct MarketsCreateWizardColorSelectorCellViewModel {
    std::string hexColorString;
    bool isSelected = false;
    bool operator==(const MarketsCreateWizardColorSelectorCellViewModel&) const = default;
};

struct CORE_EXPORT MarketsCreateWizardColorCellViewModel {
    std::vector<MarketsCreateWizardColorSelectorCellViewModel> cellViewModels;
    std::string title;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // One swatch per market colour; only the one whose text is exactly the
    // current colour is selected.
    static MarketsCreateWizardColorCellViewModel make(const std::string& currentColor, std::string title,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateWizardPageItemPtr pageItem);
};

struct CORE_EXPORT MarketsCreateWizardContextualCellViewModel {
    std::string title;
    std::vector<MarketsCreateWizardContextualItem> items;
    std::optional<MarketsCreateWizardContextualItem> selectedItem;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    bool isEnabled = true;

    // The entry sends `setString` of the item's value; it keeps its own copies.
    ui::MenuAction makeAction(const MarketsCreateWizardContextualItem& item) const;
};

struct MarketsCreateWizardDateViewModel {
    std::optional<fnd::Date> date;
    std::optional<fnd::Date> minimumDate;
    std::string title;
    bool isPlaceHolderHidden = false;
    double datePickerAlpha = 1;
};

struct CORE_EXPORT MarketsCreateWizardDateCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardDateViewModel dateViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // Without a date the picker stays all but invisible (0.01000001, still
    // touchable) over the placeholder.
    static MarketsCreateWizardDateCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                     std::optional<fnd::Date> minimumDate,
                                                     MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardPageItemPtr pageItem);
};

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

struct CORE_EXPORT MarketsCreateWizardPopupCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;
    std::string selection;

    // A selection shows its display text, a slider its formatted value (its
    // digits without a formatter); anything else nothing.
    static MarketsCreateWizardPopupCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                      MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                      MarketsCreateWizardPageItemPtr pageItem,
                                                      std::function<std::string(std::int64_t)> valueFormatter = {});
};

struct MarketsCreateWizardTextCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    std::optional<std::string> text;
    std::optional<std::string> placeholderText;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    MarketsCreateWizardTextValidator validator;
    // The wizard shows the errors of the cell's page.
    bool shouldValidate = false;
    std::optional<std::int64_t> charactersLimit;
};

struct MarketsCreateWizardProgressBarItemViewModel {
    std::string stepNumber;
    std::string description;
    bool operator==(const MarketsCreateWizardProgressBarItemViewModel&) const = default;
};

} // namespace drovo
