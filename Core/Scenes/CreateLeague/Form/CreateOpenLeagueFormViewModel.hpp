#pragma once
// The open-league facts: description, place (picked on the map), first
// matchday, market kind and date, source of the grades, age range and number
// of participants. Proceed checks place, then description (10 characters at
// least), and opens the create-league form with the facts; a broken rule is
// logged and shown in the error alert, the form keeps its values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/Place.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class CORE_EXPORT CreateOpenLeagueFormViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<CreateLeagueRoute>>;
    static constexpr std::size_t minimumDescriptionLength = 10;

    explicit CreateOpenLeagueFormViewModel(RouterType router);
    ~CreateOpenLeagueFormViewModel();

    // Inputs.
    rx::BehaviorRelay<std::optional<std::string>> description() const;
    rx::BehaviorRelay<ui::IndexPath> gradesTypeSelected() const;
    rx::PublishRelay<rx::Void> locationTapped() const;
    rx::BehaviorRelay<ui::IndexPath> marketTypeSelected() const;
    rx::PublishRelay<rx::Void> proceedTapped() const;
    rx::BehaviorRelay<fnd::Date> selectedDate() const;
    rx::BehaviorRelay<std::int64_t> selectedDay() const;
    rx::BehaviorSubject<std::optional<Place>> selectedLocation() const;
    rx::BehaviorRelay<std::int64_t> selectedMinAge() const;
    rx::BehaviorRelay<std::int64_t> selectedMaxAge() const;
    rx::BehaviorRelay<std::int64_t> selectedNumberOfPlayers() const;
    rx::BehaviorRelay<bool> textViewIsShowingPlaceHolder() const;

    // Outputs.
    rx::Observable<std::string> date() const;
    rx::Observable<std::string> day() const;
    rx::Driver<std::vector<FormPickSection>> gradesTypeData() const;
    rx::Driver<std::vector<FormPickSection>> marketTypeData() const;
    rx::Observable<std::string> minAge() const;
    rx::Observable<std::string> maxAge() const;
    rx::Observable<std::string> numberOfPlayers() const;
    // The chosen place's city; none without a place or a city.
    rx::Observable<std::optional<std::string>> location() const;

    const CreateOpenLeagueFormDataSource& dataSource() const;
    // The facts as they stand, or the first broken rule's localised message.
    fnd::Result<OpenLeagueAttributes> attributes() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
