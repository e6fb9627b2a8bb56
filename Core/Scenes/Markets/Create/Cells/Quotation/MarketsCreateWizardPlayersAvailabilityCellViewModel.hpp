/*
 * Holds the ready-to-show state of the row that picks which players are available: three marks
 * with their buttons, and a number field with its error. The constructor derives the display state
 * from one availability type, so the cell only copies values into its views. A tap or a finished
 * number leaves through send, which posts an action and changes nothing here.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardPlayersAvailabilityCellViewModel {
public:
    MarketsCreateWizardPlayersAvailabilityCellViewModel(MarketsCreateQuotationPlayersAvailabilityType type,
                                                        MarketsCreateWizardActionRelay actionRelay,
                                                        MarketsCreateWizardCellAvailability availability,
                                                        std::int64_t maxNumberOfTeams, bool isShowingErrors);

    MarketsCreateWizardActionRelay actionRelay;
    // At most one of the three is true, since each compares the same kind.
    bool isFreePlayersChecked = false, isAllPlayersChecked = false, isLimitedRostersChecked = false;
    bool isAllPlayersButtonEnabled = true, isFreePlayersButtonEnabled = true, isLimitedRostersButtonEnabled = true;
    double allPlayersCheckAlpha = 1, freePlayersCheckAlpha = 1, limitedRostersCheckAlpha = 1;
    std::optional<std::string> numberOfTeams;
    bool isErrorLabelHidden = true;
    std::optional<std::string> errorMessage;
    bool isTextFieldEnabled = true;
    double textFieldAlpha = 1;
    ui::Color textFieldBorderColor = ui::Color::clear();
    MarketsCreateQuotationPlayersAvailabilityType playersAvailabilityType;
    // Read by the cell while a limit is typed; numberOfTeams is not checked against it here.
    std::int64_t maxNumberOfTeams = 0;

    void send(MarketsCreateQuotationPlayersAvailabilityType type) const;
};

} // namespace drovo
