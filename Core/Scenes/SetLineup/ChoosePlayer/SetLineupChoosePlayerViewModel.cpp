/*
 * Prepares the rows of the player chooser and reacts to its taps. choosePlayerSections splits the
 * candidates by whether they are already placed and by what is being filled, then orders each
 * group with setLineupPlayerComesFirst. players delivers the result as a stream computed in the
 * background, makeSections returns it directly. All state sits in Impl, which the subscriptions
 * reach through weak pointers: a statistics tap opens the player's detail and a pick dismisses the
 * reference controller, so that controller must be set before either can have an effect.
 */
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// The rank depends on the league type: C is 2 in the classic order but 7 in the velandra one. A
// role outside the league's list has no rank, which the comparison treats as undecided.
std::optional<int> choosePlayerRoleRank(PlayerRole role, bool velandra) {
    if (!velandra) {
        switch (role) {
        case PlayerRole::P: return 0;
        case PlayerRole::D: return 1;
        case PlayerRole::C: return 2;
        case PlayerRole::A: return 3;
        default: return std::nullopt;
        }
    }
    static const PlayerRole order[] = {PlayerRole::Por, PlayerRole::Dc, PlayerRole::B, PlayerRole::Dd,
                                       PlayerRole::Ds,  PlayerRole::E,  PlayerRole::M, PlayerRole::C,
                                       PlayerRole::T,   PlayerRole::W,  PlayerRole::A, PlayerRole::Pc};
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        if (order[i] == role) return i;
    return std::nullopt;
}

bool choosePlayerComesFirst(const SetLineupChoosePlayerCellViewModel& a, const SetLineupChoosePlayerCellViewModel& b,
                            bool velandra) {
    return setLineupPlayerComesFirst(a.player, a.isMalus, b.player, b.isMalus, velandra);
}

} // namespace

// False means "not known to come first", not "comes after". Unranked roles, or a role on one side
// only, give false in both directions. In velandra leagues a player without malus precedes one
// with it, before roles are looked at; elsewhere the malus is ignored.
bool setLineupPlayerComesFirst(const FormationPlayer& a, bool aMalus, const FormationPlayer& b, bool bMalus, bool velandra) {
    if (velandra && aMalus != bMalus) return !aMalus;
    const bool aHas = !a.roles.empty();
    const bool bHas = !b.roles.empty();
    if (aHas && bHas && a.roles.front() != b.roles.front()) {
        auto ra = choosePlayerRoleRank(a.roles.front(), velandra);
        auto rb = choosePlayerRoleRank(b.roles.front(), velandra);
        return ra && rb && *ra < *rb;
    }
    if (aHas != bHas) return false;
    return a.name < b.name;
}

// std::sort cannot take this rule, since it is no strict weak ordering: a player without roles is
// undecided against both a P and a D, though P precedes D. An undecided neighbour also stops the
// walk, so D, no role, P stays in that order.
void orderChoosePlayerRows(std::vector<SetLineupChoosePlayerCellPtr>& rows) {
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    // Insertion: an entry moves before another only when the rule says it
    // comes first, so undecided pairs keep their order.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto row = rows[i];
        std::size_t j = i;
        while (j > 0 && choosePlayerComesFirst(*row, *rows[j - 1], velandra)) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = row;
    }
}

struct SetLineupChoosePlayerViewModel::Impl {
    std::vector<FormationPlayer> players;
    std::vector<FormationPlayer> otherPlayers;
    std::set<std::int64_t> placed;
    std::set<std::int64_t> malus;
    // Three states: no value for choosing a captain, false for a pitch slot, true for the bench.
    // Testing the optional itself asks "slot or bench, not captain"; the value needs a
    // dereference.
    std::optional<bool> isBench;
    bool isAdmin = false;
    // Weak, because the screen owns the model and a strong pointer back would keep both alive.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::PublishRelay<FormationPlayer> playerSelected;
    rx::PublishRelay<std::int64_t> statistics;
    rx::DisposeBag disposeBag;
};

SetLineupChoosePlayerViewModel::SetLineupChoosePlayerViewModel(std::vector<FormationPlayer> players,
                                                               std::vector<FormationPlayer> otherPlayers,
                                                               std::set<std::int64_t> placedPlayerIds,
                                                               std::set<std::int64_t> malusPlayerIds, std::optional<bool> isBench,
                                                               bool isAdmin)
    : impl_(std::make_shared<Impl>()) {
    impl_->isAdmin = isAdmin;
    impl_->players = std::move(players);
    impl_->otherPlayers = std::move(otherPlayers);
    impl_->placed = std::move(placedPlayerIds);
    impl_->malus = std::move(malusPlayerIds);
    impl_->isBench = isBench;
    // The subscriptions are stored in Impl's own bag, so a strong capture of Impl would keep it
    // from ever being destroyed.
    std::weak_ptr<Impl> weak = impl_;
    impl_->statistics.asObservable()
        .subscribe([weak](std::int64_t playerId) {
            auto self = weak.lock();
            if (!self) return;
            if (auto controller = self->referenceController.lock()) showPlayerDetail(*controller, playerId);
        })
        .disposed(impl_->disposeBag);
    impl_->playerSelected.asObservable()
        .subscribe([weak](const FormationPlayer&) {
            auto self = weak.lock();
            if (!self) return;
            if (auto controller = self->referenceController.lock()) controller->dismiss(true);
        })
        .disposed(impl_->disposeBag);
}

