/*
 * Keeps the set of players marked as not played, derives the table's sections from it, and turns
 * the marks into a simulation request. A tap sends a player's id over a relay shared by the rows;
 * the id is toggled in the set, and the new set makes data() emit rebuilt sections. A simulate
 * event builds the request from the current marks, sends it and pushes the results screen on
 * success. The state sits in a shared Impl, so callbacks can hold it weakly and do nothing if it
 * is gone when they run.
 */
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorService.hpp"
#include "Core/Scenes/Simulator/Simulator.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultController.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionFieldHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionPlayerViewModel.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

constexpr const char* velandraSimUnselectedImage = "select.gray.icon";
constexpr const char* velandraSimSelectedImage = "delete.red.icon";

// An empty module is replaced with a localized text, so the header label is not left blank.
std::string velandraSimModuleText(const std::string& module) {
    return module.empty() ? localizedString("velandra_sim.no_formation") : module;
}

} // namespace

VelandraSimSelectionPlayerViewModel::VelandraSimSelectionPlayerViewModel(std::int64_t id, bool isRedacted, std::string nameText,
                                                                         std::vector<PlayerRole> roles, std::string buttonImage)
    : id(id),
      isRedacted(isRedacted),
      nameText(std::move(nameText)),
      roles(std::move(roles)),
      buttonImage(std::move(buttonImage)) {}

// Storing a copy works because copies of a relay stand for the same stream, which the factory at
// the end also counts on.
void VelandraSimSelectionPlayerViewModel::bindSelect(const rx::PublishRelay<std::int64_t>& relay) { select_ = relay; }

// Without an earlier bindSelect there is no relay, and the tap is dropped.
void VelandraSimSelectionPlayerViewModel::selectTapped() const {
    if (select_) select_->accept(id);
}

// Leaves this row unchanged and returns a new one, so the stored rows can be reused for the next
// set of marks. With marked = {7}, player 7 gets the selected image and player 9 the unselected
// one.
VelandraSimSelectionCellViewModel VelandraSimSelectionCellViewModel::applySelection(const std::set<std::int64_t>& marked) const {
    auto image = [&](const VelandraSimSelectionPlayerViewModel& p) {
        return p.withButtonImage(marked.count(p.id) ? velandraSimSelectedImage : velandraSimUnselectedImage);
    };
    return {image(leftPlayerViewModel), rightPlayerViewHidden, image(rightPlayerViewModel)};
}

// Copying the whole object also copies the private relay; a player built anew from the public
// fields would lose his taps.
VelandraSimSelectionPlayerViewModel VelandraSimSelectionPlayerViewModel::withButtonImage(std::string image) const {
    auto copy = *this;
    copy.buttonImage = std::move(image);
    return copy;
}

struct VelandraSimSelectionViewModel::Impl {
    std::vector<VelandraSimSelectionCellViewModel> rows;
    VelandraSimulatorTeamInfo home;
    std::optional<VelandraSimulatorTeamInfo> away;
    bool secondTeamAvailable = false;
    rx::PublishRelay<std::int64_t> playerSelected;
    rx::PublishRelay<rx::Void> simulate;
    // Holds the ids marked as not played; empty means that everyone plays.
    rx::BehaviorRelay<std::set<std::int64_t>> selected{std::set<std::int64_t>{}};
    std::optional<VelandraSimulatorService> service;
    std::weak_ptr<ui::ViewController> referenceController;
    // One simulation at a time: taps while one runs are ignored.
    bool simulating = false;
    rx::DisposeBag disposeBag;

    // The first 11 rows form the field section and the rest the bench. 18 rows give 11 and 7,
    // while 11 or fewer give no bench section at all. With no rows the result is still one empty
    // field section, so the field header stays.
    std::vector<VelandraSimSelectionSection> sections(const std::set<std::int64_t>& marked) const {
        VelandraSimSelectionFieldHeaderViewModel header{velandraSimModuleText(home.module),
                                                        velandraSimModuleText(away ? away->module : ""), !secondTeamAvailable};
        VelandraSimSelectionSection field{VelandraSimSelectionSection::Kind::field, header, {}};
        VelandraSimSelectionSection bench{VelandraSimSelectionSection::Kind::bench, std::nullopt, {}};
        for (std::size_t i = 0; i < rows.size(); ++i) (i < 11 ? field : bench).rows.push_back(rows[i].applySelection(marked));
        std::vector<VelandraSimSelectionSection> out{std::move(field)};
        if (rows.size() > 11) out.push_back(std::move(bench));
        return out;
    }

