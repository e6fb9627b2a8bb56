/*
 * Keeps the answers of the open-league form in relays and subjects inside one shared State object,
 * which the accessors at the bottom expose for writing or as display text. Choosing a grades or
 * market chip stores the choice in the data source and emits a rebuilt chip list. A location tap
 * opens the map, whose callback stores the place. A proceed tap gathers everything into league
 * attributes, then routes either to the next step or to an error alert. The subscriptions exist
 * only after start() has run, which needs State to be owned by a shared_ptr already.
 */
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormViewModel.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. For "è",
// bytes C3 A8, C3 masks to C0 and counts while A8 masks to 80 and doesn't, giving 1. A symbol
// composed of several code points counts more than once.
std::size_t openLeagueCharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

rx::Observable<std::string> openLeagueNumberText(const rx::BehaviorRelay<std::int64_t>& relay) {
    return relay.asObservable().map([](const std::int64_t& value) { return std::to_string(value); });
}

} // namespace

struct CreateOpenLeagueFormViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    CreateOpenLeagueFormDataSource dataSource;
    rx::BehaviorRelay<std::optional<std::string>> description{std::optional<std::string>()};
    // The starting path matters: a behavior relay replays its value on subscription, so start()
    // builds the first chip list from item 0 without a tap.
    rx::BehaviorRelay<ui::IndexPath> gradesSelected{ui::IndexPath::forItem(0, 0)};
    rx::BehaviorRelay<ui::IndexPath> marketSelected{ui::IndexPath::forItem(0, 0)};
    rx::PublishRelay<rx::Void> locationTapped, proceedTapped;
    rx::BehaviorRelay<fnd::Date> selectedDate{fnd::Date::now()};
    rx::BehaviorRelay<std::int64_t> selectedDay{defaultStartingDay()};
    // A subject, unlike a relay, can end in an error, so readers must test the result of value()
    // before using the place.
    rx::BehaviorSubject<std::optional<Place>> selectedLocation{std::optional<Place>()};
    rx::BehaviorRelay<std::int64_t> minAge{16}, maxAge{99}, numberOfPlayers{8};
    // attributes() doesn't consult this flag. Placeholder text written into description would
    // therefore be taken as the user's own.
    rx::BehaviorRelay<bool> showingPlaceholder{true};
    rx::BehaviorSubject<std::vector<FormPickSection>> gradesData{std::vector<FormPickSection>{}};
    rx::BehaviorSubject<std::vector<FormPickSection>> marketData{std::vector<FormPickSection>{}};
    rx::DisposeBag bag;

    void rebuildGrades(const ui::IndexPath& path) {
        const auto& cases = allOpenLeagueRankingSources();
        // An item outside the list keeps the previous choice: with three cases, item 3 changes
        // nothing, yet the section is still rebuilt and emitted.
        if (path.item >= 0 && static_cast<std::size_t>(path.item) < cases.size())
            dataSource.selectedGradesType = cases[static_cast<std::size_t>(path.item)];
        FormPickSection section{"", {}};
        for (auto source : cases) section.items.push_back({localizedTitle(source), source == dataSource.selectedGradesType});
        gradesData.onNext({section});
    }

    void rebuildMarket(const ui::IndexPath& path) {
        const auto& cases = offeredOpenLeagueMarketTypes();
        // The item indexes the offered types, the same list the chips are built from, so chip n
        // and cases[n] stay in step. Both uses must change together.
        if (path.item >= 0 && static_cast<std::size_t>(path.item) < cases.size())
            dataSource.selectedMarketType = cases[static_cast<std::size_t>(path.item)];
        FormPickSection section{"", {}};
        for (auto type : cases) section.items.push_back({localizedName(type), type == dataSource.selectedMarketType});
        marketData.onNext({section});
    }

    void openMap() {
        if (!router) return;
        auto current = selectedLocation.value();
        // With no place yet, or a subject that failed, the map opens without a preselected place.
        std::optional<Place> place = current.isSuccess() ? current.value() : std::optional<Place>();
        std::weak_ptr<State> weak = shared_from_this();
        router->trigger(CreateLeagueRoute::mapSelection(std::move(place), [weak](const std::optional<Place>& place) {
            // An empty place is stored too, replacing an earlier selection, after which
            // attributes() rejects the form for its location.
            if (auto self = weak.lock()) self->selectedLocation.onNext(place);
        }));
    }

    // Checks run in order and stop at the first failure: location, missing description, short
    // description. With several problems the user sees one message at a time.
    fnd::Result<OpenLeagueAttributes> attributes() const {
        // The localized message travels as the error's domain, which is where proceed() picks it
        // up.
        auto invalid = [](const char* key) { return fnd::Error(localizedString(key), 0); };
        auto current = selectedLocation.value();
        // The failure test must come first, since current.value() is meaningful only on success.
        if (current.isFailure() || !current.value()) return invalid("create_open_league.location_not_valid");
        const Place& place = *current.value();
        const auto text = description.value();
        if (!text) return invalid("create_open_league.description_empty");
        // The length is in code points, not bytes: "perché" counts 6 although it takes 7 bytes.
        // Spaces count as well.
        if (openLeagueCharacterCount(*text) < minimumDescriptionLength)
            return invalid("create_open_league.description_not_valid");
        OpenLeagueAttributes facts;
        facts.description = *text;
        facts.startingDay = selectedDay.value();
        facts.marketType = toRaw(dataSource.selectedMarketType);
        facts.minAge = minAge.value();
        facts.maxAge = maxAge.value();
        // Carries the time of day and a four-digit year, unlike the text from date(): 5 March 2031
        // at 14:30 gives "05/03/2031 14:30:00" here and "05/03/31" there. Both use the device's
        // time zone.
        facts.marketDate = dateString(selectedDate.value(), "dd/MM/yyyy HH:mm:ss", fnd::TimeZone::current());
        facts.numberOfPlayers = numberOfPlayers.value();
        facts.gradesSource = toRaw(dataSource.selectedGradesType);
        facts.latitude = place.coordinates.latitude;
        facts.longitude = place.coordinates.longitude;
        // A place without address parts is still accepted; each missing part becomes an empty
        // string.
        facts.city = place.city.value_or("");
        facts.province = place.province.value_or("");
        facts.region = place.region.value_or("");
        facts.nation = place.nation.value_or("");
        return facts;
    }

    void proceed() {
        auto facts = attributes();
        if (facts.isSuccess()) {
            if (router) router->trigger(CreateLeagueRoute::leagueData(facts.value()));
            return;
        }
        const std::string message = facts.error().domain();
        Logger::log("League Creation: " + message);
        if (router) router->trigger(CreateLeagueRoute::errorAlert(localizedString("create_league.error_title"), message));
    }

    template <class T, class F>
    void on(const rx::Observable<T>& source, F handler) {
        // State owns the bag, and the bag owns the subscriptions. A strong pointer here would
        // close a cycle and keep State alive, so handlers receive State as an argument and should
        // not capture it.
        std::weak_ptr<State> weak = shared_from_this();
        source
            .subscribe([weak, handler](const T& value) {
                if (auto self = weak.lock()) handler(*self, value);
            })
            .disposed(bag);
    }

    // Call once: a second call would add a second set of subscriptions, and one proceed tap would
    // then trigger two routes.
    void start() {
        on(gradesSelected.asObservable(), [](State& self, const ui::IndexPath& p) { self.rebuildGrades(p); });
        on(marketSelected.asObservable(), [](State& self, const ui::IndexPath& p) { self.rebuildMarket(p); });
        on(locationTapped.asObservable().throttle(rx::Duration(0.1), rx::MainScheduler::instance(), true),
           [](State& self, const rx::Void&) { self.openMap(); });
        on(proceedTapped.asObservable(), [](State& self, const rx::Void&) { self.proceed(); });
    }
};

