// The line-up editor's model as its screen uses it: the checks that refuse to
// open it, the load, the outputs it fixes at construction, the share text, the
// save chain against the loopback server (options sheet, administrator
// refresh, confirmation popup, failures), slot taps and drops, and its release
// with the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupStreams.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterController.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareViewModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/SetLineupGetRequest.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionViewModel.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// The save is judged by the success flag of the competition's entry as well as by the HTTP status;
// the failure test sends the same shape with that flag false. The id is the competition the tests
// open.
const std::string setLineupSavedReply = R"({"success":true,"data":{"ids":[{"id_comp":7,"success":true}]}})";

class ViewModelTest : public SetLineupScreenTest {
protected:
    // Eleven starters on "343" and a goalkeeper on the bench, player 1 captain, 2 vice.
    static void fillLineup(SetLineupViewModel& vm) {
        // Needs a finished load, since the loaded formation is null before it. The roster is
        // ordered by id, so index 0 is player 1 and index 11 is player 12. Players go straight
        // into the data model and the captain relays, without opening a chooser.
        const auto roster = vm.loadedFormation()->players;
        for (int slot = 0; slot < 11; ++slot) vm.dataModel()->placeOnField(roster[static_cast<std::size_t>(slot)], {0, slot});
        vm.dataModel()->placeOnBench(roster[11], {0, 0});
        vm.selectedCaptain().accept(roster[0]);
        vm.selectedViceCaptain().accept(roster[1]);
    }
};

// Runs a table of leagues through the opening check and then through the view model's factory,
// which must refuse with the same message. The later cases differ in which stored data they spoil
// and whether the caller is an administrator.
TEST_F(ViewModelTest, OpeningCheckRefusesWhatCannotBeSet) {
    struct Case {
        const char* name;
        std::function<void(ViewModelTest&)> setup;
        std::int64_t competition;
        bool isAdmin;
        std::int64_t team = 42;
        std::string expected; // "" opens
    };
    const std::string deadline = "Sei fuori tempo massimo per inserire la formazione";
    const std::string roster = "Non puoi schierare la formazione perchè la rosa della tua squadra non è completa";
    const std::string rest = "In questo turno la tua squadra riposa. Seleziona un'altra competizione.";
    const std::string ended = "Questa competizione è terminata.";
    auto checked = [](ViewModelTest&) {};
    auto withCheck = [this] { configure({{"check_formazione", "true"}}); };
    std::vector<Case> cases;
    // The team comes last with a default, so only the two cases about an unusable team have to
    // name it.
    auto add = [&](const char* name, std::function<void(ViewModelTest&)> setup, std::int64_t competition, bool isAdmin,
                   std::string expected, std::int64_t team = 42) {
        Case c;
        c.name = name;
        c.setup = std::move(setup);
        c.competition = competition;
        c.isAdmin = isAdmin;
        c.expected = std::move(expected);
        c.team = team;
        cases.push_back(std::move(c));
    };
    add("competition 0", checked, 0, false, "Questa competizione non esiste");
    add("unstored team", checked, 7, false, "Questa squadra non esiste", 99);
    // Being an administrator does not help here: a team that does not exist is refused for both
    // roles.
    add("team 0", checked, 7, true, "Questa squadra non esiste", 0);
    // The limit is exclusive: a deadline equal to the current date is already too late, while one
    // 3600 seconds ahead opens.
    add(
        "deadline equal to the device date", [](ViewModelTest&) { setDeadline(0); }, 7, false, deadline);
    add(
        "deadline ahead", [](ViewModelTest&) { setDeadline(3600); }, 7, false, "");
    // This case and the next store the same incomplete roster. Only the configuration entry
    // differs, so the pair shows that the roster rule is enforced just when the server switches it
    // on.
    add(
        "incomplete roster without the check", [](ViewModelTest&) { storeTeam(false); }, 7, false, "");
    add(
        "incomplete roster with the check",
        [&](ViewModelTest&) {
            storeTeam(false);
            withCheck();
        },
        7, false, roster);
    // The deadline is moved ahead so that the refusal cannot come from the time limit and must
    // come from the rest day.
    add(
        "rest day",
        [&](ViewModelTest&) {
            storeCompetition(38, true);
            setDeadline(3600);
            withCheck();
        },
        7, false, rest);
    add(
        "ended competition",
        [&](ViewModelTest&) {
            storeCompetition(11);
            setDeadline(3600);
            withCheck();
        },
        7, false, ended);
    // Run as an administrator on purpose: taking part in the competition is a rule the role does
    // not lift.
    add(
        "team outside the competition",
        [&](ViewModelTest&) {
            storeCompetition(38, false, false);
            setDeadline(3600);
            withCheck();
        },
        7, true, "Questa squadra non partecipa a questa competizione.");
    // Breaks four rules at once, namely the deadline, the roster, the rest day and the ended
    // competition, and still opens because administrators are exempt from all four.
    add(
        "administrator skips four",
        [&](ViewModelTest&) {
            setDeadline(0);
            storeTeam(false);
            storeCompetition(11, true);
            withCheck();
        },
        7, true, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The database and the configuration outlast a case, so both are put back to an openable
        // state before the case's own setup changes them. Reversing this order would wipe out the
        // setup.
        storeOpenable();
        configure({});
        c.setup(*this);
        auto result = setLineupOpeningCheck(c.competition, c.team, c.isAdmin);
        // The message for the user travels as the error's domain; the code stays 0 and tells
        // nothing apart.
        EXPECT_EQ(result.isFailure() ? result.error().domain() : "", c.expected);
        if (result.isFailure()) {
            EXPECT_EQ(result.error().code(), 0);
        }
        auto made = SetLineupViewModel::make(c.competition, c.team, 12, c.isAdmin);
        EXPECT_EQ(made.isFailure() ? made.error().domain() : "", c.expected);
        // The timer manager is shared by the whole process, so its server date is cleared to keep
        // one case's clock from deciding the next case's deadline.
        TimerManager::shared().setServerDate(std::nullopt);
    }
}