    static VelandraSimulatorTeam team(const VelandraSimulatorTeamInfo& info,
                                      const std::vector<const VelandraSimSelectionPlayerViewModel*>& models,
                                      const std::set<std::int64_t>& notPlayed) {
        VelandraSimulatorTeam team;
        team.id = info.id;
        // Drops the dashes, so "4-3-3" is sent as "433".
        for (char c : info.module)
            if (c != '-') team.initialModule += c;
        for (const auto* model : models) {
            // A redacted entry is a placeholder and not a player, so it must not reach the
            // request.
            if (model->isRedacted) continue;
            VelandraSimulatorPlayer player;
            player.id = model->id;
            const bool marked = notPlayed.count(model->id) > 0;
            // A marked player is sent with rank 56 and played false, others with rank 6 and played
            // true. Both fields come from the same mark, so they cannot disagree.
            player.rank = marked ? 56 : 6;
            player.played = !marked;
            player.malus = 0;
            team.players.push_back(player);
        }
        return team;
    }

    VelandraSimulatorRequest makeSimulatorRequest(const std::vector<VelandraSimSelectionSection>& sections,
                                                  const std::set<std::int64_t>& notPlayed) const {
        // These are pointers into sections, which spares copying the players. They are used up
        // before the method returns, so it is enough that sections lives through the call, even as
        // a temporary.
        std::vector<const VelandraSimSelectionPlayerViewModel*> left, right;
        for (const auto& section : sections)
            for (const auto& row : section.rows) {
                left.push_back(&row.leftPlayerViewModel);
                right.push_back(&row.rightPlayerViewModel);
            }
        VelandraSimulatorRequest request;
        // The home team goes first. The away team follows when the flag is set and its info
        // exists; either one alone leaves a request with one team.
        request.teams.push_back(team(home, left, notPlayed));
        if (secondTeamAvailable && away) request.teams.push_back(team(*away, right, notPlayed));
        return request;
    }

    // Does nothing when the screen is gone or is not inside a navigation controller, as there is
    // then nowhere to push the results.
    void showResults(const VelandraSimulatorResponse& response) const {
        auto screen = referenceController.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!navigation) return;
        auto model = std::make_shared<VelandraSimResultViewModel>(response, secondTeamAvailable);
        auto results = std::make_shared<VelandraSimResultController>(model);
        model->setReferenceController(results);
        navigation->pushViewController(results, true);
    }
};

VelandraSimSelectionViewModel::VelandraSimSelectionViewModel(
    std::vector<VelandraSimSelectionCellViewModel> rows, VelandraSimulatorTeamInfo homeTeamInfo,
    std::optional<std::vector<VelandraSimSelectionCellViewModel>>, std::optional<VelandraSimulatorTeamInfo> awayTeamInfo,
    bool secondTeamAvailable, rx::PublishRelay<std::int64_t> playerSelected, VelandraSimulatorService service)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    s.rows = std::move(rows);
    s.home = std::move(homeTeamInfo);
    s.away = std::move(awayTeamInfo);
    s.secondTeamAvailable = secondTeamAvailable;
    s.playerSelected = playerSelected;
    s.service = std::move(service);
    // The subscription captures the relay itself and not Impl, so it does not keep its owner
    // alive.
    auto selected = s.selected;
    s.playerSelected.asObservable()
        .subscribe([selected](std::int64_t id) {
            auto set = selected.value();
            // erase returns 0 when the id was absent, and then it is inserted, so a tap toggles
            // the mark. From {7}, a tap on 9 gives {7, 9} and a second tap on 9 gives {7} again.
            if (!set.erase(id)) set.insert(id);
            selected.accept(set);
        })
        .disposed(s.disposeBag);
    // The subscription lives in Impl's own disposeBag, so a strong capture would form a cycle and
    // Impl would never be freed.
    std::weak_ptr<Impl> weak = impl_;
    s.simulate.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self || self->simulating || !self->service) return;
            // The marks are read once, so the sections and the not-played flags in the request
            // come from the same set.
            auto marks = self->selected.value();
            auto body = self->makeSimulatorRequest(self->sections(marks), marks);
            self->service->setRequest(body);
            // Set before the request starts, so a further tap is turned away by the check above
            // until the completion clears it.
            self->simulating = true;
            ActivityIndicatorView::shared()->show();
            self->service->request(
                dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                [weak](fnd::Result<VelandraSimulatorService::ResponseModel> result) {
                    // Hidden before the owner is checked, so the indicator also goes away when the
                    // view model died during the request.
                    ActivityIndicatorView::shared()->hide();
                    auto owner = weak.lock();
                    if (!owner) return;
                    // Cleared before the result is examined, so the user can try again after a
                    // failure too.
                    owner->simulating = false;
                    if (result.isFailure())
                        return ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::error);
                    const auto& data = result.value().data;
                    if (!data) return;
                    // The results need the user's team for their header and left column.
                    if (data->teams.empty())
                        return ToastPresenter::shared()->show(localizedString("general.error"), ToastStyle::error);
                    owner->showResults(*data);
                });
        })
        .disposed(s.disposeBag);
}

