#pragma once
// The create-league form: the league's name (checked against the server
// while typing), game type, equal-players rule, roster kind and sizes,
// credits, and the creator's team and coach. Proceed validates in a fixed
// order, sends the creation, makes the new league current and opens the
// set-up checklist; any failure is an error alert and keeps the form. Taps
// on proceed while a creation is under way are ignored. A creation whose
// reply never came is told as such and settled by the user's leagues as the
// server lists them: found, it ends as after its reply; a tap meanwhile
// waits for that and is sent only when the league is not there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCellViewModel.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class CreateLeagueService;
struct CreateLeagueFormModel;

// One pick list: one section without a title.
using FormPickSection = ui::SectionModel<std::string, OnboardingFormPickCellViewModel>;

class CORE_EXPORT CreateLeagueFormViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<CreateLeagueRoute>>;
    using Status = FormIconTextField::Status;

    CreateLeagueFormViewModel(RouterType router, const CreateLeagueService& service,
                              std::optional<OpenLeagueAttributes> openLeagueData);
    ~CreateLeagueFormViewModel();

    // Inputs.
    rx::BehaviorRelay<std::optional<std::string>> leagueNameText() const;
    rx::BehaviorRelay<std::optional<std::string>> teamNameText() const;
    rx::BehaviorRelay<std::optional<std::string>> coachNameText() const;
    rx::BehaviorRelay<std::optional<std::string>> creditsText() const;
    rx::BehaviorRelay<std::optional<std::string>> goalKeeperText() const;
    rx::BehaviorRelay<std::optional<std::string>> defendersText() const;
    rx::BehaviorRelay<std::optional<std::string>> midfieldersText() const;
    rx::BehaviorRelay<std::optional<std::string>> strikersText() const;
    rx::BehaviorRelay<std::optional<std::string>> velandraGoalkeepersText() const;
    rx::BehaviorRelay<std::optional<std::string>> velandraMovementText() const;
    rx::BehaviorRelay<ui::IndexPath> gameTypeSelected() const;
    rx::BehaviorRelay<ui::IndexPath> equalPlayerTypeSelected() const;
    rx::BehaviorRelay<ui::IndexPath> playerAvailabilityTypeSelected() const;
    rx::PublishRelay<rx::Void> proceedButtonPressed() const;

    // Outputs.
    rx::Driver<Status> leagueNameStatus() const;
    rx::Driver<Status> creditsStatus() const;
    rx::Driver<std::vector<FormPickSection>> gameTypeData() const;
    rx::Driver<std::vector<FormPickSection>> equalPlayersTypeData() const;
    rx::Driver<std::vector<FormPickSection>> playerAvailabilityTypeData() const;
    rx::Driver<bool> rolesViewHidden() const;
    rx::Driver<bool> velandraRolesHidden() const;
    // The header picture's name, once.
    rx::Driver<std::string> headerImage() const;

    const CreateLeagueFormDataSource& dataSource() const;
    const std::optional<OpenLeagueAttributes>& openLeagueData() const;

    // The body of the form as it stands, or the first broken rule's message
    // (its text as the error's domain, code 0).
    fnd::Result<CreateLeagueFormModel> formModel() const;

    // Credits: none for no number, success for 1 to 9999, error otherwise.
    static Status creditsStatus(const std::optional<std::string>& text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
