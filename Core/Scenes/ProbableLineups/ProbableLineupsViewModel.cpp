/*
 * Turns one feed of matches into the streams the screen binds to, and taps on rows into routes.
 * start makes the feed unable to fail, shares it and combines it with the selected match id; the
 * strip and the sections come from that pair, the search rows from the feed alone. Choosing
 * another match therefore rebuilds the lists from data already loaded, without a new request. The
 * accessors return what start has stored, so they are of use only after it, which both make
 * functions see to.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsViewModel.hpp"

#include <algorithm>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Network/Services/Players/LineupFeedServices.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct ProbableLineupsViewModel::Streams {
    rx::Observable<std::vector<ProbableLineups>> data;
    rx::Driver<std::vector<ProbableLineupsSection>> sections;
    rx::Driver<std::vector<ProbableLineupsSection>> matches;
    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> searchable;
    // A plain copy of the last list, so that a tap on the news button can look up its match at
    // once without subscribing to the feed.
    std::vector<ProbableLineups> latest;
    // Tells a feed that hasn't answered yet from one that answered with an empty list.
    bool hasLatest = false;
};

ProbableLineupsViewModel::ProbableLineupsViewModel(ui::StrongRouter<ProbableLineupsRoute> strong)
    : router(std::move(strong)), streams_(std::make_unique<Streams>()) {}

// Defined here and not in the header, because destroying the unique_ptr needs the complete Streams
// type.
ProbableLineupsViewModel::~ProbableLineupsViewModel() = default;

std::shared_ptr<ProbableLineupsViewModel> ProbableLineupsViewModel::make(ui::StrongRouter<ProbableLineupsRoute> router) {
    ProbableLineupsService service;
    service.day = TimerManager::shared().currentDay(); // read once: later clock changes don't reach the screen
    return make(std::move(router),
                service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main()));
}

std::shared_ptr<ProbableLineupsViewModel> ProbableLineupsViewModel::make(ui::StrongRouter<ProbableLineupsRoute> router,
                                                                         Feed feed) {
    // Creation takes two steps because start calls weak_from_this, which yields an empty pointer
    // until a shared_ptr owns the object. Plain new is used since make_shared can't reach the
    // private constructor.
    auto model = std::shared_ptr<ProbableLineupsViewModel>(new ProbableLineupsViewModel(std::move(router)));
    model->start(std::move(feed));
    return model;
}

void ProbableLineupsViewModel::start(Feed feed) {
    using Lineups = std::vector<ProbableLineups>;
    // A success stays open (one list, no end); a failure gives one empty list and ends.
    streams_->data = feed.catchError([](const fnd::Error&) { return rx::Observable<Lineups>::just({}); }).share(1);
    // The mapping lambdas capture these relays by value and not the view model, so the streams it
    // owns don't hold a reference back to it.
    const Relays builders = relays();
    // Emits once the feed has delivered a list, then again whenever the list or the selected id
    // changes. Sharing it lets the strip and the sections use one combination.
    auto combined = rx::combineLatest(streams_->data, selectedMatchId.asObservable()).share(1);
    streams_->matches =
        combined
            .map([](const std::tuple<Lineups, std::int64_t>& t) { return probableLineupsStrip(std::get<0>(t), std::get<1>(t)); })
            .asDriver(std::vector<ProbableLineupsSection>{});
    streams_->sections = combined
                             .map([builders](const std::tuple<Lineups, std::int64_t>& t) {
                                 return probableLineupsSections(std::get<0>(t), std::get<1>(t), builders);
                             })
                             .asDriver(std::vector<ProbableLineupsSection>{});
    streams_->searchable =
        streams_->data.map([builders](const Lineups& lineups) { return probableLineupsSearchablePlayers(lineups, builders); });
    searchVieModel = std::make_shared<ProbableLineupsSearchViewModel>(streams_->searchable, searchText, selectedMatchId);

    // The subscriptions live in this object's own disposeBag, so a strong capture would form a
    // cycle and keep the view model alive for good. Each handler locks the pointer and does
    // nothing once the object is gone.
    std::weak_ptr<ProbableLineupsViewModel> weak = weak_from_this();
    // First: selects the earliest match before the other subscribers see the list.
    disposeBag.insert(streams_->data.subscribe([weak](const Lineups& lineups) {
        auto self = weak.lock();
        if (!self) return;
        // The list is stored before the id is accepted, so whatever reacts to the new id at once
        // already finds the matching list here. An empty list selects id 0.
        self->streams_->latest = lineups;
        self->streams_->hasLatest = true;
        self->selectedMatchId.accept(probableLineupsFirstMatchId(lineups));
    }));
    disposeBag.insert(selectedPlayerId.asObservable().subscribe([weak](const std::int64_t& id) {
        if (auto self = weak.lock()) self->router.trigger(ProbableLineupsRoute::player(id));
    }));
    disposeBag.insert(selectedTeamId.asObservable().subscribe([weak](const std::int64_t& id) {
        if (auto self = weak.lock()) self->router.trigger(ProbableLineupsRoute::team(id));
    }));
    disposeBag.insert(showLastNews.asObservable().subscribe([weak](const rx::Void&) {
        auto self = weak.lock();
        if (!self || !self->streams_->hasLatest) return;
        const auto& lineups = self->streams_->latest;
        const auto id = self->selectedMatchId.value();
        // The match is looked up at the moment of the tap, so the news belongs to the match
        // selected then. An id that isn't in the list, or a match without news, triggers no route.
        auto match = std::find_if(lineups.begin(), lineups.end(), [id](const auto& m) { return m.id == id; });
        if (match != lineups.end() && match->news) self->router.trigger(ProbableLineupsRoute::news(*match->news));
    }));
}

rx::Driver<std::vector<ProbableLineupsSection>> ProbableLineupsViewModel::sectionsDataSource() const {
    return streams_->sections;
}

rx::Driver<std::vector<ProbableLineupsSection>> ProbableLineupsViewModel::matchesDataSource() const { return streams_->matches; }

rx::Observable<bool> ProbableLineupsViewModel::noDataHidden() const {
    // True as soon as there is a match, which hides the notice. A failed feed arrives as an empty
    // list and so gives false; before the first list nothing is emitted.
    return streams_->data.map([](const std::vector<ProbableLineups>& lineups) { return !lineups.empty(); });
}

rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> ProbableLineupsViewModel::searchbleContent() const {
    return streams_->searchable;
}

rx::Observable<std::vector<ProbableLineups>> ProbableLineupsViewModel::data() const { return streams_->data; }

} // namespace drovo
