/*
 * Declares a form's view model as two abstract halves and one class that implements both. The
 * screen writes taps, typed text and slider values into the relays of the input half, and reads
 * lists, texts and limits from the drivers of the output half. Between the two sits a single State
 * object, which the concrete class holds by shared pointer. Code that only feeds or only shows the
 * form can depend on one half alone.
 */
#pragma once
// The filter form's state: five pick lists, the age range (16 to 99), the
// first matchday (none at 0), and the place search (3 characters at least,
// the latest search wins; a failed search shows the error toast, keeps the
// rows and searching goes on). Every change goes into the working copy;
// Done hands it to the list, Reset hands the default filter (search text
// included); both close the form first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCell.hpp"
#include "Core/Scenes/CreateLeague/Map/LocationAutocompleteCellViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

// Forward declarations are enough here because the constructor names both types only inside
// shared_ptr, which accepts an incomplete type. Code that calls into them needs their headers.
class LeaguesShowcaseFilterDataSource;
class PlacesService;

// The relays come back by value from const methods, so a caller keeps its copy and writes to that.
// This works only if copies share one stream: an implementation has to hand out the same relay on
// each call, not a fresh one.
class CORE_EXPORT LeaguesShowcaseFilterViewModelInput {
public:
    using Tap = std::optional<ui::IndexPath>;
    using AgeRange = std::pair<std::int64_t, std::int64_t>;
    virtual ~LeaguesShowcaseFilterViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> doneButtonPressed() const = 0;
    virtual rx::PublishRelay<rx::Void> resetButtonPressed() const = 0;
    // A behaviour relay holds a current value from the start and replays it to a new subscriber.
    // The optional in Tap lets that first value be "nothing tapped yet", so a reader has to handle
    // nullopt.
    virtual rx::BehaviorRelay<Tap> gameTypeSelected() const = 0;
    virtual rx::BehaviorRelay<Tap> participantsSelected() const = 0;
    virtual rx::BehaviorRelay<Tap> equalPlayersSelected() const = 0;
    virtual rx::BehaviorRelay<Tap> rankingSourceSelected() const = 0;
    virtual rx::BehaviorRelay<Tap> marketTypeSelected() const = 0;
    virtual rx::BehaviorRelay<AgeRange> selectedAgeRange() const = 0;
    // A publish relay keeps no value: a day sent before anyone subscribes is lost, and a late
    // subscriber gets only later ones.
    virtual rx::PublishRelay<double> selectedStartingDay() const = 0;
    // The text is optional, so a reader has to treat an absent text as well as an empty one.
    virtual rx::PublishRelay<std::optional<std::string>> inputLocationText() const = 0;
    virtual rx::PublishRelay<ui::IndexPath> selectedLocation() const = 0;
    virtual rx::PublishRelay<rx::Void> resetLocationToLastSelected() const = 0;
};

// A driver in the Rx sense carries no error, so a failure has to be turned into a value, or
// handled elsewhere, before it reaches these streams.
class CORE_EXPORT LeaguesShowcaseFilterViewModelOutput {
public:
    using Sections = std::vector<FormPickSection>;
    virtual ~LeaguesShowcaseFilterViewModelOutput() = default;
    virtual std::string title() const = 0;
    virtual rx::Driver<Sections> gameTypeData() const = 0;
    virtual rx::Driver<Sections> participantsData() const = 0;
    virtual rx::Driver<Sections> equalPlayersData() const = 0;
    virtual rx::Driver<Sections> rankingSourcesData() const = 0;
    virtual rx::Driver<Sections> marketTypesData() const = 0;
    virtual rx::Driver<std::pair<std::int64_t, std::int64_t>> ageRangeLimits() const = 0;
    virtual rx::Driver<std::string> selectedMinAgeText() const = 0;
    virtual rx::Driver<std::string> selectedMaxAgeText() const = 0;
    // A plain value rather than a stream: selectedStartingDay has no current value to read back,
    // so the starting point is asked for here.
    virtual double initialStartingDayValue() const = 0;
    virtual rx::Driver<std::string> selectedStartingDayText() const = 0;
    virtual rx::Driver<std::vector<LocationAutocompleteCellViewModel>> locationsData() const = 0;
    virtual rx::Driver<std::string> locationText() const = 0;
};

// Tap and AgeRange come from the input base and Sections from the output base. The names don't
// clash, so the overrides below use them unqualified; an alias of the same name in both bases
// would make them ambiguous.
class CORE_EXPORT LeaguesShowcaseFilterViewModel : public LeaguesShowcaseFilterViewModelInput,
                                                   public LeaguesShowcaseFilterViewModelOutput {
public:
    using RouterType = std::optional<ui::StrongRouter<LeaguesShowcaseRoute>>;

    LeaguesShowcaseFilterViewModel(std::shared_ptr<LeaguesShowcaseFilterDataSource> dataSource,
                                   rx::BehaviorRelay<LeaguesShowcaseFilterDataModel> filterRelay, RouterType router,
                                   std::shared_ptr<PlacesService> placesService);
    // Declared without a body, so that it can be defined where State is a complete type.
    ~LeaguesShowcaseFilterViewModel() override;

    rx::PublishRelay<rx::Void> doneButtonPressed() const override;
    rx::PublishRelay<rx::Void> resetButtonPressed() const override;
    rx::BehaviorRelay<Tap> gameTypeSelected() const override;
    rx::BehaviorRelay<Tap> participantsSelected() const override;
    rx::BehaviorRelay<Tap> equalPlayersSelected() const override;
    rx::BehaviorRelay<Tap> rankingSourceSelected() const override;
    rx::BehaviorRelay<Tap> marketTypeSelected() const override;
    rx::BehaviorRelay<AgeRange> selectedAgeRange() const override;
    rx::PublishRelay<double> selectedStartingDay() const override;
    rx::PublishRelay<std::optional<std::string>> inputLocationText() const override;
    rx::PublishRelay<ui::IndexPath> selectedLocation() const override;
    rx::PublishRelay<rx::Void> resetLocationToLastSelected() const override;

    std::string title() const override;
    rx::Driver<Sections> gameTypeData() const override;
    rx::Driver<Sections> participantsData() const override;
    rx::Driver<Sections> equalPlayersData() const override;
    rx::Driver<Sections> rankingSourcesData() const override;
    rx::Driver<Sections> marketTypesData() const override;
    rx::Driver<std::pair<std::int64_t, std::int64_t>> ageRangeLimits() const override;
    rx::Driver<std::string> selectedMinAgeText() const override;
    rx::Driver<std::string> selectedMaxAgeText() const override;
    double initialStartingDayValue() const override;
    rx::Driver<std::string> selectedStartingDayText() const override;
    rx::Driver<std::vector<LocationAutocompleteCellViewModel>> locationsData() const override;
    rx::Driver<std::string> locationText() const override;

    // The working copy.
    const LeaguesShowcaseFilterDataModel& dataModel() const;

private:
    // Only declared here, so its fields can change without recompiling the code that includes this
    // header.
    struct State;
    // Constness stops at the pointer: the const getters can still reach and change what State
    // holds. A copy of the view model would share this State, not get its own.
    std::shared_ptr<State> state_;
};

} // namespace drovo