// start() can't move into State's own constructor, because shared_from_this() works only once
// make_shared has finished.
CreateOpenLeagueFormViewModel::CreateOpenLeagueFormViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    state_->start();
}

CreateOpenLeagueFormViewModel::~CreateOpenLeagueFormViewModel() = default;

rx::BehaviorRelay<std::optional<std::string>> CreateOpenLeagueFormViewModel::description() const { return state_->description; }
rx::BehaviorRelay<ui::IndexPath> CreateOpenLeagueFormViewModel::gradesTypeSelected() const { return state_->gradesSelected; }
rx::PublishRelay<rx::Void> CreateOpenLeagueFormViewModel::locationTapped() const { return state_->locationTapped; }
rx::BehaviorRelay<ui::IndexPath> CreateOpenLeagueFormViewModel::marketTypeSelected() const { return state_->marketSelected; }
rx::PublishRelay<rx::Void> CreateOpenLeagueFormViewModel::proceedTapped() const { return state_->proceedTapped; }
rx::BehaviorRelay<fnd::Date> CreateOpenLeagueFormViewModel::selectedDate() const { return state_->selectedDate; }
rx::BehaviorRelay<std::int64_t> CreateOpenLeagueFormViewModel::selectedDay() const { return state_->selectedDay; }
rx::BehaviorSubject<std::optional<Place>> CreateOpenLeagueFormViewModel::selectedLocation() const {
    return state_->selectedLocation;
}
rx::BehaviorRelay<std::int64_t> CreateOpenLeagueFormViewModel::selectedMinAge() const { return state_->minAge; }
rx::BehaviorRelay<std::int64_t> CreateOpenLeagueFormViewModel::selectedMaxAge() const { return state_->maxAge; }
rx::BehaviorRelay<std::int64_t> CreateOpenLeagueFormViewModel::selectedNumberOfPlayers() const { return state_->numberOfPlayers; }
rx::BehaviorRelay<bool> CreateOpenLeagueFormViewModel::textViewIsShowingPlaceHolder() const { return state_->showingPlaceholder; }

