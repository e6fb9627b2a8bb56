/*
 * Runs the filter form: input relays go in, the data source's working copy changes, and output
 * relays carry the rows and texts back to the screen. All of it lives in a shared State, whose
 * start method seeds the outputs from the incoming filter and then subscribes to the inputs. Place
 * search runs beside this, with a generation counter that discards late answers. Edits stay in the
 * working copy until done or reset closes the form and publishes it to the filter relay.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <cmath>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataSource.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using FilterPlaces = std::optional<std::vector<Place>>;
using FilterRows = std::vector<LocationAutocompleteCellViewModel>;

// Keeps two empty cases apart: no value means no search is active and gives no rows, while an
// empty list gives the single "no results" row.
FilterRows leaguesShowcaseFilterRows(const FilterPlaces& places) {
    if (!places) return {};
    if (places->empty()) return {LocationAutocompleteCellViewModel::noResults()};
    FilterRows rows;
    rows.reserve(places->size());
    for (const auto& place : *places) rows.push_back({true, place.completeAddress.value_or(""), "poi_icon"});
    return rows;
}

std::string leaguesShowcaseFilterDayText(const std::optional<std::int64_t>& day) { return day ? std::to_string(*day) : "-"; }

} // namespace

// Must be owned by a shared_ptr before start runs, since subscriptions take a weak reference
// through shared_from_this.
struct LeaguesShowcaseFilterViewModel::State : std::enable_shared_from_this<State> {
    using Sections = LeaguesShowcaseFilterViewModelOutput::Sections;
    using Build = Sections (LeaguesShowcaseFilterDataSource::*)(const LeaguesShowcaseFilterDataSource::Tap&);

    // Holds the working copy, the one place where choices are kept; the relays below only carry
    // events and what is shown.
    std::shared_ptr<LeaguesShowcaseFilterDataSource> dataSource;
    // Written to on closing and never read here; the starting values come from the data source.
    rx::BehaviorRelay<LeaguesShowcaseFilterDataModel> filterRelay{LeaguesShowcaseFilterDataModel{}};
    RouterType router;
    std::shared_ptr<PlacesService> places;

    rx::PublishRelay<rx::Void> done, reset, returnPressed;
    // These start with an empty tap, so subscribing builds each list once without changing a
    // choice.
    rx::BehaviorRelay<Tap> gameTap{Tap()}, participantsTap{Tap()}, equalTap{Tap()}, sourceTap{Tap()}, marketTap{Tap()};
    rx::BehaviorRelay<AgeRange> ageRange{AgeRange{}};
    rx::PublishRelay<double> startingDay;
    rx::PublishRelay<std::optional<std::string>> typedText;
    rx::PublishRelay<ui::IndexPath> placeTapped;

    rx::BehaviorRelay<Sections> gameData{Sections{}}, participantsData{Sections{}}, equalData{Sections{}}, sourceData{Sections{}},
        marketData{Sections{}};
    rx::BehaviorRelay<AgeRange> ageTexts{AgeRange{}};
    rx::BehaviorRelay<std::string> dayText{std::string("-")};
    // No value: no search active. Empty list: nothing to offer.
    rx::BehaviorRelay<FilterPlaces> results{FilterPlaces()};
    // No value means there is nothing to write to the field, whereas an empty string clears it.
    rx::BehaviorRelay<std::optional<std::string>> selectedLocationText{std::optional<std::string>()};

    double initialDay = 0;
    // The outer optional tells whether any text event has come; the inner one is the text itself,
    // which may be missing.
    std::optional<std::optional<std::string>> lastTyped;
    // Same scheme: the outer level is "a row was tapped", the inner one is the place that tap
    // resolved to, if any.
    std::optional<std::optional<Place>> lastPicked;
    // Number of the latest search; an answer carrying an older number is dropped.
    std::uint64_t searchGeneration = 0;
    // Declared last, so it is destroyed first and the subscriptions end before the relays they use
    // go away.
    rx::DisposeBag bag;

    // State owns the bag and the relays, so a strong capture would form a cycle and keep it alive
    // for good. The locked pointer also holds State for the length of the handler, even if the
    // handler causes the view model to be released.
    template <class T, class F>
    void on(const rx::Observable<T>& source, F handler) {
        std::weak_ptr<State> weak = shared_from_this();
        source
            .subscribe([weak, handler](const T& value) {
                if (auto self = weak.lock()) handler(*self, value);
            })
            .disposed(bag);
    }

    // Copies of a relay share one stream, so the captured output feeds the same subscribers as the
    // field. Repeated taps on one row must all get through, because the second one undoes the
    // first. Call this once per tap relay: a second subscription would apply each tap twice, and a
    // toggle would cancel itself.
    void pickList(const rx::BehaviorRelay<Tap>& taps, rx::BehaviorRelay<Sections> output, Build build) {
        on(taps.asObservable(), [output, build](State& self, const Tap& tap) { output.accept((*self.dataSource.*build)(tap)); });
    }

    void typed(const std::optional<std::string>& text) {
        // Recorded before the early return, as returnKey needs the text even when no search
        // follows.
        lastTyped = text;
        const auto shown = selectedLocationText.value();
        // Text equal to what was last shown is not searched, so filling the field with a picked
        // address doesn't start a new search if the field reports it back.
        if (!text || (shown && *shown == *text)) return;
        search(*text);
    }

    // Empty text removes the rows, one or two characters give the "no results" row, and three or
    // more go to the places service.
    void search(const std::string& text) {
        // Counted up before the short-text exits too, so clearing the field also invalidates a
        // request still under way.
        const auto generation = ++searchGeneration;
        if (text.empty()) return results.accept(std::nullopt);
        if (fnd::characterCount(text) < 3) return results.accept(std::vector<Place>{});
        places->searchType = PlacesService::SearchType::term;
        places->body = PlacesService::Body(PlacesByTermRequest{text});
        // A pending request must not keep State alive after the form is gone.
        std::weak_ptr<State> weak = shared_from_this();
        places->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, generation](fnd::Result<PlacesService::ResponseModel> result) {
                            auto self = weak.lock();
                            // Checked before the failure branch, so an outdated search shows no
                            // toast either. If search 4 answers after search 5 has started, 4
                            // differs from 5 and the answer is ignored.
                            if (!self || self->searchGeneration != generation) return;
                            // A failed search keeps the rows; the next text searches again.
                            if (result.isFailure()) {
                                ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
                                return;
                            }
                            self->results.accept(result.value().data);
                        });
    }

    // Resolves the row against the current results. The "no results" row has no place behind it:
    // item 0 of an empty list fails the range check, so the selected place is cleared and the
    // shown text becomes empty.
    void pick(const ui::IndexPath& path) {
        std::optional<Place> picked;
        const auto& latest = results.value();
        if (latest && path.item >= 0 && static_cast<std::size_t>(path.item) < latest->size())
            picked = (*latest)[static_cast<std::size_t>(path.item)];
        lastPicked = picked;
        dataSource->dataModel.selectedPlace = picked;
        // A place without an address is still selected, but the field is emptied.
        selectedLocationText.accept(picked && picked->completeAddress ? *picked->completeAddress : std::string());
    }

    // Settles the field when editing ends, and does nothing until both a text event and a row tap
    // have come. Empty text, or a last tap without a place, drops the selection. Otherwise the
    // last picked address is shown again: after picking "Rome" and editing it to "Rom", the field
    // returns to "Rome".
    void returnKey() {
        if (!lastTyped || !lastPicked) return;
        const bool emptyText = !*lastTyped || (*lastTyped)->empty();
        if (emptyText || !*lastPicked) {
            dataSource->dataModel.selectedPlace.reset();
            // locationText skips a missing value, so this forgets the shown text without writing
            // to the field.
            selectedLocationText.accept(std::nullopt);
            return;
        }
        selectedLocationText.accept((*lastPicked)->completeAddress);
    }

    // The reference points into the data source's model; it stays valid through the route because
    // the calling handler holds State. The form is told to close before the filter is published,
    // and without a router only the publishing happens.
    void close(const LeaguesShowcaseFilterDataModel& filter) {
        auto relay = filterRelay;
        auto closing = router;
        if (closing) closing->trigger(LeaguesShowcaseRoute::closeModal());
        relay.accept(filter);
    }

    // Seeds first, subscribes second. Needs the data source, router, relay and places service to
    // be set already.
    void start() {
        const auto& model = dataSource->dataModel;
        initialDay = model.selectedStartingDay ? static_cast<double>(*model.selectedStartingDay) : 0;
        dayText.accept(leaguesShowcaseFilterDayText(model.selectedStartingDay));
        // Has to come before the ageRange subscription below, which replays the current value into
        // the model; the relay's default pair of 0 and 0 would otherwise overwrite the incoming
        // range.
        ageRange.accept(model.selectedAgeRange);
        if (model.selectedPlace) selectedLocationText.accept(model.selectedPlace->completeAddress);

        // Subscribing replays the empty tap, so each list is built from the incoming filter right
        // away.
        pickList(gameTap, gameData, &LeaguesShowcaseFilterDataSource::gameTypeSections);
        pickList(participantsTap, participantsData, &LeaguesShowcaseFilterDataSource::participantsSections);
        pickList(equalTap, equalData, &LeaguesShowcaseFilterDataSource::equalPlayersSections);
        pickList(sourceTap, sourceData, &LeaguesShowcaseFilterDataSource::rankingSourceSections);
        pickList(marketTap, marketData, &LeaguesShowcaseFilterDataSource::marketTypeSections);
        on(ageRange.asObservable(), [](State& self, const AgeRange& range) {
            self.dataSource->dataModel.selectedAgeRange = range;
            self.ageTexts.accept(range);
        });
        // The slider's value is cut to a whole day: 3.9 gives 3. Zero or below means no day, shown
        // as "-". Nothing is replayed here, so the incoming day stays until the slider reports a
        // value.
        on(startingDay.asObservable(), [](State& self, const double& value) {
            std::optional<std::int64_t> day;
            if (value > 0) day = static_cast<std::int64_t>(std::trunc(value));
            self.dataSource->dataModel.selectedStartingDay = day;
            self.dayText.accept(leaguesShowcaseFilterDayText(day));
        });
        // The same text twice in a row is handled once, so it doesn't repeat a request.
        on(typedText.asObservable().distinctUntilChanged(),
           [](State& self, const std::optional<std::string>& text) { self.typed(text); });
        on(placeTapped.asObservable(), [](State& self, const ui::IndexPath& path) { self.pick(path); });
        on(returnPressed.asObservable(), [](State& self, const rx::Void&) { self.returnKey(); });
        on(done.asObservable(), [](State& self, const rx::Void&) { self.close(self.dataSource->dataModel); });
        // Replaces the whole working copy, filteredText included, then closes as done does. The
        // lists and texts are not rebuilt.
        on(reset.asObservable(), [](State& self, const rx::Void&) {
            self.dataSource->dataModel = LeaguesShowcaseFilterDataModel{};
            self.close(self.dataSource->dataModel);
        });
    }
};

// A missing data source becomes one with the default filter, and a missing places service a new
// one. start is called last, once State has its owner and its parts.
LeaguesShowcaseFilterViewModel::LeaguesShowcaseFilterViewModel(std::shared_ptr<LeaguesShowcaseFilterDataSource> dataSource,
                                                               rx::BehaviorRelay<LeaguesShowcaseFilterDataModel> filterRelay,
                                                               RouterType router, std::shared_ptr<PlacesService> placesService)
    : state_(std::make_shared<State>()) {
    state_->dataSource =
        dataSource ? std::move(dataSource) : std::make_shared<LeaguesShowcaseFilterDataSource>(LeaguesShowcaseFilterDataModel{});
    state_->filterRelay = std::move(filterRelay);
    state_->router = std::move(router);
    state_->places = placesService ? std::move(placesService) : std::make_shared<PlacesService>();
    state_->start();
}

LeaguesShowcaseFilterViewModel::~LeaguesShowcaseFilterViewModel() = default;

using LeaguesShowcaseFilterVM = LeaguesShowcaseFilterViewModel;

// The input accessors hand out relay copies that share State's streams, so accepting a value on
// one reaches the handlers set up in start.
rx::PublishRelay<rx::Void> LeaguesShowcaseFilterVM::doneButtonPressed() const { return state_->done; }
rx::PublishRelay<rx::Void> LeaguesShowcaseFilterVM::resetButtonPressed() const { return state_->reset; }
rx::BehaviorRelay<LeaguesShowcaseFilterVM::Tap> LeaguesShowcaseFilterVM::gameTypeSelected() const { return state_->gameTap; }
rx::BehaviorRelay<LeaguesShowcaseFilterVM::Tap> LeaguesShowcaseFilterVM::participantsSelected() const {
    return state_->participantsTap;
}
rx::BehaviorRelay<LeaguesShowcaseFilterVM::Tap> LeaguesShowcaseFilterVM::equalPlayersSelected() const { return state_->equalTap; }
rx::BehaviorRelay<LeaguesShowcaseFilterVM::Tap> LeaguesShowcaseFilterVM::rankingSourceSelected() const {
    return state_->sourceTap;
}
rx::BehaviorRelay<LeaguesShowcaseFilterVM::Tap> LeaguesShowcaseFilterVM::marketTypeSelected() const { return state_->marketTap; }
rx::BehaviorRelay<LeaguesShowcaseFilterVM::AgeRange> LeaguesShowcaseFilterVM::selectedAgeRange() const {
    return state_->ageRange;
}
rx::PublishRelay<double> LeaguesShowcaseFilterVM::selectedStartingDay() const { return state_->startingDay; }
rx::PublishRelay<std::optional<std::string>> LeaguesShowcaseFilterVM::inputLocationText() const { return state_->typedText; }
rx::PublishRelay<ui::IndexPath> LeaguesShowcaseFilterVM::selectedLocation() const { return state_->placeTapped; }
rx::PublishRelay<rx::Void> LeaguesShowcaseFilterVM::resetLocationToLastSelected() const { return state_->returnPressed; }

std::string LeaguesShowcaseFilterVM::title() const { return localizedString("leagues_showcase_filter.title"); }
// The list outputs read from relays that hold the last built rows, so a new subscriber gets them
// without a tap being applied again.
rx::Driver<LeaguesShowcaseFilterVM::Sections> LeaguesShowcaseFilterVM::gameTypeData() const {
    return state_->gameData.asObservable().asDriverOnErrorJustComplete();
}
rx::Driver<LeaguesShowcaseFilterVM::Sections> LeaguesShowcaseFilterVM::participantsData() const {
    return state_->participantsData.asObservable().asDriverOnErrorJustComplete();
}
rx::Driver<LeaguesShowcaseFilterVM::Sections> LeaguesShowcaseFilterVM::equalPlayersData() const {
    return state_->equalData.asObservable().asDriverOnErrorJustComplete();
}
rx::Driver<LeaguesShowcaseFilterVM::Sections> LeaguesShowcaseFilterVM::rankingSourcesData() const {
    return state_->sourceData.asObservable().asDriverOnErrorJustComplete();
}
rx::Driver<LeaguesShowcaseFilterVM::Sections> LeaguesShowcaseFilterVM::marketTypesData() const {
    return state_->marketData.asObservable().asDriverOnErrorJustComplete();
}
// Fixed limits of 16 and 99, sent once; the chosen range travels separately.
rx::Driver<std::pair<std::int64_t, std::int64_t>> LeaguesShowcaseFilterVM::ageRangeLimits() const {
    return rx::Observable<AgeRange>::just(
               {LeaguesShowcaseFilterDataModel::minimumAge, LeaguesShowcaseFilterDataModel::maximumAge})
        .asDriverOnErrorJustComplete();
}
rx::Driver<std::string> LeaguesShowcaseFilterVM::selectedMinAgeText() const {
    return state_->ageTexts.asObservable()
        .map([](const AgeRange& range) { return std::to_string(range.first); })
        .asDriverOnErrorJustComplete();
}
rx::Driver<std::string> LeaguesShowcaseFilterVM::selectedMaxAgeText() const {
    return state_->ageTexts.asObservable()
        .map([](const AgeRange& range) { return std::to_string(range.second); })
        .asDriverOnErrorJustComplete();
}
// The day taken at start; it doesn't follow later slider moves, unlike the text below.
double LeaguesShowcaseFilterVM::initialStartingDayValue() const { return state_->initialDay; }
rx::Driver<std::string> LeaguesShowcaseFilterVM::selectedStartingDayText() const {
    return state_->dayText.asObservable().asDriverOnErrorJustComplete();
}
rx::Driver<std::vector<LocationAutocompleteCellViewModel>> LeaguesShowcaseFilterVM::locationsData() const {
    return state_->results.asObservable().map(leaguesShowcaseFilterRows).asDriverOnErrorJustComplete();
}
// Passes an empty string on, which clears the field, but holds back a missing value, which leaves
// the field as it is.
rx::Driver<std::string> LeaguesShowcaseFilterVM::locationText() const {
    return state_->selectedLocationText.asObservable()
        .filter([](const std::optional<std::string>& text) { return text.has_value(); })
        .map([](const std::optional<std::string>& text) { return *text; })
        .asDriverOnErrorJustComplete();
}

// A reference to the live working copy, so it shows edits not yet published; it must not outlive
// the data source.
const LeaguesShowcaseFilterDataModel& LeaguesShowcaseFilterVM::dataModel() const { return state_->dataSource->dataModel; }

} // namespace drovo
