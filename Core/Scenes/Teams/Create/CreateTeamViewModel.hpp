#pragma once
// The team creation's form: whether the user is his team's first coach (he
// names the team and himself) or a second coach (the team's stored name,
// fixed; only his coach name), the texts of each, the names checked as they
// are typed, and the proceed button's request. A failure alerts and keeps
// everything for the next tap; success refreshes the current league and
// leaves the flow. Taps while a request runs are ignored. A send whose reply
// never came is told as such and settled by the league's teams as the server
// lists them: made, it ends as after its reply; a tap meanwhile waits for
// that and is sent only when it was not made.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Teams/Create/CreateTeamRoute.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CreateTeamRequest;

class CORE_EXPORT CreateTeamViewModelInput {
public:
    virtual ~CreateTeamViewModelInput() = default;
    virtual rx::BehaviorRelay<std::optional<std::string>> coachNameText() const = 0;
    virtual rx::PublishRelay<rx::Void> proceedTapped() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> teamNameText() const = 0;
};

class CORE_EXPORT CreateTeamViewModelOutput {
public:
    virtual ~CreateTeamViewModelOutput() = default;
    virtual rx::Driver<FormIconTextField::Status> coachNameStatus() const = 0;
    virtual rx::Driver<bool> isTeamNameEnabled() const = 0;
    virtual rx::Observable<std::string> leagueName() const = 0;
    virtual rx::Observable<std::string> subtitle() const = 0;
    virtual rx::Observable<std::string> teamFieldDescription() const = 0;
    virtual rx::Driver<ui::Color> teamNameColor() const = 0;
    virtual rx::Driver<FormIconTextField::Status> teamNameStatus() const = 0;
    virtual rx::Observable<std::string> title() const = 0;
};

class CORE_EXPORT CreateTeamViewModel : public CreateTeamViewModelInput, public CreateTeamViewModelOutput {
public:
    using Router = ui::StrongRouter<CreateTeamRoute>;

    explicit CreateTeamViewModel(Router router);
    ~CreateTeamViewModel() override;
    CreateTeamViewModel(const CreateTeamViewModel&) = delete;
    CreateTeamViewModel& operator=(const CreateTeamViewModel&) = delete;

    rx::BehaviorRelay<std::optional<std::string>> coachNameText() const override;
    rx::PublishRelay<rx::Void> proceedTapped() const override;
    rx::BehaviorRelay<std::optional<std::string>> teamNameText() const override;
    rx::Driver<FormIconTextField::Status> coachNameStatus() const override;
    rx::Driver<bool> isTeamNameEnabled() const override;
    rx::Observable<std::string> leagueName() const override;
    rx::Observable<std::string> subtitle() const override;
    rx::Observable<std::string> teamFieldDescription() const override;
    rx::Driver<ui::Color> teamNameColor() const override;
    rx::Driver<FormIconTextField::Status> teamNameStatus() const override;
    rx::Observable<std::string> title() const override;

    bool isFirstManager() const;

    // The status a name shows: success when valid, error when not and not
    // empty, none when empty.
    static FormIconTextField::Status nameStatus(const std::string& text);
    // The request of the form, or the warning to show (the error's domain).
    static fnd::Result<CreateTeamRequest> makeRequest(FormIconTextField::Status teamNameStatus,
                                                      FormIconTextField::Status coachNameStatus, bool isFirstManager,
                                                      const std::optional<std::string>& teamName,
                                                      const std::optional<std::string>& coachName);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