SetLineupChoosePlayerViewModel::~SetLineupChoosePlayerViewModel() = default;

rx::PublishRelay<FormationPlayer> SetLineupChoosePlayerViewModel::playerSelected() const { return impl_->playerSelected; }

std::string SetLineupChoosePlayerViewModel::title() const {
    if (!impl_->isBench) return localizedString("set_lineup.choose_player.title.captains");
    return localizedString(*impl_->isBench ? "set_lineup.choose_player.title.bench" : "set_lineup.choose_player.title.field");
}

bool SetLineupChoosePlayerViewModel::isAdmin() const { return impl_->isAdmin; }
void SetLineupChoosePlayerViewModel::setIsAdmin(bool isAdmin) { impl_->isAdmin = isAdmin; }
std::shared_ptr<ui::ViewController> SetLineupChoosePlayerViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
void SetLineupChoosePlayerViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

namespace {

std::vector<ChoosePlayerSection> choosePlayerSections(const SetLineupChoosePlayerViewModel::Impl& s) {
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    auto row = [&](const FormationPlayer& player, bool selectable) {
        auto cell = std::make_shared<SetLineupChoosePlayerCellViewModel>(player, selectable, s.malus.count(player.id) > 0);
        // Forwards the row's own tap relay to the model's single statistics relay, which the
        // constructor listens to.
        cell->playerStatisticsSelected.asObservable().bind(s.statistics);
        return cell;
    };
    std::vector<SetLineupChoosePlayerCellPtr> notSelected, selectable, notSelectable;
    for (const auto& player : s.players) {
        const bool placed = s.placed.count(player.id) > 0;
        // The optional is tested for having a value, so this holds for a pitch slot as well as the
        // bench. Placed players are left for the third section there.
        if (s.isBench && placed) continue;
        // With players 1, 2, 3 and 2 placed, a captain choice lists all three here with 2 dimmed.
        // A pitch slot or bench lists 1 and 3, both selectable.
        notSelected.push_back(row(player, s.isBench || !placed));
    }
    for (const auto& player : s.otherPlayers) selectable.push_back(row(player, true));
    // Placed players can be picked only for a pitch slot in a velandra league; for the bench, and
    // in other leagues, they are shown dimmed. A captain choice leaves this section empty.
    if (s.isBench)
        for (const auto& player : s.players)
            if (s.placed.count(player.id)) notSelectable.push_back(row(player, !*s.isBench && velandra));
    orderChoosePlayerRows(notSelected);
    orderChoosePlayerRows(selectable);
    orderChoosePlayerRows(notSelectable);
    const bool bench = s.isBench.value_or(false);
    using Kind = ChoosePlayerSectionModel::Kind;
    // The three sections are returned in this order even when empty, so section 0 is the one the
    // controller shows without a header.
    return {ChoosePlayerSection{{Kind::notSelected, false}, std::move(notSelected)},
            ChoosePlayerSection{{Kind::selectable, bench}, std::move(selectable)},
            ChoosePlayerSection{{Kind::notSelectable, bench}, std::move(notSelectable)}};
}

} // namespace

std::vector<ChoosePlayerSection> SetLineupChoosePlayerViewModel::makeSections() const { return choosePlayerSections(*impl_); }

rx::Observable<std::vector<ChoosePlayerSection>> SetLineupChoosePlayerViewModel::players() const {
    std::weak_ptr<Impl> weak = impl_;
    // Deferred, so the sections are built from the current state at subscription, on a utility
    // queue, and delivered on the main thread. The lock keeps Impl alive while they are built; if
    // the model has gone, the stream completes without a value.
    return rx::Observable<std::vector<ChoosePlayerSection>>::deferred([weak] {
               auto self = weak.lock();
               if (!self) return rx::Observable<std::vector<ChoosePlayerSection>>::empty();
               return rx::Observable<std::vector<ChoosePlayerSection>>::just(choosePlayerSections(*self));
           })
        .subscribeOn(rx::ConcurrentDispatchQueueScheduler::make(dispatch::QoS::utility))
        .observeOn(rx::MainScheduler::instance());
}

} // namespace drovo
