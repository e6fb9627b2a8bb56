#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardIntInputCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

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

} // namespace drovo
