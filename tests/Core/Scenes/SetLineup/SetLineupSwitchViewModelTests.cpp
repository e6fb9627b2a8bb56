// The switch editor against the line-up data model: slot states, the
// formation offer of a formation-change switch, the revalidations after
// reloads, the taps that open the selection list, and that list's candidates.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchEngine.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchResources.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;
using Kind = SetLineupSwitchSelectionViewState::Kind;

// Answers every question with the scripted bench players.
class ScriptedSwitchEngine : public SetLineupSwitchEngine {
public:
    // Both questions ignore their arguments and return a copy of the same member. The fixture
    // hands the view model a pointer to this object, so a test can assign a new answer after the
    // view model is built and it will be seen the next time the view model asks.
    tresk::SwitchBenchwarmersOutput classicBenchwarmers(std::int32_t, const std::string&, const std::vector<std::string>&,
                                                        const std::vector<tresk::SoccerPlayerTresk>&, bool) const override {
        return answer;
    }
    tresk::SwitchBenchwarmersOutput velandraBenchwarmers(std::int32_t, const std::string&,
                                                         const std::vector<tresk::SoccerPlayerTresk>&,
                                                         const std::vector<tresk::SoccerPlayerTresk>&, bool) const override {
        return answer;
    }
    tresk::SwitchBenchwarmersOutput answer;
};

// Stands in for the screen that would open the selection list. It keeps the state and the slot
// type of a call and drops the switch type, so tests can check which slot was tapped and which ids
// were offered, but not the kind of switch.
struct RecordingSwitchDelegate : SetLineupSwitchViewModelNavigationDelegate {
    void showSwitchPlayerSelection(const SetLineupSwitchAvailablePlayersState& state, SetLineupSwitchSelectionType type,
                                   SwitchType) override {
        shown.push_back({state, type});
    }
    std::vector<std::pair<SetLineupSwitchAvailablePlayersState, SetLineupSwitchSelectionType>> shown;
};

// Member order matters here. The engine, the model and the relays are declared before the view
// model, so they outlive it, and the bag is declared after it, so the subscriptions are disposed
// of before the view model is destroyed. Keep this order when adding members.
class SwitchTest : public SetLineupTest {
protected:
    // The strip's cell models name the kit's colours.
    void SetUp() override {
        SetLineupTest::SetUp();
        registerUIKitResources();
        registerSetLineupSwitchResources();
    }
    // Starts from a league with the given switch kind and formations: starters 5 and 6 in slots 4
    // and 5, and 20 and 21 on the bench. The raw value must name a known switch kind, because the
    // optional is dereferenced unchecked and 0 or 4 would give nothing. A second call in one test
    // replaces the model, the delegate and the view model, so the earlier choices are gone.
    void build(std::int64_t switchType, std::vector<std::string> modules = {"352"}) {
        LineupLeagueOptions options;
        options.switchTypeRaw = switchType;
        options.moduli = std::move(modules);
        // The options have to be stored before the model is made, since the line-up takes its
        // formations from the stored league.
        storeLeague(options);
        model = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
        model->placeOnField(lineupPlayer(5, {R::C}), {0, 4});
        model->placeOnField(lineupPlayer(6, {R::C}), {0, 5});
        model->placeOnBench(lineupPlayer(20, {R::C}), {0, 0});
        model->placeOnBench(lineupPlayer(21, {R::A}), {0, 1});
        delegate = std::make_shared<RecordingSwitchDelegate>();
        // The view model gets the three relays as plain signals: they say that something changed,
        // and the state itself comes from the shared model. That is why the tests edit the model
        // first and send the reload afterwards.
        vm = std::make_unique<SetLineupSwitchViewModel>(fieldReload.asObservable(), benchReload.asObservable(),
                                                        module.asObservable().mapToVoid(), model, delegate,
                                                        *switchTypeFromRaw(switchType), &engine);
        vm->fieldPlayerSelectionState().drive([&](const SetLineupSwitchSelectionViewState& s) { field = s.kind; }).disposed(bag);
        vm->benchPlayerSelectionState().drive([&](const SetLineupSwitchSelectionViewState& s) { bench = s.kind; }).disposed(bag);
        vm->formationSelectionState().drive([&](const SetLineupSwitchFormationSelectionState& s) { offer = s; }).disposed(bag);
        vm->formationSelectionDatasource()
            .drive([&](const std::vector<SetLineupSwitchFormationCellViewModel>& c) { cells = c; })
            .disposed(bag);
        // Drivers deliver through the dispatch queue, so it is drained here to let the captured
        // values hold the initial state before a test looks at them.
        dispatch::TestMode::runUntilIdle();
    }

