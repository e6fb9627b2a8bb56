#pragma once
// The set-up checklist's texts (an open league's or a private one's, read
// once from the current league's entry; "-" as name without one), its four
// steps, and the taps that lead to a step's screen or skip to the main tab bar.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/Setup/SetupStepViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class CORE_EXPORT SetupLeagueViewModelInput {
public:
    virtual ~SetupLeagueViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> skipSetupTapped() const = 0;
    virtual rx::PublishRelay<SetupLeagueRoute> stepTapped() const = 0;
};

class CORE_EXPORT SetupLeagueViewModelOutput {
public:
    virtual ~SetupLeagueViewModelOutput() = default;
    virtual rx::Observable<std::string> description() const = 0;
    virtual rx::Observable<std::string> leagueName() const = 0;
    virtual const std::vector<SetupStepViewModel>& steps() const = 0;
    virtual rx::Observable<std::string> title() const = 0;
};

class CORE_EXPORT SetupLeagueViewModel : public SetupLeagueViewModelInput, public SetupLeagueViewModelOutput {
public:
    using RouterType = std::optional<ui::StrongRouter<SetupLeagueRoute>>;

    explicit SetupLeagueViewModel(RouterType router);
    ~SetupLeagueViewModel() override;

    rx::PublishRelay<rx::Void> skipSetupTapped() const override;
    rx::PublishRelay<SetupLeagueRoute> stepTapped() const override;
    rx::Observable<std::string> description() const override;
    rx::Observable<std::string> leagueName() const override;
    const std::vector<SetupStepViewModel>& steps() const override;
    rx::Observable<std::string> title() const override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