VelandraSimSelectionViewModel::~VelandraSimSelectionViewModel() = default;

// The behavior relay replays its current value to a new subscriber, so the table gets its first
// list without waiting for a tap. An empty list stands in if Impl is gone or the stream fails.
rx::Driver<std::vector<VelandraSimSelectionSection>> VelandraSimSelectionViewModel::data() const {
    std::weak_ptr<Impl> weak = impl_;
    return impl_->selected.asObservable()
        .map([weak](const std::set<std::int64_t>& marked) {
            auto self = weak.lock();
            return self ? self->sections(marked) : std::vector<VelandraSimSelectionSection>{};
        })
        .asDriver(std::vector<VelandraSimSelectionSection>{});
}
rx::PublishRelay<rx::Void> VelandraSimSelectionViewModel::simulateButtonTapped() const { return impl_->simulate; }
rx::BehaviorRelay<std::set<std::int64_t>> VelandraSimSelectionViewModel::currentSelectedPlayers() const {
    return impl_->selected;
}
const VelandraSimulatorTeamInfo& VelandraSimSelectionViewModel::homeTeamInfo() const { return impl_->home; }
bool VelandraSimSelectionViewModel::secondTeamAvailable() const { return impl_->secondTeamAvailable; }
const std::optional<VelandraSimulatorTeamInfo>& VelandraSimSelectionViewModel::awayTeamInfo() const { return impl_->away; }
std::optional<VelandraSimulatorRequest> VelandraSimSelectionViewModel::makeSimulatorRequest(
    const std::vector<VelandraSimSelectionSection>& sections, const std::set<std::int64_t>& notPlayedIds) const {
    return impl_->makeSimulatorRequest(sections, notPlayedIds);
}
// Builds the same body a tap on simulate would send for the current marks, without sending it.
std::optional<VelandraSimulatorRequest> VelandraSimSelectionViewModel::makeRequest() const {
    const auto marks = impl_->selected.value();
    return impl_->makeSimulatorRequest(impl_->sections(marks), marks);
}
void VelandraSimSelectionViewModel::showResults(const VelandraSimulatorResponse& response) const { impl_->showResults(response); }
std::shared_ptr<ui::ViewController> VelandraSimSelectionViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
// Kept weakly, because the screen already owns this view model and a strong pointer back would
// keep both alive.
void VelandraSimSelectionViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

std::shared_ptr<VelandraSimSelectionViewModel> makeVelandraSimSelectionViewModel(const std::vector<FormationPlayer>& players,
                                                                                 std::int64_t teamId, std::string module) {
    // One relay is bound to the rows and also handed to the view model, which is how taps in the
    // rows reach its set of marks.
    rx::PublishRelay<std::int64_t> taps;
    std::vector<VelandraSimSelectionCellViewModel> rows;
    for (const auto& player : players) {
        VelandraSimSelectionPlayerViewModel left(player.id, false, player.name, player.roles, velandraSimUnselectedImage);
        left.bindSelect(taps);
        // The right side is a filler for a screen with one team. It is redacted, so it is left out
        // of the request, and the row hides it, so its id of 0 cannot be tapped.
        VelandraSimSelectionPlayerViewModel right(0, true, "", {}, velandraSimUnselectedImage);
        right.bindSelect(taps);
        rows.push_back({std::move(left), true, std::move(right)});
    }
    // With no away info and the second team off, the header hides the away label and the request
    // holds the home team alone.
    return std::make_shared<VelandraSimSelectionViewModel>(
        std::move(rows), VelandraSimulatorTeamInfo{teamId, std::move(module)}, std::nullopt, std::nullopt, false, taps,
        VelandraSimulatorService(VelandraSimulatorService::simulatorEndpoint, http::HTTPMethod::post));
}

// Going through make also registers the screen with the view model, which showResults needs to
// find the navigation controller.
std::shared_ptr<ui::ViewController> makeVelandraSimulatorScreen(std::shared_ptr<VelandraSimSelectionViewModel> viewModel) {
    return VelandraSimSelectionController::make(std::move(viewModel));
}

} // namespace drovo
