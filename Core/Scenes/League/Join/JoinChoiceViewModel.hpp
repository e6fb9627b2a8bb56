#pragma once
// The join choice screen's model: for one method (creating or entering), the
// illustration, title, the two kinds' descriptions and button titles, and the
// two taps, each logged and turned into the flow's route for its kind.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/League/Join/JoinLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class CORE_EXPORT JoinChoiceViewModel {
public:
    JoinChoiceViewModel(std::optional<ui::StrongRouter<JoinLeagueRoute>> router, JoinChoiceMethod method);
    ~JoinChoiceViewModel();

    const JoinChoiceMethod method;
    // Fixed at creation, one value each.
    std::string imageName() const;
    std::string title() const;
    std::string privateDescription() const;
    std::string publicDescription() const;
    std::string privateButtonTitle() const;
    std::string publicButtonTitle() const;

    rx::PublishRelay<rx::Void> privateButtonTapped() const;
    rx::PublishRelay<rx::Void> publicButtonTapped() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
