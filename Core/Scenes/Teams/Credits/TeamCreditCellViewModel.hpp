#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Teams/Credits/CreditsServices.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT TeamCreditCellViewModel {
public:
    // A team's row; the stored team, when the device has it, gives coach, logo and division.
    explicit TeamCreditCellViewModel(const TeamCreditModel& model);
    // A placeholder row: empty texts, no sign binding.
    static std::shared_ptr<TeamCreditCellViewModel> placeholder(std::int64_t id);

    std::int64_t id = 0;
    std::string name;
    std::string logoUrlString;
    std::string coachName;
    std::string initialCredits;
    std::string division;
    std::string actualCredits;
    rx::BehaviorRelay<std::int64_t> totalAdminCredits{0};
    rx::BehaviorRelay<bool> isPositive{true};
    rx::BehaviorRelay<std::int64_t> editableCredits{0};
    rx::PublishRelay<rx::Void> plusButtonTapped;
    rx::PublishRelay<rx::Void> minusButtonTapped;
    rx::DisposeBag disposeBag;

private:
    TeamCreditCellViewModel() = default;
};

} // namespace drovo