rx::Observable<std::string> CreateOpenLeagueFormViewModel::date() const {
    return state_->selectedDate.asObservable().map(
        [](const fnd::Date& date) { return dateString(date, "dd/MM/yy", fnd::TimeZone::current()); });
}
rx::Observable<std::string> CreateOpenLeagueFormViewModel::day() const { return openLeagueNumberText(state_->selectedDay); }
// If the subject fails, the driver yields an empty list instead of passing the error to the view.
rx::Driver<std::vector<FormPickSection>> CreateOpenLeagueFormViewModel::gradesTypeData() const {
    return state_->gradesData.asObservable().asDriver(std::vector<FormPickSection>{});
}
rx::Driver<std::vector<FormPickSection>> CreateOpenLeagueFormViewModel::marketTypeData() const {
    return state_->marketData.asObservable().asDriver(std::vector<FormPickSection>{});
}
rx::Observable<std::string> CreateOpenLeagueFormViewModel::minAge() const { return openLeagueNumberText(state_->minAge); }
rx::Observable<std::string> CreateOpenLeagueFormViewModel::maxAge() const { return openLeagueNumberText(state_->maxAge); }
rx::Observable<std::string> CreateOpenLeagueFormViewModel::numberOfPlayers() const {
    return openLeagueNumberText(state_->numberOfPlayers);
}
// Empty both when no place is chosen and when the place has no city, so an empty text doesn't
// prove that attributes() will reject the location.
rx::Observable<std::optional<std::string>> CreateOpenLeagueFormViewModel::location() const {
    return state_->selectedLocation.asObservable().map(
        [](const std::optional<Place>& place) { return place ? place->city : std::optional<std::string>(); });
}

// The reference is valid only while State lives, and its contents change with each valid chip
// selection.
const CreateOpenLeagueFormDataSource& CreateOpenLeagueFormViewModel::dataSource() const { return state_->dataSource; }
fnd::Result<OpenLeagueAttributes> CreateOpenLeagueFormViewModel::attributes() const { return state_->attributes(); }

} // namespace drovo
