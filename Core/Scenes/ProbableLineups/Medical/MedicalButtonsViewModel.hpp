#pragma once
// The three filter buttons' colours, the selected one in its own.
#include "Core/Scenes/ProbableLineups/Medical/MedicalButtonViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalFilterType.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MedicalButtonsViewModel {
    MedicalButtonViewModel unavailableButtonViewModel, indoubtButtonViewModel, bannedButtonViewModel;
    explicit MedicalButtonsViewModel(MedicalFilterType selectedFilter);
    bool operator==(const MedicalButtonsViewModel&) const = default;
};

} // namespace drovo