// Everything else is openable, so the refusal can only come from the empty formation list: without
// a formation there is no pitch to lay out.
TEST_F(ViewModelTest, ALeagueWithoutFormationsDoesNotOpen) {
    LineupLeagueOptions options;
    options.moduli = {};
    storeOpenable(options);
    auto made = SetLineupViewModel::make(7, 42, 12, false);
    ASSERT_TRUE(made.isFailure());
    EXPECT_EQ(made.error().domain(), "Impossibile recuperare le opzioni di lega.");
    EXPECT_EQ(made.error().code(), 0);
}

// Compares the two roles on the same velandra league with a standard switch. An administrator gets
// no simulator button, no menu items and no header; a coach gets the button, four menu items and
// the header.
TEST_F(ViewModelTest, FixedOutputsFollowTheLeagueAndTheRole) {
    for (bool isAdmin : {false, true}) {
        SCOPED_TRACE(isAdmin ? "administrator" : "coach");
        LineupLeagueOptions options;
        options.switchTypeRaw = 2;
        storeOpenable(options);
        // The league is stored as classic first and then turned into a velandra one, with a
        // formation of that mode replacing "343" before the view model reads the options.
        LeagueInfo::shared().setLeagueType(LeagueType::velandra);
        options.moduli = {"4231"};
        storeOptions(options);
        auto vm = SetLineupViewModel::make(7, 42, 12, isAdmin).value();
        EXPECT_EQ(vm->teamName(), "Dream Team");
        EXPECT_EQ(vm->competitionName(), "Competition 7");
        EXPECT_EQ(vm->switchType(), SwitchType::standard);
        EXPECT_EQ(vm->velandraSimButtonHidden(), isAdmin);
        // Values are collected in vectors, not in single variables, so the expectations also prove
        // that these outputs deliver exactly once.
        std::vector<std::string> days;
        std::vector<std::size_t> menu;
        std::vector<bool> header;
        rx::DisposeBag bag;
        vm->leagueDayString().subscribe([&](const std::string& d) { days.push_back(d); }).disposed(bag);
        vm->menuDatasource()
            .drive([&](const std::vector<SetLineupMenuCellViewModel>& m) { menu.push_back(m.size()); })
            .disposed(bag);
        vm->isHeaderHidden().subscribe([&](bool h) { header.push_back(h); }).disposed(bag);
        dispatch::TestMode::runUntilIdle();
        // The view model was made for day 12, yet the label says 5: it shows the league's own
        // matchday and not the number passed in.
        EXPECT_EQ(days, std::vector<std::string>{"5ª giornata"});
        EXPECT_EQ(menu, std::vector<std::size_t>{isAdmin ? 0u : 4u});
        EXPECT_EQ(header, std::vector<bool>{isAdmin});
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
    }
    // 0 and 4 name no switch kind, so the view model falls back to the same value that 1 stands
    // for, and a league with an unknown number simply has no switch.
    for (std::int64_t raw : {0, 1, 4}) {
        LineupLeagueOptions options;
        options.switchTypeRaw = raw;
        storeOptions(options);
        EXPECT_EQ(SetLineupViewModel::make(7, 42, 12, false).value()->switchType(), SwitchType::notPresent) << raw;
    }
}

