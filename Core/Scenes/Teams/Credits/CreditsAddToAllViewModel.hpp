#pragma once
// The model of the screen that adds the same credits to every team.
#include <memory>

#include "Core/Scenes/Teams/Credits/CreditsViewModel.hpp"

namespace drovo {

class CORE_EXPORT CreditsAddToAllViewModel {
public:
    explicit CreditsAddToAllViewModel(rx::PublishRelay<std::int64_t> allCreditsRelay);
    ~CreditsAddToAllViewModel();

    rx::PublishRelay<rx::Void> applyButtonTapped() const;
    rx::PublishRelay<std::optional<std::string>> creditsText() const;
    rx::PublishRelay<rx::Void> minusButtonTapped() const;
    rx::PublishRelay<rx::Void> plusButtonTapped() const;
    rx::Observable<bool> isPositive() const;

    std::weak_ptr<ui::ViewController> referenceController;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
