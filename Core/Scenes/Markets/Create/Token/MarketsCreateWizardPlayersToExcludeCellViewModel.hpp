#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardPlayersToExcludeCellViewModel {
public:
    MarketsCreateWizardPlayersToExcludeCellViewModel(MarketsCreateTokenExcludedType dataItem,
                                                     MarketsCreateWizardCellAvailability availability,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardRouteRelay routeRelay, bool isShowingErrors);

    double containerAlpha = 1;
    bool isUserInteractionEnabled = true;
    bool isExcludedPlayersActive = false;
    bool isQuotationChecked = false;
    bool isXEVpChecked = false;
    std::optional<std::string> quotationFormattedValue;
    std::optional<std::string> quotationErrorMessage;
    bool isQuotationErrorHidden = true;
    ui::Color quotationTextFieldBorderColor = ui::Color::clear();
    ui::Color xevpTextFieldBorderColor = ui::Color::clear();
    std::optional<std::string> xevpFormattedValue;
    std::optional<std::string> xevpErrorMessage;
    bool isXevpErrorHidden = true;
    bool isQuotationTextFieldEnabled = false;
    bool isXevpTextFieldEnabled = false;
    double quotationTextFieldAlpha = 1;
    double xevpTextFieldAlpha = 1;
    bool isCheckBoxesContainerHidden = true;
    bool isCustomPlayersLabelContainerHidden = true;
    bool isPlusIconImageHidden = true;
    std::optional<std::string> formattedCustomPlayersCount;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateTokenExcludedType dataItem;
    rx::DisposeBag disposeBag;

    // The option with one box ticked or cleared (the other cleared, both values dropped).
    MarketsCreateTokenExcludedType tappingQuotationBox(bool isChecked) const;
    MarketsCreateTokenExcludedType tappingXevpBox(bool isChecked) const;
    // The option with a typed threshold; `noPlayersExcluded` stays so.
    MarketsCreateTokenExcludedType withQuotation(std::int64_t value) const;
    MarketsCreateTokenExcludedType withXevp(std::int64_t value) const;
    void send(const MarketsCreateTokenExcludedType& option) const;
};

} // namespace drovo
