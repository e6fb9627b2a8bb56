/*
 * Runs the medical list as a chain of streams around one state relay, which goes from loading to
 * loaded or error. The feed result is written to the relay; players, failures and the loading flag
 * are derived from it. Rows combine those players with the selected filter, while the button
 * colours depend on the filter alone. The make function builds the model and wires the chain
 * before handing it out.
 */
#include "Core/Scenes/ProbableLineups/Medical/MedicalListViewModel.hpp"

#include "Core/Network/Services/Players/UnavailableLineups.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// Defined here and only declared in the header, so the destructor must stay in this file, where
// the type is complete for unique_ptr.
struct MedicalListViewModel::Streams {
    rx::BehaviorRelay<State> state{State{}};
    rx::Driver<std::vector<MedicalListCellViewModel>> rows;
    rx::Driver<MedicalButtonsViewModel> buttons;
    rx::Driver<MedicalListFailure> errors;
    rx::Driver<bool> loading;
    rx::Driver<bool> emptyHidden;
};

MedicalListViewModel::MedicalListViewModel(std::shared_ptr<MedicalListUseCases> useCases)
    : useCases_(std::move(useCases)), streams_(std::make_unique<Streams>()) {}

MedicalListViewModel::~MedicalListViewModel() = default;

std::shared_ptr<MedicalListViewModel> MedicalListViewModel::make(std::shared_ptr<MedicalListUseCases> useCases) {
    // The constructor is private, so make_shared cannot reach it.
    auto model = std::shared_ptr<MedicalListViewModel>(new MedicalListViewModel(std::move(useCases)));
    model->start();
    return model;
}

void MedicalListViewModel::start() {
    // A copy of the relay shares its value with the original. The subscription captures this copy,
    // not the model, and so does not keep the model alive.
    auto state = streams_->state;
    // This subscription starts the one request.
    disposeBag.insert(useCases_->getUnavailablePlayersListUseCase->execute()
                          .map([](const fnd::Result<std::vector<UnavailableLineups>>& result) {
                              // Each result builds a fresh State, so players and error are not
                              // carried over from an earlier one.
                              State s;
                              if (result.isSuccess()) {
                                  s.kind = State::Kind::loaded;
                                  s.players = result.value();
                              } else {
                                  s.kind = State::Kind::error;
                                  s.error = result.error();
                              }
                              return s;
                          })
                          .subscribe([state](const State& s) { state.accept(s); }));
    auto getPlayers = useCases_->getPlayersUseCase;
    auto players =
        state.asObservable()
            .map([getPlayers](const State& s) {
                // Loading and error are reduced as an empty feed, so rows exist in those states
                // too, as an empty list.
                return getPlayers->execute(s.kind == State::Kind::loaded ? s.players : std::vector<UnavailableLineups>{});
            })
            .share();
    // Choosing the same filter again rebuilds neither rows nor colours.
    auto filter = selectedFilter_.asObservable().distinctUntilChanged();
    auto cells = useCases_->getCellViewModels;
    // A filter change reuses the latest players and rebuilds only the rows; it sends no new
    // request.
    streams_->rows = rx::combineLatest(players, filter)
                         .map([cells](const std::tuple<MedicalListPlayers, MedicalFilterType>& t) {
                             return cells->execute(std::get<0>(t), std::get<1>(t));
                         })
                         .asDriver(std::vector<MedicalListCellViewModel>{});
    streams_->errors = state.asObservable()
                           .compactMap([](const State& s) -> std::optional<MedicalListFailure> {
                               // Only an error state that holds an error passes; loading and
                               // loaded emit nothing here.
                               if (s.kind != State::Kind::error || !s.error) return std::nullopt;
                               return MedicalListFailure{*s.error};
                           })
                           .asDriverOnErrorJustComplete();
    streams_->loading = state.asObservable().map([](const State& s) { return s.kind == State::Kind::loading; }).asDriver(false);
    // False whenever there are no rows, whatever the cause: no matching players, loading or a
    // failure. Only isLoading and error tell these apart.
    streams_->emptyHidden = streams_->rows.asObservable()
                                .map([](const std::vector<MedicalListCellViewModel>& rows) { return !rows.empty(); })
                                .asDriverOnErrorJustComplete();
    streams_->buttons =
        filter.map([](const MedicalFilterType& f) { return MedicalButtonsViewModel(f); }).asDriverOnErrorJustComplete();
}

rx::Driver<std::vector<MedicalListCellViewModel>> MedicalListViewModel::dataSource() const { return streams_->rows; }
rx::Driver<MedicalButtonsViewModel> MedicalListViewModel::buttonsViewModel() const { return streams_->buttons; }
rx::Driver<MedicalListFailure> MedicalListViewModel::error() const { return streams_->errors; }
rx::Driver<bool> MedicalListViewModel::isLoading() const { return streams_->loading; }
rx::Driver<bool> MedicalListViewModel::isEmptyStateHidden() const { return streams_->emptyHidden; }

} // namespace drovo
