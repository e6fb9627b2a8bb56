/*
 * Holds the logic of the switch: which player each slot shows, which formations are offered, and
 * the list a player is picked from. The picks themselves are kept in the shared
 * SetLineupFieldBenchDataModel; taps and the picker write there, and the slot and formation states
 * are derived from its observables. Reload signals check stored picks against the current line-up
 * and clear those that no longer fit. The field state feeds the bench state, and both feed the
 * formation state, so they have to be created in that order.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"

#include <algorithm>
#include <set>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/VelandraModule.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailability.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchEngine.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

using SwitchState = SetLineupSwitchSelectionViewState;
using FormationState = SetLineupSwitchFormationSelectionState;

// One common role is enough. An empty list on either side gives false, so a player without roles
// matches nobody.
bool switchShareRole(const std::vector<PlayerRole>& a, const std::vector<PlayerRole>& b) {
    return std::any_of(a.begin(), a.end(), [&](PlayerRole r) { return std::find(b.begin(), b.end(), r) != b.end(); });
}

// The roles the Velandra slot of the starter takes in the line-up's formation.
std::vector<PlayerRole> switchVelandraSlotRoles(const SetLineupFieldBenchDataModel& model, const FormationPlayer& starter) {
    // The roles come from the slot the starter occupies, not from the starter himself. A starter
    // who is not on the field, an unknown module or a slot the module does not list each give an
    // empty list, which matches no bench player.
    auto slot = model.fieldSlot(starter);
    const auto* module = velandraModule(model.module());
    if (!slot || !module) return {};
    auto found = module->info.find(*slot);
    return found == module->info.end() ? std::vector<PlayerRole>{} : found->second.playerRoles;
}

// The last member is the player's id; the enabled and disabled states below carry 0 there.
SwitchState switchPlayerState(const FormationPlayer& player) {
    return {SwitchState::Kind::player, SetLineupSwitchPlayerViewModel(player), player.id};
}

} // namespace

// A selected cell is filled and has a clear border; an unselected one is clear inside with an
// outline. Members are initialised in the order the class declares them, so text has to be
// declared before formation: it reads the code that formation then takes over by move.
SetLineupSwitchFormationCellViewModel::SetLineupSwitchFormationCellViewModel(std::string code, bool selected)
    : containerColor(selected ? assetColor("primary") : ui::Color::clear()),
      borderColor(selected ? ui::Color::clear() : assetColor("outline")),
      isCheckHidden(!selected),
      textColor(assetColor(selected ? "onPrimary" : "outline")),
      text(dashedModule(code)),
      formation(std::move(code)),
      isSelected(selected) {}

// The version is the query part of the image address, so a new version gives a different address
// for the same picture. With base "b", image "x" and version "3" the result is "b/x.png?3". A
// missing base leaves an address that starts with the slash.
SetLineupSwitchPlayerViewModel::SetLineupSwitchPlayerViewModel(const FormationPlayer& player)
    : playerImageURL(ConfigurationValues::shared().value(ConfigurationKey::campioncini).value_or("") + "/" +
                     player.sampleImageName + ".png?" + player.version),
      playerName(player.name),
      teamAbbreviation(player.realTeam),
      firstRoleContainerColor(ui::Color::clear()),
      secondRoleContainerColor(ui::Color::clear()),
      thirdRoleContainerColor(ui::Color::clear()) {
    const auto& roles = player.roles;
    // Without a role the first badge keeps its clear colour and empty text from the initialisers.
    if (!roles.empty()) {
        firstRoleContainerColor = color(roles[0]);
        firstRoleDescription = toRaw(roles[0]);
    }
    // The hidden flags follow the number of roles, and they guard the indexing below. With two
    // roles the second badge is filled and the third stays hidden; a fourth role is not shown.
    isSecondRoleContainerHidden = roles.size() < 2;
    if (!isSecondRoleContainerHidden) {
        secondRoleContainerColor = color(roles[1]);
        secondRoleDescription = toRaw(roles[1]);
    }
    isThirdRoleContainerHidden = roles.size() < 3;
    if (!isThirdRoleContainerHidden) {
        thirdRoleContainerColor = color(roles[2]);
        thirdRoleDescription = toRaw(roles[2]);
    }
}

struct SetLineupSwitchViewModel::Impl {
    // The public getters hand out copies of these relays, and the constructor subscribes to the
    // same ones, so a tap accepted by the view arrives here.
    rx::PublishRelay<rx::Void> addBench, addField, info, removeBench, removeField;
    rx::PublishRelay<std::string> formationTapped;
    std::shared_ptr<SetLineupFieldBenchDataModel> dataModel;
    SwitchType type = SwitchType::notPresent;
    std::weak_ptr<SetLineupSwitchViewModelNavigationDelegate> delegate;
    // The engine is borrowed, not owned: one passed to the constructor has to outlive this object.
    const SetLineupSwitchEngine* engine = &SetLineupSwitchEngine::tresk();
    rx::Driver<SwitchState> fieldState, benchState;
    rx::Driver<FormationState> formationState;
    // Declared last and so destroyed first: the subscriptions end before the drivers, relays and
    // data model they use.
    rx::DisposeBag disposeBag;

    // Membership is tested by id against the current line-up, so a pick stored earlier can fail
    // this after the line-up changes.
    bool isStarter(const FormationPlayer& p) const { return dataModel->fieldPlayerIds().count(p.id) > 0; }
    bool isOnBench(const FormationPlayer& p) const { return dataModel->benchPlayerIds().count(p.id) > 0; }

    // The formations the switch allows with the chosen bench player; stores
    // the pick as the switch formation.
    FormationState offer() {
        std::vector<std::string> codes;
        const auto bench = dataModel->switchBenchPlayer();
        const auto state = availableSwitchPlayers(*dataModel, true, *engine);
        // Only the Full state carries formations per player. In other states, or with no bench
        // player chosen, the list stays empty. Duplicates are dropped but the engine's order is
        // kept, because the pick below may fall on the first entry.
        if (const auto* full = std::get_if<SetLineupSwitchAvailablePlayersState::Full>(&state.value()); full && bench)
            for (const auto& entry : full->players)
                if (entry.id() == bench->id)
                    for (const auto& code : entry.tactics())
                        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        // A formation stored for an earlier choice is cleared when nothing can be offered, so it
        // does not stay behind in the data model.
        if (codes.empty()) {
            dataModel->setSwitchFormation(std::nullopt);
            return {};
        }
        auto contains = [&](const std::string& code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
        std::string pick;
        const auto stored = dataModel->switchFormation();
        // The stored formation wins if it is still allowed, then the line-up's own, then the
        // engine's first. With codes 433 and 352, a stored 442 and a line-up in 352, the pick is
        // 352; with a line-up in 343 it is 433.
        if (stored && contains(*stored)) pick = *stored;
        else if (contains(dataModel->module())) pick = dataModel->module();
        else pick = codes.front();
        // This write feeds switchFormationObservable, one of the sources of the state being
        // computed. A further pass finds the pick stored and allowed, and so arrives at the same
        // result, which distinctUntilChanged holds back.
        dataModel->setSwitchFormation(pick);
        // Sorting comes after the pick, because codes.front() means the engine's first choice and
        // not the lowest code.
        std::sort(codes.begin(), codes.end());
        return {false, codes, pick};
    }

    bool benchPlayerStays(const SwitchState& field) const {
        const auto starter = dataModel->switchFieldPlayer();
        const auto bench = dataModel->switchBenchPlayer();
        // A bench player is kept only next to a valid starter and while he is still on the bench
        // himself.
        if (field.kind != SwitchState::Kind::player || !starter || !bench || !isOnBench(*bench)) return false;
        if (type == SwitchType::formationChange) {
            // Kept while the engine still lists him with a formation change.
            const auto ids = availableSwitchPlayers(*dataModel, true, *engine).allowedPlayerIds();
            return std::find(ids.begin(), ids.end(), bench->id) != ids.end();
        }
        // For any type other than formationChange and standard no bench player is kept.
        if (type != SwitchType::standard) return false;
        const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
        // In a velandra league the starter's slot decides which roles fit; elsewhere the starter's
        // own roles do. A bench player with one matching role stays.
        const auto allowed = velandra ? switchVelandraSlotRoles(*dataModel, *starter) : starter->roles;
        return switchShareRole(bench->roles, allowed);
    }
};

SetLineupSwitchViewModel::SetLineupSwitchViewModel(rx::Observable<rx::Void> fieldReload, rx::Observable<rx::Void> benchReload,
                                                   rx::Observable<rx::Void> formationReload,
                                                   std::shared_ptr<SetLineupFieldBenchDataModel> dataModel,
                                                   std::weak_ptr<SetLineupSwitchViewModelNavigationDelegate> delegate,
                                                   SwitchType type, const SetLineupSwitchEngine* engine)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    // A null engine keeps the default one set in Impl.
    if (engine) s.engine = engine;
    s.dataModel = std::move(dataModel);
    s.type = type;
    s.delegate = std::move(delegate);
    // Impl owns the streams and the bag, and those own the callbacks. A strong pointer in a
    // callback would close a cycle and keep Impl alive for good, so the callbacks lock this weak
    // one.
    std::weak_ptr<Impl> weak = impl_;
    auto model = s.dataModel;
    const SwitchState enabled{SwitchState::Kind::enabled, std::nullopt, 0};

    // A stored starter who is no longer on the field shows as an open slot at once, even before
    // the reload handler below clears him. The last state is shared and replayed, as the bench and
    // formation states and the view all read it.
    s.fieldState = model->switchFieldPlayerObservable()
                       .map([weak, enabled](const std::optional<FormationPlayer>& player) {
                           auto self = weak.lock();
                           if (self && player && self->isStarter(*player)) return switchPlayerState(*player);
                           return enabled;
                       })
                       .share(1)
                       .asDriver(enabled);
    // withLatestFrom emits when the bench pick emits and merely samples the field state, so a
    // change of starter alone does not refresh this slot. The bench check further down supplies
    // that refresh by writing the bench pick again.
    s.benchState = model->switchBenchPlayerObservable()
                       .withLatestFrom(s.fieldState.asObservable(),
                                       [weak, enabled](const std::optional<FormationPlayer>& player, const SwitchState& field) {
                                           // The bench slot is closed until a starter is chosen,
                                           // whatever bench pick may be stored.
                                           if (field.kind != SwitchState::Kind::player)
                                               return SwitchState{SwitchState::Kind::disabled, std::nullopt, 0};
                                           auto self = weak.lock();
                                           if (self && player && self->isOnBench(*player)) return switchPlayerState(*player);
                                           return enabled;
                                       })
                       .share(1)
                       .asDriver(enabled);
    s.formationState =
        rx::combineLatest(model->switchFormationObservable(), s.benchState.asObservable(), s.fieldState.asObservable())
            .map([weak](const std::tuple<std::optional<std::string>, SwitchState, SwitchState>& t) {
                auto self = weak.lock();
                if (!self) return FormationState{};
                const bool both =
                    std::get<1>(t).kind == SwitchState::Kind::player && std::get<2>(t).kind == SwitchState::Kind::player;
                // A formation has meaning only for a formation change with both players chosen. In
                // every other case the stored one is cleared here, as a side effect of computing
                // the state.
                if (self->type != SwitchType::formationChange || !both) {
                    self->dataModel->setSwitchFormation(std::nullopt);
                    return FormationState{};
                }
                return self->offer();
            })
            .distinctUntilChanged()
            .share(1)
            .asDriver(FormationState{});

    // Field revalidation: a switch starter who left the pitch is cleared.
    rx::merge(fieldReload, formationReload)
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            const auto starter = self->dataModel->switchFieldPlayer();
            // Runs after a field or formation reload. A starter still on the field is left
            // untouched; otherwise the pick is cleared, also when there was none.
            if (starter && self->isStarter(*starter)) return;
            self->dataModel->setSwitchFieldPlayer(std::nullopt);
        })
        .disposed(s.disposeBag);
    // Bench revalidation.
    rx::combineLatest(benchReload, s.fieldState.asObservable(), model->switchFieldPlayerObservable())
        .subscribe([weak](const std::tuple<rx::Void, SwitchState, std::optional<FormationPlayer>>& t) {
            auto self = weak.lock();
            // combineLatest waits for a first value from each source and then runs on a change in
            // any of them, so a new starter is checked against the bench pick too. Clearing is
            // done even when no bench player is stored: that write is what can make the bench
            // state look at the field again.
            if (!self || self->benchPlayerStays(std::get<1>(t))) return;
            self->dataModel->setSwitchBenchPlayer(std::nullopt);
        })
        .disposed(s.disposeBag);
    s.removeField.asObservable()
        .subscribe([weak](const rx::Void&) {
            // Only the starter is cleared here. The bench pick follows through the check above,
            // since benchPlayerStays asks for a starter.
            if (auto self = weak.lock()) self->dataModel->setSwitchFieldPlayer(std::nullopt);
        })
        .disposed(s.disposeBag);
    s.removeBench.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->dataModel->setSwitchBenchPlayer(std::nullopt);
        })
        .disposed(s.disposeBag);
    s.addField.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            auto delegate = self ? self->delegate.lock() : nullptr;
            if (!delegate) return;
            // The picker gets the ids of all current field players, read at the time of the tap.
            // An empty field gives the empty state with its reason, so the list can explain
            // itself.
            const auto ids = self->dataModel->fieldPlayerIds();
            const auto state =
                ids.empty()
                    ? SetLineupSwitchAvailablePlayersState::empty(SetLineupSwitchAvailablePlayersEmptyState::noAvailablePlayers)
                    : SetLineupSwitchAvailablePlayersState::onlyId({ids.begin(), ids.end()});
            delegate->showSwitchPlayerSelection(state, SetLineupSwitchSelectionType::field, self->type);
        })
        .disposed(s.disposeBag);
    s.addBench.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            auto delegate = self ? self->delegate.lock() : nullptr;
            if (!delegate) return;
            // The engine is asked at each tap, so the offer matches the line-up and starter of
            // that moment. The flag asks for players whose entry requires a formation change.
            delegate->showSwitchPlayerSelection(
                availableSwitchPlayers(*self->dataModel, self->type == SwitchType::formationChange, *self->engine),
                SetLineupSwitchSelectionType::bench, self->type);
        })
        .disposed(s.disposeBag);
    s.info.asObservable()
        .subscribe([](const rx::Void&) {
            const auto link = ConfigurationValues::shared().value(ConfigurationKey::setLineupSwitchInfoURL);
            // A missing link, or one that does not parse as a URL, makes the tap do nothing.
            if (!link) return;
            if (auto url = fnd::URL::fromString(*link)) ui::Application::shared().open(*url);
        })
        .disposed(s.disposeBag);
    s.formationTapped.asObservable()
        .subscribe([weak](const std::string& code) {
            // The tapped code is only stored. The formation state then runs offer(), which keeps
            // the code if the chosen bench player allows it and replaces it otherwise.
            if (auto self = weak.lock()) self->dataModel->setSwitchFormation(code);
        })
        .disposed(s.disposeBag);
}

SetLineupSwitchViewModel::~SetLineupSwitchViewModel() = default;

rx::Driver<SetLineupSwitchSelectionViewState> SetLineupSwitchViewModel::benchPlayerSelectionState() const {
    return impl_->benchState;
}
rx::Driver<SetLineupSwitchSelectionViewState> SetLineupSwitchViewModel::fieldPlayerSelectionState() const {
    return impl_->fieldState;
}
rx::Driver<SetLineupSwitchFormationSelectionState> SetLineupSwitchViewModel::formationSelectionState() const {
    return impl_->formationState;
}
rx::Driver<bool> SetLineupSwitchViewModel::isFormationSelectionHidden() const {
    return impl_->formationState.map([](const FormationState& state) { return state.isHidden; });
}
rx::Driver<std::vector<SetLineupSwitchFormationCellViewModel>> SetLineupSwitchViewModel::formationSelectionDatasource() const {
    // The returned driver may outlive this view model, so it holds Impl weakly. Once Impl is gone
    // no formation counts as stored and the first cell is marked.
    std::weak_ptr<Impl> weak = impl_;
    return impl_->formationState.map([weak](const FormationState& state) {
        std::vector<SetLineupSwitchFormationCellViewModel> cells;
        if (state.isHidden) return cells;
        auto self = weak.lock();
        const bool stored = self && self->dataModel->switchFormation().has_value();
        for (std::size_t i = 0; i < state.formations.size(); ++i) {
            const auto& code = state.formations[i];
            // With a stored formation the cell whose code equals the selected one is marked;
            // without one the first is. For 352 and 433 with 433 selected and stored, the second
            // cell is marked.
            cells.emplace_back(code, stored ? code == state.selected : i == 0);
        }
        return cells;
    });
}

rx::PublishRelay<rx::Void> SetLineupSwitchViewModel::addBenchPlayerTapped() const { return impl_->addBench; }
rx::PublishRelay<rx::Void> SetLineupSwitchViewModel::addFieldPlayerTapped() const { return impl_->addField; }
rx::PublishRelay<rx::Void> SetLineupSwitchViewModel::infoButtonTapped() const { return impl_->info; }
rx::PublishRelay<std::string> SetLineupSwitchViewModel::formationTapped() const { return impl_->formationTapped; }
rx::PublishRelay<rx::Void> SetLineupSwitchViewModel::removeBenchPlayerTapped() const { return impl_->removeBench; }
rx::PublishRelay<rx::Void> SetLineupSwitchViewModel::removeFieldPlayerTapped() const { return impl_->removeField; }
SwitchType SetLineupSwitchViewModel::type() const { return impl_->type; }
const std::shared_ptr<SetLineupFieldBenchDataModel>& SetLineupSwitchViewModel::dataModel() const { return impl_->dataModel; }

// ---- the selection list

struct SetLineupSwitchPlayerSelectionViewModel::Impl {
    // Taken from the availability state as given. It may name players the candidates lack, because
    // those are also looked up in the line-up.
    std::vector<std::int64_t> allowed;
    rx::PublishRelay<FormationPlayer> playerSelected;
    rx::PublishRelay<std::int64_t> statistics;
    // Stays empty unless the velandra header is shown.
    std::vector<PlayerRole> allowedRoles;
    std::optional<std::string> emptyReason;
    // Collected once in the constructor. Later changes to the line-up do not alter an open list;
    // only the mark on the current pick is updated.
    std::vector<FormationPlayer> candidates;
    bool headerHidden = true;
    bool isAdmin = false;
    SetLineupSwitchSelectionType selectionType = SetLineupSwitchSelectionType::field;
    rx::Driver<std::vector<SetLineupChoosePlayerCellPtr>> dataSource;
    // Held weakly, so this view model does not keep its screen alive.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

SetLineupSwitchPlayerSelectionViewModel::SetLineupSwitchPlayerSelectionViewModel(
    std::shared_ptr<SetLineupFieldBenchDataModel> dataModel, const SetLineupSwitchAvailablePlayersState& availablePlayers,
    SelectionType selectionType, SwitchType switchType, bool isAdmin)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    s.isAdmin = isAdmin;
    s.selectionType = selectionType;
    s.allowed = availablePlayers.allowedPlayerIds();
    // The reason is set only when the state itself is empty. A list that comes out empty after
    // filtering has no reason text.
    if (const auto* empty = std::get_if<SetLineupSwitchAvailablePlayersState::Empty>(&availablePlayers.value()))
        s.emptyReason = emptyListText(empty->state);
    // The set serves the lookups. The order of the candidates comes from the bench or field they
    // are read from, not from the list of ids.
    const std::set<std::int64_t> allowed(s.allowed.begin(), s.allowed.end());
    const bool bench = selectionType == SelectionType::bench;
    if (bench) {
        for (const auto& player : dataModel->bench()->allPlayers())
            if (allowed.count(player.id)) s.candidates.push_back(player);
    } else {
        for (const auto& [slot, player] : dataModel->field())
            if (allowed.count(player.id)) s.candidates.push_back(player);
    }
    // The header applies to one case: choosing a bench player for a standard switch in a velandra
    // league. Its roles come from the same function benchPlayerStays uses, so what the header
    // lists is what later decides whether the player is kept.
    if (bench && switchType == SwitchType::standard && LeagueInfo::shared().leagueType() == LeagueType::velandra) {
        s.headerHidden = false;
        if (auto starter = dataModel->switchFieldPlayer()) s.allowedRoles = switchVelandraSlotRoles(*dataModel, *starter);
    }
    // Copies go into the callback below, so it needs no pointer back to Impl, which owns the
    // driver it belongs to.
    auto candidates = s.candidates;
    auto statistics = s.statistics;
    auto choice = bench ? dataModel->switchBenchPlayerObservable() : dataModel->switchFieldPlayerObservable();
    s.dataSource = choice
                       .map([candidates, statistics](const std::optional<FormationPlayer>& current) {
                           // The rows are built anew each time the pick changes, and the flag
                           // passed to a row is false just for the current pick.
                           std::vector<SetLineupChoosePlayerCellPtr> rows;
                           for (const auto& player : candidates) {
                               auto row = std::make_shared<SetLineupChoosePlayerCellViewModel>(
                                   player, !(current && current->id == player.id), false);
                               // The rows send their statistics taps to one shared relay, so a
                               // single subscription below serves every row, including those built
                               // later.
                               row->playerStatisticsSelected.asObservable().bind(statistics);
                               rows.push_back(std::move(row));
                           }
                           orderChoosePlayerRows(rows);
                           return rows;
                       })
                       .asDriver(std::vector<SetLineupChoosePlayerCellPtr>{});

    std::weak_ptr<Impl> weak = impl_;
    s.statistics.asObservable()
        .subscribe([weak](std::int64_t playerId) {
            auto self = weak.lock();
            // Does nothing if no reference controller was set or it has already gone.
            if (auto screen = self ? self->referenceController.lock() : nullptr) showPlayerDetail(*screen, playerId);
        })
        .disposed(s.disposeBag);
    s.playerSelected.asObservable()
        .subscribe([weak, dataModel, bench](const FormationPlayer& player) {
            // Dismissing needs the screen, storing does not: the data model is held strongly by
            // this callback, so the pick is saved even when there is no screen left to close.
            if (auto self = weak.lock())
                if (auto screen = self->referenceController.lock()) screen->dismiss(true);
            if (bench) dataModel->setSwitchBenchPlayer(player);
            else dataModel->setSwitchFieldPlayer(player);
            // The formation belonged to the earlier pair of players. Clearing it after the new
            // player is stored lets offer() choose afresh, with the line-up's own formation first
            // in line.
            dataModel->setSwitchFormation(std::nullopt);
        })
        .disposed(s.disposeBag);
}

SetLineupSwitchPlayerSelectionViewModel::~SetLineupSwitchPlayerSelectionViewModel() = default;

const std::vector<std::int64_t>& SetLineupSwitchPlayerSelectionViewModel::allowedPlayersId() const { return impl_->allowed; }
rx::PublishRelay<FormationPlayer> SetLineupSwitchPlayerSelectionViewModel::playerSelected() const {
    return impl_->playerSelected;
}
rx::Driver<std::vector<SetLineupChoosePlayerCellPtr>> SetLineupSwitchPlayerSelectionViewModel::dataSource() const {
    return impl_->dataSource;
}
const std::optional<std::string>& SetLineupSwitchPlayerSelectionViewModel::emptyReason() const { return impl_->emptyReason; }
rx::Driver<bool> SetLineupSwitchPlayerSelectionViewModel::isEmptyViewHidden() const {
    // A fixed value, which is enough because the candidates do not change after construction.
    return rx::Driver<bool>::just(!impl_->candidates.empty());
}
rx::Driver<bool> SetLineupSwitchPlayerSelectionViewModel::isVelandraHeaderHidden() const {
    return rx::Driver<bool>::just(impl_->headerHidden);
}
const std::vector<PlayerRole>& SetLineupSwitchPlayerSelectionViewModel::allowedRoles() const { return impl_->allowedRoles; }
bool SetLineupSwitchPlayerSelectionViewModel::isAdmin() const { return impl_->isAdmin; }
// The list borrows the titles of the two add buttons, so the screen is headed by the words the
// user tapped.
std::string SetLineupSwitchPlayerSelectionViewModel::title() const {
    return localizedString(impl_->selectionType == SelectionType::bench ? "set_lineup_switch_bench_button"
                                                                        : "set_lineup_switch_field_button");
}
// Null once the controller is gone or if none was set.
std::shared_ptr<ui::ViewController> SetLineupSwitchPlayerSelectionViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
void SetLineupSwitchPlayerSelectionViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

} // namespace drovo