    // Sets the starter before the bench player, the order the editor imposes, as the bench slot
    // stays disabled until a starter is chosen. Both are midfielders, so the role rule keeps the
    // pair. The queue is drained once at the end, after both writes.
    void chooseBoth() {
        model->setSwitchFieldPlayer(lineupPlayer(5, {R::C}));
        model->setSwitchBenchPlayer(lineupPlayer(20, {R::C}));
        dispatch::TestMode::runUntilIdle();
    }

    ScriptedSwitchEngine engine;
    std::shared_ptr<SetLineupFieldBenchDataModel> model;
    std::shared_ptr<RecordingSwitchDelegate> delegate;
    rx::BehaviorRelay<rx::Void> fieldReload{rx::Void{}}, benchReload{rx::Void{}};
    // Its text does not reach the view model, because build maps it to a bare signal. A line-up on
    // "442" can therefore be tested while this relay still holds "352".
    rx::BehaviorRelay<std::string> module{"352"};
    std::unique_ptr<SetLineupSwitchViewModel> vm;
    rx::DisposeBag bag;
    // The start values differ from what a fresh standard switch gives, enabled and disabled, so a
    // stream that delivers nothing fails the first expectations instead of passing by chance.
    Kind field = Kind::disabled, bench = Kind::player;
    SetLineupSwitchFormationSelectionState offer;
    std::vector<SetLineupSwitchFormationCellViewModel> cells;
};