// Three irregular states are set up at once: an empty slot, a captain who is also vice-captain,
// and two bench players.
TEST_F(ViewModelTest, ShareTextListsPitchCaptainsAndBench) {
    storeOpenable();
    auto vm = open();
    ASSERT_TRUE(vm);
    fillLineup(*vm);
    vm->dataModel()->placeOnBench(vm->loadedFormation()->players[4], {0, 1}); // slot 4 empties
    vm->selectedViceCaptain().accept(vm->loadedFormation()->players[0]);      // captain and vice at once
    // The pitch is listed by slot, so the gap left by player 5 prints as a dash in fifth place.
    // Player 1 is marked only as captain although he holds both posts, and player 2 loses his mark
    // because the vice-captaincy moved away from him.
    std::string expected = "Dream Team\nBy Anna & Bruno\n\rPlayer 1 (C)\nPlayer 2\nPlayer 3\nPlayer 4\n-\n";
    for (int id = 6; id <= 11; ++id) expected += "Player " + std::to_string(id) + "\n";
    // The bench follows the rule line in position order, which puts player 12 before player 5
    // despite the ids.
    expected += "-------------\nPlayer 12\nPlayer 5\n";
    EXPECT_EQ(vm->shareText(), expected);
}

TEST_F(ViewModelTest, CoachWithOneCompetitionSavesWithoutSheetOnce) {
    storeOpenable();
    Route slow(200, {}, setLineupSavedReply, "application/json");
    // The delay keeps the first request open long enough for the second tap to arrive while it is
    // still running.
    slow.delaySeconds = 0.3;
    server.route("/v1_legaFormazioni/salva", slow);
    auto vm = open();
    ASSERT_TRUE(vm);
    fillLineup(*vm);
    vm->saveButtonSelected().accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(presented()) << "no options to offer: no sheet";
    vm->saveButtonSelected().accept(rx::Void{}); // while the first is in flight
    // The answer comes over a real loopback connection, so the test has to pump until it arrives;
    // draining the queue once would not be enough.
    ASSERT_TRUE(pumpUntil([&] { return presented() != nullptr; }));
    EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupConfirmPopupController>(presented()));
    // One request for two taps: a tap during a running save is dropped, not queued.
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/salva"), 1u);
    // The save is also the last request received, because a coach's save is not followed by a
    // refresh of the live line-ups.
    EXPECT_EQ(server.requests().back().method, "PUT");
    EXPECT_EQ(requestsTo("/v2_legaFormazioni/formazioniLive"), 0u);
}

