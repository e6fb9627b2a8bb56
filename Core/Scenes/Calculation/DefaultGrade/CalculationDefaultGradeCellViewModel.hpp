/*
 * Carries what one row of a postponed match shows and where its tap goes. The defaults describe
 * the choice form, with the check box shown, the remove button hidden and the whole row tappable.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CalculusDayResentMatch;

struct CORE_EXPORT CalculationDefaultGradeCellViewModel {
    // The choice form (`removable` false) or the removal form.
    CalculationDefaultGradeCellViewModel(const CalculusDayResentMatch& match, bool isSelected,
                                         rx::PublishRelay<std::int64_t> relay, bool removable);

    // Stands for the whole match: both screens look a match up by this id.
    std::int64_t firstTeamId = 0;
    pictoran::DownloadableImageViewModel homeLogoViewModel;
    pictoran::DownloadableImageViewModel awayLogoViewModel;
    std::string matchText;
    bool isRemoveButtonHidden = true;
    bool isCheckBoxHidden = false;
    bool isSelected = false;
    // Supplied by the owning screen, so the same row can toggle a tick or remove a match.
    rx::PublishRelay<std::int64_t> matchRelay;
    bool recognizeTapOnEntireCell = true;
};

} // namespace drovo