TEST_F(SwitchTest, SlotsFollowTheChosenPlayers) {
    // Player 20 is allowed with an empty set of formations; player 21 is on the bench but not in
    // the answer.
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer(20, {})});
    build(2);
    EXPECT_EQ(field, Kind::enabled);
    EXPECT_EQ(bench, Kind::disabled);
    // The bench slot depends on the starter: it goes from disabled to enabled once player 5 is
    // chosen, and to player once player 20 is.
    model->setSwitchFieldPlayer(lineupPlayer(5, {R::C}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(field, Kind::player);
    EXPECT_EQ(bench, Kind::enabled);
    model->setSwitchBenchPlayer(lineupPlayer(20, {R::C}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(bench, Kind::player);
    EXPECT_TRUE(offer.isHidden) << "a standard switch never offers formations";
    EXPECT_EQ(model->switchFormation(), std::nullopt);

    // The bench player left the bench: cleared at the next bench reload.
    model->placeOnField(lineupPlayer(20, {R::C}), {0, 6});
    benchReload.accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(model->switchBenchPlayer(), std::nullopt);
    // The bench slot returns to enabled and not to disabled, because starter 5 is still chosen and
    // a replacement can be picked.
    EXPECT_EQ(bench, Kind::enabled);

    // A bench player of another role than the leaving starter's is cleared.
    model->setSwitchBenchPlayer(lineupPlayer(21, {R::A}));
    // Player 21 is still on the bench, so this clearing has another cause than the one before: an
    // attacker cannot replace midfielder 5, and the engine's answer does not list 21 either.
    benchReload.accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(model->switchBenchPlayer(), std::nullopt);

    // Removing the starter: field enabled, bench disabled.
    vm->removeFieldPlayerTapped().accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(field, Kind::enabled);
    EXPECT_EQ(bench, Kind::disabled);
}

TEST_F(SwitchTest, FormationChangeOffersTheEngineCodes) {
    using Bw = tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer;
    // The codes are deliberately out of order, which keeps two rules apart: the offer is shown
    // sorted, while the fallback choice is the first code as the engine gave it.
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{Bw(20, tresk::TacticSet{"433", "343", "352"})});
    build(3, {"352"});
    chooseBoth();
    EXPECT_FALSE(offer.isHidden);
    EXPECT_EQ(offer.formations, (std::vector<std::string>{"343", "352", "433"}));
    // The line-up's own formation wins when the engine lists it, and it is written to the model
    // without a tap.
    EXPECT_EQ(offer.selected, "352");
    EXPECT_EQ(model->switchFormation(), std::optional<std::string>("352"));
    // The cells follow the sorted offer, so index 1 is "352". The size is asserted first because
    // the next lines index into the vector.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[1].isSelected);
    EXPECT_FALSE(cells[0].isSelected);

    vm->formationTapped().accept("433");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(offer.selected, "433");
    // A reload keeps a bench player the engine still lists.
    benchReload.accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(model->switchBenchPlayer()->id, 20);

    // The same offer on a "442" line-up picks the engine's first code.
    build(3, {"442"});
    chooseBoth();
    // "442" is not among the codes, so the choice falls back to "433", first in the engine's
    // order, and not to "343", first in the sorted offer.
    EXPECT_EQ(offer.selected, "433");
    // A bench player listed with no formations hides the row.
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{Bw(20, {})});
    // Replacing the answer publishes nothing by itself; the writes to the model that follow give
    // the view model a reason to ask again. The formation is emptied beforehand, so the last
    // expectation shows that it is not filled in again.
    model->setSwitchFormation(std::nullopt);
    model->setSwitchBenchPlayer(lineupPlayer(20, {R::C}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(offer.isHidden);
    EXPECT_EQ(model->switchFormation(), std::nullopt);
}

TEST_F(SwitchTest, TapsOpenTheSelectionWithItsState) {
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer(20, {})});
    build(2);
    // The queue is not drained between the tap and the check, so the delegate has to be called
    // while the tap is being accepted.
    vm->addFieldPlayerTapped().accept(rx::Void{});
    ASSERT_EQ(delegate->shown.size(), 1u);
    EXPECT_EQ(delegate->shown[0].second, SetLineupSwitchSelectionType::field);
    auto ids = delegate->shown[0].first.allowedPlayerIds();
    // Sorted before comparing because the order of the allowed ids is not part of what is tested.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 6}));

    model->setSwitchFieldPlayer(lineupPlayer(5, {R::C}));
    vm->addBenchPlayerTapped().accept(rx::Void{});
    ASSERT_EQ(delegate->shown.size(), 2u);
    // Player 21 sits on the bench too, but the engine lists only 20, so the state handed to the
    // list leaves 21 out.
    EXPECT_EQ(delegate->shown[1].first.allowedPlayerIds(), std::vector<std::int64_t>{20});

    // The list: bench candidates the engine allows, the current choice not selectable.
    model->setSwitchBenchPlayer(lineupPlayer(20, {R::C}));
    // The list works from the ids it is given. Of 20, 21 and 99, the last is not on the bench and
    // yields no row; 21 is listed although the chosen starter has another role, because the list
    // does not repeat that check.
    SetLineupSwitchPlayerSelectionViewModel list(model, SetLineupSwitchAvailablePlayersState::onlyId({20, 21, 99}),
                                                 SetLineupSwitchSelectionType::bench, SwitchType::standard, false);
    std::vector<std::pair<std::int64_t, bool>> rows;
    bool emptyHidden = false, headerHidden = false;
    list.dataSource()
        .drive([&](const std::vector<SetLineupChoosePlayerCellPtr>& r) {
            // A delivery carries the whole list, so the rows are replaced; appending would count
            // players twice after a second delivery.
            rows.clear();
            for (const auto& row : r) rows.emplace_back(row->player.id, row->isSelectable);
        })
        .disposed(bag);
    list.isEmptyViewHidden().drive([&](bool h) { emptyHidden = h; }).disposed(bag);
    list.isVelandraHeaderHidden().drive([&](bool h) { headerHidden = h; }).disposed(bag);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(rows, (std::vector<std::pair<std::int64_t, bool>>{{20, false}, {21, true}}));
    EXPECT_TRUE(emptyHidden);
    EXPECT_TRUE(headerHidden) << "classic league";

    // A formation belongs to the bench player it was offered for. Picking 21 in place of 20
    // therefore also empties the "343" set here, and both writes reach the model before the queue
    // is drained.
    model->setSwitchFormation("343");
    list.playerSelected().accept(lineupPlayer(21, {R::A}));
    EXPECT_EQ(model->switchBenchPlayer()->id, 21);
    EXPECT_EQ(model->switchFormation(), std::nullopt);

    SetLineupSwitchPlayerSelectionViewModel none(
        model, SetLineupSwitchAvailablePlayersState::empty(SetLineupSwitchAvailablePlayersEmptyState::noStarters),
        SetLineupSwitchSelectionType::field, SwitchType::standard, false);
    EXPECT_TRUE(none.emptyReason().has_value());
    // The flag is still true from the first list, so reading false afterwards proves that this
    // second list delivered its own value.
    none.isEmptyViewHidden().drive([&](bool h) { emptyHidden = h; }).disposed(bag);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(emptyHidden);
}

} // namespace
} // namespace drovo::test
