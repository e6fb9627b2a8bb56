#pragma once
// The onboarding's first screen: the five presentation pages (text of
// "onboarding_choice.description_N", image "onboarding_choice_N") and the two
// buttons, which open the login or the registration.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/OnBoarding/OnBoardingChoiceCellViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}
namespace ui {}

namespace drovo {

class CORE_EXPORT OnBoardingChoiceViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<OnBoardingRoute>>;
    static constexpr int pageCount = 5;

    explicit OnBoardingChoiceViewModel(RouterType router);
    ~OnBoardingChoiceViewModel();

    rx::Driver<std::vector<OnBoardingChoiceCellViewModel>> data() const;
    rx::PublishRelay<rx::Void> loginTapped() const;
    rx::PublishRelay<rx::Void> registerTapped() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