// Follows the administrator's chain: the save button opens the options sheet, the sheet's own
// button sends the save, the refresh comes after it, and the confirmation popup closes the chain.
// It runs once with a refresh that answers and once with one that fails, and the popup is expected
// both times.
TEST_F(ViewModelTest, AdministratorSavesThroughTheSheetThenRefreshes) {
    for (bool refreshFails : {false, true}) {
        SCOPED_TRACE(refreshFails ? "refresh fails" : "refresh answers");
        storeOpenable();
        // More than one competition gives the sheet something to offer; compare the coach with a
        // single competition, who saves without it.
        storeCompetitions(3);
        server.route("/v1_legaFormazioni/salvaAdmin", Route(200, {}, setLineupSavedReply, "application/json"));
        server.route("/v2_legaFormazioni/formazioniLive",
                     refreshFails ? Route(500, {}, "", "text/plain")
                                  : Route(200, {}, R"({"success":true,"data":[]})", "application/json"));
        auto vm = open(true);
        ASSERT_TRUE(vm);
        fillLineup(*vm);
        vm->saveButtonSelected().accept(rx::Void{});
        settle();
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(presented());
        ASSERT_TRUE(sheet);
        auto options = std::dynamic_pointer_cast<SetLineupSaveOptionsController>(sheet->injectedController);
        ASSERT_TRUE(options);
        std::vector<bool> visibility;
        rx::DisposeBag bag;
        options->viewModel()->visibilityOptionAvailable().subscribe([&](bool v) { visibility.push_back(v); }).disposed(bag);
        // An administrator is not offered the visibility choice, and the value that stays in force
        // is visible.
        EXPECT_EQ(visibility, std::vector<bool>{false});
        EXPECT_TRUE(options->viewModel()->visibleToOpponents().value());
        // The server's request log runs on through both passes, so the second pass already starts
        // with the one save of the first.
        EXPECT_EQ(requestsTo("/v1_legaFormazioni/salvaAdmin"), refreshFails ? 1u : 0u) << "nothing sent before the sheet's save";

        // The clock stands still, so the sheet's closing (0.3 s) outlasts the
        // answers: the popup waits for the closing instead of being refused.
        std::vector<std::string> refused;
        // A refused presentation leaves only a log line, so the log is watched for it. The sink
        // refers to a local vector and must be removed again before that vector goes out of scope.
        fnd::LogSink::set([&](const std::string& tag, const std::string& line) {
            if (tag == "UI" && line.find("Attempt to present") != std::string::npos) refused.push_back(line);
        });
        options->viewModel()->saveButtonTapped().accept(rx::Void{});
        // The saving flag is up as soon as the tap returns, which is what lets the editor turn
        // away another save.
        EXPECT_TRUE(vm->isSaving());
        // Only the network is pumped forward here, not the test clock. Both answers are in while
        // the sheet's closing animation has not moved, which is the overlap the next checks need.
        ASSERT_TRUE(pumpUntil([&] { return !vm->isSaving(); }));
        EXPECT_EQ(presented(), sheet) << "the sheet is still leaving";
        EXPECT_TRUE(sheet->isBeingDismissed());
        EXPECT_FALSE(std::dynamic_pointer_cast<SetLineupConfirmPopupController>(sheet->presentedViewController()));
        // Exactly the length of the closing animation. Once it has ended, the waiting popup can be
        // presented from the editor.
        dispatch::TestMode::advance(0.3);
        dispatch::TestMode::runUntilIdle();
        fnd::LogSink::set({});
        EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupConfirmPopupController>(presented()));
        // The message after the check is evaluated only when the check fails, that is when the
        // vector has an entry, so front() is not called on an empty one.
        EXPECT_TRUE(refused.empty()) << refused.front();
        const auto sent = server.requests();
        ASSERT_GE(sent.size(), 3u);
        // The save is second to last and the refresh last, which fixes their order. The size check
        // above keeps this index in range.
        const auto& save = sent[sent.size() - 2];
        EXPECT_EQ(save.path, "/v1_legaFormazioni/salvaAdmin");
        EXPECT_EQ(save.method, "POST");
        const auto& refresh = sent.back();
        EXPECT_EQ(refresh.path, "/v2_legaFormazioni/formazioniLive");
        EXPECT_NE(refresh.query.find("id_comp=7"), std::string::npos) << refresh.query;
        EXPECT_NE(refresh.query.find("giornata=12"), std::string::npos) << refresh.query;
        settle();
        // Takes down the popup and the editor, so the second pass opens a new editor from the
        // root.
        navigation->dismiss(false);
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(ViewModelTest, FailedSavesShowTheToastAndNoPopup) {
    struct Case {
        const char* name;
        Route route;
        std::string toast;
    };
    // The two cases fail at different levels: an HTTP error, and a 200 reply whose entry for
    // competition 7 says it was not saved. The second must be treated as a failed save too.
    const std::vector<Case> cases{
        {"server error", Route(500, {}, "", "text/plain"), ""},
        {"a competition not saved",
         Route(200, {}, R"({"success":true,"data":{"ids":[{"id_comp":7,"success":false}]}})", "application/json"),
         localizedString("general.error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeOpenable();
        server.route("/v1_legaFormazioni/salva", c.route);
        auto vm = open();
        ASSERT_TRUE(vm);
        fillLineup(*vm);
        vm->saveButtonSelected().accept(rx::Void{});
        ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
        EXPECT_NE(toastText().find(c.toast), std::string::npos) << toastText();
        EXPECT_FALSE(presented());
        // A failed save must not cost the user any work: the eleven starters stay in the model,
        // ready for another attempt.
        EXPECT_EQ(vm->dataModel()->fieldPlayerIds().size(), 11u) << "the line-up is kept";
        // A later save that succeeds shows the popup.
        server.route("/v1_legaFormazioni/salva", Route(200, {}, setLineupSavedReply, "application/json"));
        // Tapping again on the same view model shows that a failure ends the saving state; if it
        // stayed set, this tap would be dropped and the popup would not come.
        vm->saveButtonSelected().accept(rx::Void{});
        EXPECT_TRUE(pumpUntil([&] { return presented() != nullptr; }));
        settle();
        navigation->dismiss(false);
        navigation->popToRootViewController(false);
        // The banner is removed before the next case, whose wait for a toast would otherwise be
        // met at once by the old text.
        ToastView::hideBanner(false);
        settle(5);
    }
}

// With the check switched on, an empty line-up is stopped on the device: a toast appears and no
// request leaves. The second half shows that the validation runs anew with each tap and does not
// remember the earlier refusal.
TEST_F(ViewModelTest, InvalidLineupToastsAndValidatesAgain) {
    storeOpenable();
    configure({{"check_formazione", "true"}});
    server.route("/v1_legaFormazioni/salva", Route(200, {}, setLineupSavedReply, "application/json"));
    auto vm = open();
    ASSERT_TRUE(vm);
    vm->saveButtonSelected().accept(rx::Void{});
    settle();
    EXPECT_FALSE(toastText().empty());
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/salva"), 0u);
    ToastView::hideBanner(false);
    settle(5);
    // The same view model now holds eleven starters, a bench player and both captains, which
    // passes, so the total of one request belongs to this second tap.
    fillLineup(*vm);
    vm->saveButtonSelected().accept(rx::Void{});
    EXPECT_TRUE(pumpUntil([&] { return presented() != nullptr; }));
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/salva"), 1u);
}

// Subscribers who are waiting together share one request, but a finished load is not kept for
// latecomers. Code that needs the loaded formation later has to hold on to it, since subscribing
// again means loading again.
TEST_F(ViewModelTest, LoadingIsSharedWithoutReplay) {
    storeOpenable();
    auto model = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
    auto stream = currentFormation(SetLineupGetRequest{"7", 42, 12}, model);
    int first = 0, second = 0, later = 0;
    rx::DisposeBag bag;
    stream.subscribe([&](const std::shared_ptr<const CurrentFormation>&) { ++first; }).disposed(bag);
    stream.subscribe([&](const std::shared_ptr<const CurrentFormation>&) { ++second; }).disposed(bag);
    // Both subscriptions were made before the answer arrived, so one request serves the two of
    // them.
    ASSERT_TRUE(pumpUntil([&] { return first == 1 && second == 1; }));
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/visualizza"), 1u);
    EXPECT_EQ(server.requests().back().query.find("id_comp=7") != std::string::npos, true);
    // By now the shared load has ended. This subscription starts a second request, and the first
    // subscriber does not receive its result.
    stream.subscribe([&](const std::shared_ptr<const CurrentFormation>&) { ++later; }).disposed(bag);
    ASSERT_TRUE(pumpUntil([&] { return later == 1; }));
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/visualizza"), 2u);
    EXPECT_EQ(first, 1);
}

TEST_F(ViewModelTest, ActionsBeforeTheLoadOrAfterAFailedOneDoNothing) {
    storeOpenable();
    server.route("/v1_legaFormazioni/visualizza", Route(500, {}, "", "text/plain"));
    auto made = SetLineupViewModel::make(7, 42, 12, false);
    ASSERT_TRUE(made.isSuccess());
    auto vm = made.value();
    // The screen is put together by hand here, so that the taps below arrive before the load has
    // been answered.
    screen = SetLineupController::make(vm);
    navigation->pushViewController(screen, false);
    // Nothing is loaded yet, so there is no roster to choose from and the taps have to be ignored;
    // they must not be kept for later either, as nothing opens after the wait.
    vm->fieldIndexSelected().accept({0, 3});
    vm->setCaptainSelected().accept(rx::Void{});
    settle();
    EXPECT_FALSE(presented());
    // The toast marks the moment the load has failed, so the taps that follow test the state after
    // the failure and not the wait before it.
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(vm->loadedFormation(), nullptr);
    vm->fieldIndexSelected().accept({0, 3});
    vm->benchIndexSelected().accept({0, 0});
    settle();
    EXPECT_FALSE(presented());
}

// A tap on an empty pitch slot opens the chooser, while a tap on an occupied bench position
// empties it. In between, two quick placements are counted to check that redraws are gathered.
TEST_F(ViewModelTest, SlotTapsOpenTheChooserAndPlacementsRedrawOnce) {
    storeOpenable();
    auto vm = open();
    ASSERT_TRUE(vm);
    std::vector<SetLineupSections> pitch;
    rx::DisposeBag bag;
    vm->fieldData().subscribe([&](const SetLineupSections& s) { pitch.push_back(s); }).disposed(bag);
    settle(0.1);
    // Taken after the first drawing has settled, so later growth can be put down to the placements
    // alone.
    const auto builds = pitch.size();

    // On "343" slot 0 is the goalkeeper, 1 to 3 are defenders, 4 to 7 midfielders and 8 to 10
    // attackers, so slot 4 asks for a midfielder.
    vm->fieldIndexSelected().accept({0, 4});
    settle();
    auto chooserStack = presentedChooserStack();
    ASSERT_TRUE(chooserStack);
    auto chooser = std::dynamic_pointer_cast<SetLineupChoosePlayerController>(chooserStack->topViewController());
    ASSERT_TRUE(chooser);
    const auto sections = chooser->viewModel()->makeSections();
    ASSERT_EQ(sections.size(), 3u);
    std::vector<std::int64_t> offered;
    for (const auto& row : sections[0].items) offered.push_back(row->player.id);
    // Midfielders of the roster, by name in character order ("Player 13" before "Player 5").
    EXPECT_EQ(offered, (std::vector<std::int64_t>{13, 14, 15, 16, 17, 18, 5, 6, 7, 8}));

    const auto players = vm->loadedFormation()->players;
    // Two picks 10 ms apart fall into one redraw window, and the longer wait afterwards lets that
    // window close before the builds are counted.
    chooser->viewModel()->playerSelected().accept(players[4]);
    settle(0.01);
    chooser->viewModel()->playerSelected().accept(players[4]);
    settle(0.2);
    EXPECT_EQ(vm->dataModel()->fieldPlayer(4)->id, 5);
    EXPECT_EQ(pitch.size(), builds + 1) << "placements within 50 ms redraw once";

    // A bench tap on an occupied position removes the player without a chooser.
    navigation->dismiss(false);
    settle();
    // Placed through the model, which leaves the tap below as the only input of the screen.
    vm->dataModel()->placeOnBench(players[12], {0, 0});
    vm->benchIndexSelected().accept({0, 0});
    settle();
    EXPECT_FALSE(presented());
    EXPECT_TRUE(vm->dataModel()->benchPlayerIds().empty());
}

// Goes through one drag from start to end. A proposal answers what a drop would do at a position,
// and a drop changes the model, so later proposals depend on earlier drops.
TEST_F(ViewModelTest, DropProposalsFollowRolesAndOrigin) {
    LineupLeagueOptions options;
    // One letter per bench position: 0 takes a goalkeeper, 1 and 2 defenders, 3 and 4 midfielders,
    // 5 and 6 attackers.
    options.sequenzaPanchina = "PDDCCAA";
    storeOpenable(options);
    auto vm = open();
    ASSERT_TRUE(vm);
    // Without a drag the pitch answers cancel, which differs from the forbidden it gives for a
    // player of the wrong role.
    EXPECT_EQ(vm->fieldDropProposal({0, 1}).second, SetLineupDropOperation::cancel) << "no drag";
    EXPECT_EQ(vm->captainDropProposal(), SetLineupDropOperation::forbidden);
    vm->beginDrag(2); // a defender
    EXPECT_EQ(vm->fieldDropProposal({0, 1}),
              std::pair(SetLineupDropIntent::insertIntoDestinationIndexPath, SetLineupDropOperation::copy));
    // Slot 9 belongs to the attack on "343", so defender 2 is refused there although slot 1
    // accepts him.
    EXPECT_EQ(vm->fieldDropProposal({0, 9}).second, SetLineupDropOperation::forbidden);
    EXPECT_EQ(vm->benchDropProposal({0, 1}, true),
              std::pair(SetLineupDropIntent::insertIntoDestinationIndexPath, SetLineupDropOperation::copy));
    // Position 3 is a C in the sequence; the same defender was accepted at position 1, a D.
    EXPECT_EQ(vm->benchDropProposal({0, 3}, true).second, SetLineupDropOperation::forbidden);
    EXPECT_EQ(vm->captainDropProposal(), SetLineupDropOperation::forbidden) << "not in the line-up";
    vm->dropOnField({0, 1});
    EXPECT_EQ(vm->dataModel()->fieldPlayer(1)->id, 2);
    // Being on the pitch is what makes the difference: the same question was refused before the
    // drop.
    EXPECT_EQ(vm->captainDropProposal(), SetLineupDropOperation::copy);
    vm->dropOnCaptain(false);
    EXPECT_EQ(vm->selectedCaptain().value()->id, 2);
    EXPECT_EQ(vm->captainDropProposal(), SetLineupDropOperation::forbidden) << "already captain";
    vm->endDrag();
    // The drag has ended, so there is no player to place; a late drop leaves the bench as it was.
    vm->dropOnBench({0, 1});
    EXPECT_TRUE(vm->dataModel()->benchPlayerIds().empty()) << "no drag, no drop";
}

// Visits the screens that can be reached from the editor one after another on a single view model.
// State carries over between the steps: the formation picked in the first sheet is the one the
// suggestion replaces later.
TEST_F(ViewModelTest, SecondaryScreensOpenFromTheirInputs) {
    LineupLeagueOptions options;
    options.moduli = {"343", "442"};
    storeOpenable(options);
    auto vm = open();
    ASSERT_TRUE(vm);
    // Gives null when what is presented is not a sheet, so the casts below yield null and the
    // assertion stops the test before anything is dereferenced.
    auto sheetContent = [&]() -> std::shared_ptr<ui::ViewController> {
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(presented());
        return sheet ? sheet->injectedController : nullptr;
    };
    auto closeAll = [&] {
        navigation->dismiss(false);
        // Pops to the editor and not to the root, because the following steps still need this
        // screen in the navigation stack.
        navigation->popToViewController(screen, false);
        settle();
    };

    // The formation sheet: the pick changes the formation.
    vm->moduleButtonSelected().accept(rx::Void{});
    settle();
    auto formations = std::dynamic_pointer_cast<SetLineupChooseFormationController>(sheetContent());
    ASSERT_TRUE(formations);
    std::vector<SetLineupChooseFormationCellViewModel> cells;
    rx::DisposeBag bag;
    formations->viewModel()->formations().subscribe([&](const auto& c) { cells = c; }).disposed(bag);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0].isCurrentFormation);
    EXPECT_EQ(cells[1].formattedFormation, "4-4-2");
    formations->viewModel()->formationSelected().accept("442");
    settle();
    // The pick must reach both the view model and the data model; if only one changed, the title
    // and the pitch would follow different formations.
    EXPECT_EQ(vm->currentModule(), "442");
    EXPECT_EQ(vm->dataModel()->module(), "442");
    closeAll();

    // Roster, bench information.
    vm->rosterButtonSelected().accept(rx::Void{});
    settle();
    auto roster = std::dynamic_pointer_cast<SetLineupRosterController>(navigation->topViewController());
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->viewModel()->rows().size(), 18u);
    closeAll();
    vm->benchInfoButtonSelected().accept(rx::Void{});
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<SetLineupBenchInfoController>(sheetContent()));
    closeAll();

    // The menu: medical fires no relay; the suggestion opens its screen, whose deploy applies it.
    int suggestions = 0;
    vm->suggestedFormationButtonSelected().asObservable().subscribe([&](const rx::Void&) { ++suggestions; }).disposed(bag);
    vm->menuItemSelected().accept(SetLineupMenuItem::medical);
    // Checked before the wait as well as counted later: the total of 1 after the suggestion item
    // shows that neither the medical item nor the comparator fired this relay.
    EXPECT_EQ(suggestions, 0);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MedicalListController>(navigation->topViewController())) << "the medical list, pushed";
    closeAll();
    // The comparator, with the loaded roster.
    vm->menuItemSelected().accept(SetLineupMenuItem::comparator);
    settle();
    auto comparator = std::dynamic_pointer_cast<DeployFormationComparatorController>(navigation->topViewController());
    ASSERT_TRUE(comparator);
    EXPECT_EQ(comparator->viewModel()->referenceController(), comparator);
    closeAll();
    vm->menuItemSelected().accept(SetLineupMenuItem::suggestedLineup);
    settle();
    EXPECT_EQ(suggestions, 1);
    auto suggested = std::dynamic_pointer_cast<DFSuggestedFormationController>(navigation->topViewController());
    ASSERT_TRUE(suggested);
    std::vector<std::string> modules;
    suggested->viewModel()->currentModule().subscribe([&](const std::string& m) { modules.push_back(m); }).disposed(bag);
    suggested->viewModel()->moduleDidSelected().accept({0, 0});
    // Lets the chosen formation reach the suggestion's state before the deploy button reads it.
    dispatch::TestMode::runUntilIdle();
    suggested->viewModel()->deployFormationButtonTapped().accept(rx::Void{});
    settle();
    // The line-up was on "442" since the first sheet, so "343" shows that deploying brings its
    // formation along with the eleven players.
    EXPECT_EQ(vm->currentModule(), "343");
    EXPECT_EQ(vm->dataModel()->fieldPlayerIds().size(), 11u) << "the suggested eleven are on the pitch";
    EXPECT_EQ(navigation->topViewController(), screen) << "the suggestion screen closed itself";

    // Sharing as text.
    vm->shareButtonTapped().accept(rx::Void{});
    settle();
    auto share = std::dynamic_pointer_cast<SetLineupShareController>(sheetContent());
    ASSERT_TRUE(share);
    // Both choices keep 16 points from either side of the sheet.
    share->view()->window() ? share->view()->window()->layoutIfNeeded() : share->view()->layoutIfNeeded();
    for (const auto& button : {share->shareAsImageButton.lock(), share->shareAsTextButton.lock()}) {
        ASSERT_TRUE(button);
        EXPECT_DOUBLE_EQ(button->frame().minX(), 16);
        // 16 points on the left and a width smaller by 32 leave 16 on the right, whatever the
        // width of the sheet.
        EXPECT_DOUBLE_EQ(button->frame().width(), share->view()->bounds().width() - 32);
    }
    // The flag selects between the two choices; false takes the text one and leads to the system's
    // share sheet.
    share->viewModel()->shareButtonTapped().accept(false);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::ActivityViewController>(presented()));
    closeAll();
}

// The simulator button goes through the line-up validation as saving does: an empty pitch gets a
// popup instead of the simulator.
TEST_F(ViewModelTest, SimulatorNeedsAValidLineup) {
    storeOpenable();
    configure({{"check_formazione", "true"}});
    auto vm = open();
    ASSERT_TRUE(vm);
    vm->velandraSimButtonSelected().accept(rx::Void{});
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<GenericConfirmPopupController>(presented())) << "the simulator error";
    navigation->dismiss(false);
    settle();
    fillLineup(*vm);
    vm->velandraSimButtonSelected().accept(rx::Void{});
    settle();
    auto simulator = std::dynamic_pointer_cast<VelandraSimSelectionController>(navigation->topViewController());
    ASSERT_TRUE(simulator);
    // Twelve players are the eleven starters plus the one on the bench, so the request carries the
    // bench too.
    EXPECT_EQ(simulator->viewModel()->makeRequest()->teams[0].players.size(), 12u);
}

// Guards against reference cycles between the view model, its streams and its screen. A new
// subscription that captures the view model strongly would make this test fail.
TEST_F(ViewModelTest, ReleasedWithItsScreen) {
    storeOpenable();
    std::weak_ptr<SetLineupViewModel> weakVm;
    std::weak_ptr<SetLineupFieldBenchDataModel> weakModel;
    {
        // The block ends the test's own strong references and its subscriptions. The pitch and
        // timer streams are subscribed to first, so that they are running and would show it if
        // they kept the view model alive.
        auto vm = open();
        ASSERT_TRUE(vm);
        weakVm = vm;
        weakModel = vm->dataModel();
        rx::DisposeBag bag;
        vm->fieldData().subscribe([](const SetLineupSections&) {}).disposed(bag);
        vm->timerString().subscribe([](const std::string&) {}).disposed(bag);
    }
    // The fixture holds the screen as well as the navigation stack does, so both have to let go.
    // The wait then gives delayed work time to run out and drop what it holds.
    screen.reset();
    navigation->popViewController(false);
    settle(2);
    EXPECT_TRUE(weakVm.expired());
    EXPECT_TRUE(weakModel.expired());
}

} // namespace
} // namespace drovo::test
