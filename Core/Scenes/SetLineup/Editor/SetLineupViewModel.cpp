/*
 * Holds the state of the line-up editor and turns taps, drags and menu choices into changes of one
 * data model. The factory checks that the team may be edited, builds the model and its streams,
 * and wires the inputs before it hands the view model out. A change follows one path: the data
 * model is altered first, then a reload or formation relay fires, and the pitch and bench are
 * rebuilt from the model. The captains live in two relays whose values are copied into the model.
 * Saving goes through options, request and confirmation popup, with a flag against double taps.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupChooserBar.hpp"

#include <algorithm>

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Helper/SuggestFormationHelper.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Timer/TimerDate.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoController.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoViewModel.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationController.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuItem.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupStreams.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPositions.hpp"
#include "Core/Scenes/SetLineup/Model/RequestVelandraSimulation.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterController.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareViewModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/FormationInfo.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationService.hpp"
#include "Core/Scenes/SetLineup/Services/SetLineupGetRequest.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModelOutputs.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestedFormationController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/Scenes/Shared/Live/FormationService.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Simulator/Simulator.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinator.hpp"
#include "Core/ViewControllers/Tracking/TrackingPrompts.hpp"
#include "Core/ViewControllers/Tracking/TrackingRoute.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TraitCollection.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

using Loaded = std::shared_ptr<const CurrentFormation>;

// The text goes into the error's domain, which is where showErrorAlert reads it back. The code is
// 0 for all these failures and tells nothing.
fnd::Error setLineupFailure(const char* message) { return fnd::Error(message, 0); }

// Null when no options are stored and also when they lack the formations part. make combines a
// null with the load-failed flag to tell options that did not arrive from options that do not
// exist.
std::shared_ptr<RLM_DrovoOpzioni_OpzioniFormazioni> setLineupOptions() {
    auto options = RLM_DrovoOpzioni::current();
    return options ? options->opzioni_formazioni() : nullptr;
}

// Each step of the chain may be missing, and any gap gives null. Callers read that as captains
// switched off and designation not fixed.
std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori> setLineupModifiers() {
    auto options = RLM_DrovoOpzioni::current();
    auto calculation = options ? options->opzioni_calcolo() : nullptr;
    return calculation ? calculation->modificatori() : nullptr;
}

// True only when modifiers are stored and the designation is 1. The answer decides who may be
// chosen as captain, whether a saved captain is locked, and whether a captain who leaves the
// line-up is dropped.
bool setLineupCaptainFixed() {
    auto modifiers = setLineupModifiers();
    return modifiers && modifiers->capitano_designazione() == 1;
}

// The calendar day of the login's league and competition at the latest
// timer's Serie A matchday.
std::shared_ptr<RLM_Calendario_Incontri> setLineupCurrentDay() {
    auto timer = RLM_Timer::latest();
    // Without a timer there is no matchday to look up. The callers then go on without it: the rest
    // check is skipped and the day label stays empty.
    if (!timer) return nullptr;
    return RLM_Calendario_Incontri::roundOfSerieADay(timer->giornata(), 0, 0);
}

// True when player and slot share at least one role. An empty slot list means no restriction and
// accepts anyone, even a player without roles, so code that needs a real match has to test the
// list for emptiness first, as the malus marking does.
bool setLineupRolesFit(const std::vector<PlayerRole>& player, const std::vector<PlayerRole>& slot) {
    if (slot.empty()) return true;
    return std::any_of(player.begin(), player.end(),
                       [&](PlayerRole r) { return std::find(slot.begin(), slot.end(), r) != slot.end(); });
}

// An empty slot gives a dash on its own line. The captain is tested before the vice, so a player
// who is both is marked (C) only. With captain 7 and vice 9, player 9 gets (VC) and player 8 just
// his name.
std::string setLineupShareLine(const std::optional<FormationPlayer>& player, const std::optional<FormationPlayer>& captain,
                               const std::optional<FormationPlayer>& vice) {
    if (!player) return "-\n";
    std::string line = player->name;
    if (captain && captain->id == player->id) line += " (C)";
    else if (vice && vice->id == player->id) line += " (VC)";
    return line + "\n";
}

} // namespace

// Returns the first rule that is broken, so the order decides which message the user sees. An
// admin skips the deadline, the complete roster, the rest turn and the finished competition, but
// not the id, team and participation checks. Missing data, such as the dates, the day or the
// competition's detail, lets the team through instead of stopping it.
fnd::VoidResult setLineupOpeningCheck(std::int64_t competitionId, std::int64_t teamId, bool isAdmin) {
    using R = fnd::VoidResult;
    if (competitionId < 1) return R::failure(setLineupFailure("Questa competizione non esiste"));
    if (teamId < 1 || !RLM_Fantasquadre::find(teamId)) return R::failure(setLineupFailure("Questa squadra non esiste"));
    auto team = RLM_Fantasquadre::find(teamId);
    if (!isAdmin) {
        // The deadline itself is already too late: a difference of 0 is refused like a negative
        // one. Without server dates nothing is compared and the check goes on.
        if (auto dates = TimerManager::shared().serverDates(); dates && dates->deployEndDateWithClosing - dates->deviceDate <= 0)
            return R::failure(setLineupFailure("Sei fuori tempo massimo per inserire la formazione"));
    }
    // The rules below apply only when the configuration value is exactly the text true. An absent
    // value compares unequal as well, so it also ends the check with success.
    if (ConfigurationValues::shared().value(ConfigurationKey::formationCheck) != std::optional<std::string>("true"))
        return R::success({});
    if (!team->rosa_completa() && !isAdmin)
        return R::failure(setLineupFailure("Non puoi schierare la formazione perchè la rosa della tua squadra non è completa"));
    if (!isAdmin) {
        if (auto day = setLineupCurrentDay()) {
            // Only a match marked as rest on either side stops the team. A day without a match for
            // it passes here and is left to the participation check at the end.
            auto match = day->match(teamId);
            if (match && (match->riposo_a() || match->riposo_b()))
                return R::failure(setLineupFailure("In questo turno la tua squadra riposa. Seleziona un'altra competizione."));
        }
    }
    auto detail = RLM_CompetizioniDettaglio::find(competitionId);
    if (!detail) return R::success({});
    auto timer = RLM_Timer::latest();
    // Without a timer the day counts as 0, so a competition ending on day 0 or later is not taken
    // as finished. With a last day of 10, matchday 10 still passes and matchday 11 is refused.
    const std::int64_t currentDay = timer ? timer->giornata() : 0;
    if (!isAdmin && detail->giornata_fine() < currentDay) return R::failure(setLineupFailure("Questa competizione è terminata."));
    auto calendar = detail->calendario();
    if (!calendar) return R::success({});
    const auto days = calendar->calendario_incontri();
    std::shared_ptr<RLM_Calendario_Incontri> last;
    // The loop keeps the last day, and a match there is the proof that the team takes part. A
    // calendar without days leaves it null and is refused with the same message.
    for (const auto& day : days) last = day;
    if (!last || !last->match(teamId)) return R::failure(setLineupFailure("Questa squadra non partecipa a questa competizione."));
    return R::success({});
}

// Writes the team name, its coaches, eleven lines for the pitch, a row of thirteen dashes and the
// bench. The header comes from the login's team; if the login or the team is not found, both names
// stay empty but the header lines are still written.
std::string setLineupShareText(const SetLineupFieldBenchDataModel& dataModel, const std::optional<FormationPlayer>& captain,
                               const std::optional<FormationPlayer>& viceCaptain) {
    std::string teamName, coaches;
    if (auto login = RLM_Login::current())
        if (auto team = RLM_Fantasquadre::find(login->id_squadra())) {
            teamName = team->nome();
            coaches = team->coachNames();
        }
    std::string text = teamName + "\nBy " + coaches + "\n\r";
    const auto field = dataModel.field();
    // Goes through the slot numbers and not the map's entries, so an empty slot gets its dash and
    // the pitch always takes eleven lines.
    for (int slot = 0; slot < 11; ++slot) {
        auto found = field.find(slot);
        text += setLineupShareLine(found == field.end() ? std::nullopt : std::optional(found->second), captain, viceCaptain);
    }
    text += std::string(13, '-') + "\n";
    const auto& bench = dataModel.bench();
    if (!bench) return text;
    const int count = bench->numberOfSlots();
    // An ordered bench is keyed by position and positions without an entry are passed over: with
    // keys 0 and 2 out of five, two lines are written. An unordered bench is a plain list, cut at
    // the number of slots or at its own end, whichever comes first.
    if (bench->isOrdered()) {
        const auto ordered = bench->orderedPlayers();
        for (int p = 0; p < count; ++p)
            if (auto found = ordered.find(p); found != ordered.end())
                text += setLineupShareLine(found->second, captain, viceCaptain);
    } else {
        const auto list = bench->players();
        for (int p = 0; p < count && p < static_cast<int>(list.size()); ++p)
            text += setLineupShareLine(list[static_cast<std::size_t>(p)], captain, viceCaptain);
    }
    return text;
}

// Has to be created through a shared pointer, because the wiring takes weak_from_this; otherwise
// those references would be empty and the callbacks would do nothing. It is also the delegate that
// the switch view model calls to open its player list.
struct SetLineupViewModel::Impl : std::enable_shared_from_this<Impl>, SetLineupSwitchViewModelNavigationDelegate {
    // inputs
    rx::PublishRelay<ui::IndexPath> benchIndexSelected, fieldIndexSelected;
    // The public getters return copies of these relays, and a value sent on a copy reaches the
    // subscribers added in bind. Publish relays keep no value, so a tap is acted on at once or not
    // at all.
    rx::PublishRelay<rx::Void> benchInfoButtonSelected, comparatorButtonSelected, didAppear, emptyButtonSelected,
        velandraSimButtonSelected, moduleButtonSelected, probableFormationsButtonSelected, resetButtonSelected,
        rolesButtonSelected, rosterButtonSelected, saveButtonSelected, setCaptainSelected, setViceCaptainSelected,
        shareButtonTapped, suggestedFormationButtonSelected;
    rx::PublishRelay<SetLineupMenuItem> menuItemSelected;
    // Filled in make from the extra sponsor and handed to the popup after a save. Without such a
    // sponsor it keeps its defaults.
    SetLineupConfirmPopupModel confirmPopupModel;

    // outputs
    bool captainViewHidden = true;
    // Sent each time the captains are recomputed and not replayed. A screen has to subscribe
    // before the line-up arrives to hear the first answer.
    rx::PublishRelay<bool> captainIsEditable, viceCaptainIsEditable;
    std::string competitionName, teamName, leagueDayString;
    rx::Observable<std::shared_ptr<ui::Image>> confirmPopupImage = rx::Observable<std::shared_ptr<ui::Image>>::never();
    // The latest value of confirmPopupImage, kept so that the popup can open without waiting for a
    // download. Null until an image has come, and after an appearance without an image address.
    std::shared_ptr<ui::Image> lastPopupImage;
    std::optional<SectionSponsorItem> fieldImageSponsor;
    SwitchType switchType = SwitchType::notPresent;
    // These streams start as silent placeholders. make replaces them before bind subscribes; a
    // stream assigned after that would not be heard by the wiring.
    rx::Observable<SetLineupSections> benchData = rx::Observable<SetLineupSections>::never();
    rx::Observable<SetLineupSections> fieldData = rx::Observable<SetLineupSections>::never();
    rx::Observable<TimerDate> countdown = rx::Observable<TimerDate>::never();
    // Choosers and drops write here and not to the model. bind copies each value into the data
    // model, so a change of captain needs no second call.
    rx::BehaviorRelay<std::optional<FormationPlayer>> selectedCaptain{std::nullopt}, selectedViceCaptain{std::nullopt};

    // state
    std::weak_ptr<SetLineupController> referenceController;
    bool isAdmin = false;
    bool isVelandra = false;
    // Behavior relays start with a value, so the streams built on them have a first event without
    // waiting for a reload. reloadRelay sets off the other three; firing one of those alone gives
    // a partial redraw.
    rx::BehaviorRelay<rx::Void> benchReloadRelay{rx::Void{}}, captainsReloadRelay{rx::Void{}}, fieldReloadRelay{rx::Void{}},
        reloadRelay{rx::Void{}};
    rx::BehaviorRelay<std::optional<std::int64_t>> dragSessionPlayerIdentifierRelay{std::nullopt};
    rx::BehaviorRelay<bool> rolesActiveRelay{false};
    rx::BehaviorRelay<std::string> moduleRelay{"-"};
    rx::PublishRelay<std::int64_t> statiticsRelay;
    // The formation code with its players in one value, so that both are applied in a single step.
    rx::PublishRelay<std::pair<std::string, std::vector<FormationPlayer>>> suggestFormationRelay;
    // Pitch placements from the chooser come here and not straight to reloadRelay, because bind
    // joins those that follow closely into one reload.
    rx::PublishRelay<rx::Void> placementRelay;
    // Drop answers by item index, remembered during a drag. They hold for the dragged player only,
    // so the start or end of a drag and a newly loaded line-up empty both maps.
    std::map<int, SetLineupDragInfo> benchDragInfo, fieldDragInfo;
    std::shared_ptr<SetLineupFieldBenchDataModel> dataModel;
    // The first formation of the league's options, or the dash when there are none. moduleOf falls
    // back on it for a line-up that carries no formation.
    std::string defaultModule = "-";
    // The roster entry behind the current drag. It is empty outside a drag, before the load and
    // for an id the roster does not hold; the drop methods then do nothing and the proposals
    // refuse.
    std::optional<FormationPlayer> draggedPlayer;
    // The latest loaded line-up (null before the load).
    rx::BehaviorRelay<Loaded> loadedRelay{nullptr};
    rx::Observable<Loaded> currentFormation = rx::Observable<Loaded>::never();
    // Latest wins: a new chooser or sheet abandons the previous one's result.
    rx::SerialDisposable moduleChoice, fieldChoice, benchChoice, captainChoice, saveChoice, shareChoice, confirmChoice;
    // The options sheet a save tap is closing, and whether the popup waits
    // for its closing to end (the editor cannot present while it leaves).
    rx::SerialDisposable sheetDismissal;
    std::weak_ptr<ui::ViewController> leavingSheet;
    bool popupAfterSheet = false;
    // A save request is in flight: further taps are ignored.
    bool saving = false;
    std::shared_ptr<TrackingCoordinator> trackingCoordinator;
    std::shared_ptr<SetLineupSwitchViewModel> switchViewModel;
    rx::DisposeBag disposeBag;

    // The list gets this editor's own data model, so a switch chosen there acts on the line-up
    // being edited. Once the screen is gone the call has no effect.
    void showSwitchPlayerSelection(const SetLineupSwitchAvailablePlayersState& availablePlayers,
                                   SetLineupSwitchSelectionType selectionType, SwitchType type) override {
        auto presenter = screen();
        if (!presenter) return;
        auto model =
            std::make_shared<SetLineupSwitchPlayerSelectionViewModel>(dataModel, availablePlayers, selectionType, type, isAdmin);
        auto list = SetLineupSwitchPlayerSelectionController::make(model);
        presenter->present(setLineupChooserSheet(list, *presenter), true);
    }

    Loaded loaded() const { return loadedRelay.value(); }
    std::shared_ptr<SetLineupController> screen() const { return referenceController.lock(); }

    // A line-up without info, or with an empty formation, takes the league's default. The
    // formation relay therefore never receives an empty code from a load, unless the default
    // itself is empty.
    std::string moduleOf(const Loaded& formation) const {
        if (formation && formation->info && !formation->info->module.empty()) return formation->info->module;
        return defaultModule;
    }

    static void toast(const fnd::Error& error) { ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError); }

    // The text shown is the error's domain, not a description of it. With the single-button layout
    // only the first title is given, and the second stays empty.
    void showErrorAlert(const fnd::Error& error) {
        auto presenter = screen();
        auto popup = GenericConfirmPopupController::instantiate();
        if (!presenter || !popup) return;
        popup->configuration = ConfirmPopupConfiguration{
            ui::AttributedString(localizedString("set_lineup.error_alert_title")), ui::AttributedString(error.domain()),
            ConfirmPopupConfiguration::DefaultButton::singleButton,
            ConfirmPopupConfiguration::ButtonTitles{localizedString("set_lineup.error_confirm"), ""}};
        presenter->present(popup, true);
    }

    // ---- choosers
    rx::Observable<FormationPlayer> presentChoosePlayer(const std::shared_ptr<SetLineupChoosePlayerViewModel>& model) {
        auto presenter = screen();
        // Without a screen nothing can be chosen. The empty stream completes at once, so the
        // caller needs no special case.
        if (!presenter) return rx::Observable<FormationPlayer>::empty();
        auto chooser = SetLineupChoosePlayerController::make(model);
        presenter->present(setLineupChooserSheet(chooser, *presenter), true);
        // Returns as soon as the sheet is on its way; the choice comes later through this stream.
        // The caller keeps its subscription in a serial disposable, so that opening another
        // chooser of the same kind drops the earlier answer.
        return model->playerSelected().asObservable();
    }

    // Pitch and bench behave differently. A pitch tap opens the chooser whether the slot is filled
    // or not, while a tap on a filled bench row removes that player and only an empty row opens
    // the chooser. In both cases the candidates are filtered by the roles of the slot, and the
    // choice is placed at the tapped index.
    void choosePlayer(ui::IndexPath indexPath, const CurrentFormation& formation, bool isBench) {
        std::weak_ptr<Impl> weak = weak_from_this();
        if (!isBench) {
            const auto positions = formationPositions(moduleRelay.value());
            std::vector<PlayerRole> roles, malusRoles;
            // An index past the formation's positions leaves both role lists empty, which
            // setLineupRolesFit takes as no restriction, so the full bench and roster are offered.
            // This happens for the slots without roles that fill up a formation of fewer than
            // eleven positions.
            if (indexPath.item >= 0 && indexPath.item < static_cast<int>(positions.size())) {
                const auto& position = positions[static_cast<std::size_t>(indexPath.item)];
                roles = position.roles;
                malusRoles = position.malusRoles;
            }
            // A candidate may fit either list. Which of the two he fits is settled afterwards by
            // markMalus.
            std::vector<PlayerRole> slotRoles = roles;
            slotRoles.insert(slotRoles.end(), malusRoles.begin(), malusRoles.end());
            std::vector<FormationPlayer> benchCandidates, rosterCandidates;
            std::set<std::int64_t> benchIds;
            for (const auto& player : dataModel->bench()->allPlayers())
                if (setLineupRolesFit(player.roles, slotRoles)) {
                    benchCandidates.push_back(player);
                    benchIds.insert(player.id);
                }
            // A bench player can also be in the loaded roster. The ids collected above keep him
            // out of this second group, so he is not listed twice.
            for (const auto& player : formation.players)
                if (setLineupRolesFit(player.roles, slotRoles) && !benchIds.count(player.id)) rosterCandidates.push_back(player);
            std::set<std::int64_t> malus;
            // Marks a player who fits the slot only through its malus roles; one who fits both
            // lists is not marked. The test for empty roles is needed because setLineupRolesFit
            // accepts anyone for an empty list: without it, a slot that has malus roles only would
            // mark nobody.
            auto markMalus = [&](const FormationPlayer& p) {
                const bool inMalus = !malusRoles.empty() && setLineupRolesFit(p.roles, malusRoles);
                const bool inRoles = !roles.empty() && setLineupRolesFit(p.roles, roles);
                if (inMalus && !inRoles) malus.insert(p.id);
            };
            for (const auto& p : benchCandidates) markMalus(p);
            for (const auto& p : rosterCandidates) markMalus(p);
            auto model = std::make_shared<SetLineupChoosePlayerViewModel>(rosterCandidates, benchCandidates,
                                                                          dataModel->fieldPlayerIds(), malus, false, isAdmin);
            // Setting fieldChoice disposes the subscription of an earlier pitch chooser, so only
            // the latest one can place a player. The weak reference lets the editor go away while
            // a chooser is open.
            fieldChoice.set(presentChoosePlayer(model).subscribe([weak, indexPath](const FormationPlayer& player) {
                auto self = weak.lock();
                if (!self) return;
                self->dataModel->placeOnField(player, indexPath);
                self->placementRelay.accept(rx::Void{});
            }));
            return;
        }
        const auto& bench = dataModel->bench();
        if (bench->hasPlayer(indexPath.item)) {
            bench->removePlayerAt(indexPath.item);
            // Fired after the removal, never before it: the rebuild reads the model and would
            // otherwise still show the player.
            reloadRelay.accept(rx::Void{});
            return;
        }
        const auto slotRoles = bench->allowedRoles(indexPath.item);
        // Roster players on the pitch form one group, the others form the second, bench players
        // included. The bench ids are passed along separately.
        const auto onField = dataModel->fieldPlayerIds();
        std::vector<FormationPlayer> fieldCandidates, rosterCandidates;
        for (const auto& player : formation.players) {
            if (!setLineupRolesFit(player.roles, slotRoles)) continue;
            (onField.count(player.id) ? fieldCandidates : rosterCandidates).push_back(player);
        }
        auto model = std::make_shared<SetLineupChoosePlayerViewModel>(
            rosterCandidates, fieldCandidates, dataModel->benchPlayerIds(), std::set<std::int64_t>{}, true, isAdmin);
        benchChoice.set(presentChoosePlayer(model).subscribe([weak, indexPath](const FormationPlayer& player) {
            auto self = weak.lock();
            if (!self) return;
            self->dataModel->placeOnBench(player, indexPath);
            self->reloadRelay.accept(rx::Void{});
        }));
    }

    // With a fixed designation the full roster can be chosen; otherwise only players on the pitch
    // or the bench qualify, in roster order. With fewer than two candidates a toast is shown and
    // no chooser opens.
    void chooseCaptain(const std::vector<FormationPlayer>& players, bool isVice) {
        std::vector<FormationPlayer> candidates;
        if (setLineupCaptainFixed()) {
            candidates = players;
        } else {
            const auto onField = dataModel->fieldPlayerIds();
            const auto onBench = dataModel->benchPlayerIds();
            for (const auto& player : players)
                if (onField.count(player.id) || onBench.count(player.id)) candidates.push_back(player);
        }
        if (candidates.size() < 2) {
            ToastPresenter::shared()->show(localizedString("set_lineup_captains_error"), ToastStyle::legacyError);
            return;
        }
        const auto captain = selectedCaptain.value();
        const auto vice = selectedViceCaptain.value();
        // A captain or vice who is not set enters as id 0. With neither set, the two zeros merge
        // and the set holds one value.
        std::set<std::int64_t> current{captain ? captain->id : 0, vice ? vice->id : 0};
        auto model = std::make_shared<SetLineupChoosePlayerViewModel>(candidates, std::vector<FormationPlayer>{}, current,
                                                                      std::set<std::int64_t>{}, std::nullopt, isAdmin);
        std::weak_ptr<Impl> weak = weak_from_this();
        // Captain and vice share this one serial disposable, so opening the second chooser ends
        // the first one's subscription. The choice goes only into the relay, and bind carries it
        // on to the model.
        captainChoice.set(presentChoosePlayer(model).subscribe([weak, isVice](const FormationPlayer& player) {
            auto self = weak.lock();
            if (!self) return;
            (isVice ? self->selectedViceCaptain : self->selectedCaptain).accept(player);
        }));
    }

    // The captain state of the latest loaded line-up.
    void applyCaptains(const CurrentFormation& formation) {
        // For a free designation, or for an admin, both places stay open and show the model's own
        // choice. A fixed one is settled for each place from the saved ids, entry 0 for the
        // captain and entry 1 for the vice.
        const bool free = !setLineupCaptainFixed() || isAdmin;
        const std::vector<std::string> saved = formation.info ? formation.info->captains : std::vector<std::string>{};
        // Compares ids as text, since the saved ones are strings. A missing entry, or an id that
        // is not in the roster, gives no player.
        auto rosterPlayer = [&](std::size_t entry) -> std::optional<FormationPlayer> {
            if (entry >= saved.size()) return std::nullopt;
            for (const auto& player : formation.players)
                if (std::to_string(player.id) == saved[entry]) return player;
            return std::nullopt;
        };
        auto editable = [&](std::size_t entry) {
            // With nothing saved there is no designation to protect, so both places can still be
            // filled.
            if (free || !formation.info || saved.empty()) return true;
            std::int64_t number = 0;
            if (entry < saved.size()) {
                try {
                    std::size_t used = 0;
                    number = std::stoll(saved[entry], &used);
                    if (used != saved[entry].size()) number = 0;
                } catch (...) {
                    number = 0;
                }
            }
            // A saved player who is in the roster locks his place. A positive id the roster no
            // longer holds leaves it open, so a captain who has left the team can be replaced; the
            // 0 of a missing or unreadable entry does not.
            for (const auto& player : formation.players)
                if (player.id == number) return false;
            return number > 0;
        };
        // A slot the coach may still change keeps his choice, saved or not, through
        // every redraw; only a slot the saved designation locks shows the saved captain.
        const bool captainOpen = editable(0), viceOpen = editable(1);
        // Accepting a value also writes it back into the data model through bind. For an open
        // place that is the model's own value, so a redraw changes nothing.
        selectedCaptain.accept(free || captainOpen ? dataModel->captain() : rosterPlayer(0));
        selectedViceCaptain.accept(free || viceOpen ? dataModel->viceCaptain() : rosterPlayer(1));
        captainIsEditable.accept(captainOpen);
        viceCaptainIsEditable.accept(viceOpen);
    }

    // ---- confirmation popups of reset and clear
    void confirmThen(const std::string& key, std::function<void(Impl&)> action) {
        auto presenter = screen();
        if (!presenter) return;
        std::weak_ptr<Impl> weak = weak_from_this();
        // The action receives the state as an argument and does not capture it, so the stored
        // subscription cannot keep the editor alive. A declined popup changes nothing, and a newer
        // popup replaces the subscription of an older one.
        confirmChoice.set(GenericConfirmPopupController::present(presenter, ui::AttributedString(localizedString(key)))
                              .subscribe([weak, action](bool accepted) {
                                  auto self = weak.lock();
                                  if (self && accepted) action(*self);
                              }));
    }

    // ---- save
    rx::Observable<std::pair<bool, bool>> chooseSaveOptions() {
        auto model = SetLineupSaveOptionsViewModel::make(*dataModel, isAdmin);
        // No sheet model means there is nothing to ask, and the choices already in the data model
        // are used at once. On both paths the pair holds visibility first and saving for all
        // competitions second, the order in which send passes them on.
        if (!model)
            return rx::Observable<std::pair<bool, bool>>::just({dataModel->visibileToAll(), dataModel->saveAllCompetitions()});
        auto presenter = screen();
        if (!presenter) return rx::Observable<std::pair<bool, bool>>::empty();
        auto sheet = SetLineupSaveOptionsController::make(model);
        auto bottomSheet = std::make_shared<BottomSheetController>(sheet);
        presenter->present(bottomSheet, true);
        std::weak_ptr<Impl> weak = weak_from_this();
        std::weak_ptr<ui::ViewController> weakSheet = bottomSheet;
        // Left over from an earlier sheet, a raised flag would open the popup when this sheet
        // closes, even if nothing had been saved.
        popupAfterSheet = false;
        // Kept apart from the save tap's subscription, because save() lets that one go at the
        // first tap while the sheet has yet to finish closing.
        sheetDismissal.set(model->dismissed().subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->sheetGone();
        }));
        // The relays, not the model: the model's own relay holds this subscription.
        auto visible = model->visibleToOpponents();
        auto all = model->saveAllCompetitions();
        return model->saveButtonTapped().asObservable().map([weak, weakSheet, visible, all](const rx::Void&) {
            // Noted at the tap so that saved() can tell whether this sheet is still closing when
            // the answer arrives. A sheet that is closed without a tap is not noted here.
            if (auto self = weak.lock()) self->leavingSheet = weakSheet;
            return std::pair<bool, bool>{visible.value(), all.value()};
        });
    }

    // A running request or an invalid line-up stops the save before any question is asked. After
    // that the options arrive, from the sheet or at once, and send makes the request.
    void save() {
        if (saving) return;
        if (auto valid = dataModel->validateFormation(); valid.isFailure()) return toast(valid.error());
        std::weak_ptr<Impl> weak = weak_from_this();
        // When no sheet is needed the pair arrives during subscribe, before this call stores the
        // subscription. What is stored then has already completed, so no live subscription is left
        // in either case.
        saveChoice.set(chooseSaveOptions().subscribe([weak](const std::pair<bool, bool>& options) {
            auto self = weak.lock();
            if (!self) return;
            // One choice per sheet: the sheet's relays are let go with it.
            self->saveChoice.set(rx::Disposable::empty());
            self->send(options);
        }));
    }

    // Tests the flag again, because time passes between the save tap and the answer of the sheet.
    // The flag goes up only once the request could be built, so a failed build leaves nothing
    // locked, and the answer lowers it directly or through saved().
    void send(const std::pair<bool, bool>& options) {
        if (saving) return;
        auto request = dataModel->makeSaveRequest(options.first, options.second);
        if (request.isFailure()) return toast(request.error());
        saving = true;
        std::weak_ptr<Impl> weak = weak_from_this();
        SaveFormationService(request.value(), isAdmin)
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak](fnd::Result<SaveFormationService::ResponseModel> result) {
                         auto self = weak.lock();
                         if (!self) return;
                         // Both the transport failure and the refusal below lower the flag before
                         // the toast, so the user can try again with the line-up still as edited.
                         if (result.isFailure()) {
                             self->saving = false;
                             return toast(result.error());
                         }
                         // A competition the server did not save is no success.
                         const auto& data = result.value().data;
                         // One team that was not saved is enough to report an error, even if
                         // others were. An answer without data is not counted as a refusal.
                         const bool refused =
                             data && std::any_of(data->savedFormationTeams.begin(), data->savedFormationTeams.end(),
                                                 [](const SavedFormationTeam& t) { return !t.success; });
                         if (refused) {
                             self->saving = false;
                             ToastPresenter::shared()->show(localizedString("general.error"), ToastStyle::legacyError);
                             return;
                         }
                         if (!self->isAdmin) return self->saved();
                         // After an admin's save the line-ups of that day are requested once more,
                         // and the save is confirmed only when that request ends, whether it
                         // succeeds or fails. Until then the flag stays up and further save taps
                         // are ignored.
                         FormationRequest query{std::to_string(self->dataModel->competitionId()), self->dataModel->leagueDay()};
                         FormationService(query, false)
                             .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                      [weak](fnd::Result<FormationService::ResponseModel>) {
                                          if (auto owner = weak.lock()) owner->saved();
                                      });
                     });
    }

    void saved() {
        // Lowered first, so that saving is possible again even when the screen has gone or the
        // popup has to wait.
        saving = false;
        auto presenter = screen();
        if (!presenter) return;
        // An answer quicker than the sheet's closing: the popup follows the closing.
        auto sheet = leavingSheet.lock();
        // Without a sheet, or with one that has already gone, the popup opens at once. With one
        // still closing it is left to sheetGone.
        if (sheet && sheet->isBeingDismissed()) {
            popupAfterSheet = true;
            return;
        }
        presentConfirmPopup();
    }

    // The other half of the hand-over with saved(). If the sheet closes before the answer, the
    // flag is down and saved() shows the popup later; if the answer came first, the flag is up and
    // the popup opens here. Lowering it before presenting keeps the popup to one per save.
    void sheetGone() {
        leavingSheet.reset();
        sheetDismissal.set(rx::Disposable::empty());
        if (!popupAfterSheet) return;
        popupAfterSheet = false;
        presentConfirmPopup();
    }

    void presentConfirmPopup() {
        auto presenter = screen();
        if (!presenter) return;
        // The image may still be null here, when there is none or its download has not ended; the
        // popup does not wait for it.
        presenter->present(std::make_shared<SetLineupConfirmPopupController>(confirmPopupModel, lastPopupImage), true);
    }

    // ---- share
    void share() {
        auto presenter = screen();
        if (!presenter) return;
        auto model = std::make_shared<SetLineupShareViewModel>();
        presenter->present(std::make_shared<BottomSheetController>(SetLineupShareController::make(model)), true);
        std::weak_ptr<Impl> weak = weak_from_this();
        shareChoice.set(model->shareButtonTapped().asObservable().subscribe([weak](bool asImage) {
            auto self = weak.lock();
            auto screen = self ? self->screen() : nullptr;
            if (!screen) return;
            std::weak_ptr<SetLineupController> weakScreen = screen;
            // The format sheet has to leave the screen before another can be presented, so the
            // share sheet opens in the completion of the dismissal. State and screen are looked up
            // again there, since the editor may have closed during the animation.
            screen->dismiss(true, [weak, weakScreen, asImage] {
                auto owner = weak.lock();
                auto current = weakScreen.lock();
                if (!owner || !current) return;
                std::vector<ui::ActivityItem> items;
                if (asImage)
                    if (auto image = current->renderedLineupImage()) items.emplace_back(image);
                // Text is used when it was asked for and also when the image could not be drawn,
                // so the share sheet never opens without content.
                if (items.empty())
                    items.emplace_back(setLineupShareText(*owner->dataModel, owner->selectedCaptain.value(),
                                                          owner->selectedViceCaptain.value()));
                auto sheet = makeShareActivityController(*current, std::move(items));
                // Beside the screen's share button.
                sheet->popoverPresentationController().barButtonItem = current->shareButton;
                current->present(sheet, true);
            });
        }));
    }

    // Acts only when tracking permission was denied, and shouldRemindTrackingSettings can still
    // hold the reminder back. The coordinator is stored in a member because a local one would be
    // released as soon as this method returns.
    void remindTracking() {
        auto presenter = screen();
        auto navigation = presenter ? presenter->navigationController() : nullptr;
        auto tracking = services::TrackingAuthorization::shared();
        if (!navigation || !tracking || tracking->status() != services::TrackingAuthorizationStatus::denied) return;
        if (!shouldRemindTrackingSettings()) return;
        trackingCoordinator = std::make_shared<TrackingCoordinator>(navigation);
        trackingCoordinator->trigger(TrackingRoute::settings());
    }

    // ---- suggested formations
    void openSuggestedFormations(const CurrentFormation& formation) {
        auto presenter = screen();
        auto navigation = presenter ? presenter->navigationController() : nullptr;
        if (!navigation) return;
        auto options = setLineupOptions();
        const auto codes = options ? options->moduli() : std::vector<std::string>{};
        DFSuggestFormationModulesSection modules{"", {}};
        // The rows keep the order of the codes, since a tap is read back below as an index into
        // the same list.
        for (const auto& code : codes) modules.items.push_back({code, drovo::dashedModule(code)});
        auto model = std::make_shared<DFSuggestFormationViewModel>();
        DFSuggestFormationViewModel::Outputs outputs;
        outputs.modulesDataModel = rx::Observable<std::vector<DFSuggestFormationModulesSection>>::just({modules});
        outputs.fieldImageSponsor = rx::Observable<std::optional<SectionSponsorItem>>::just(fieldImageSponsor);
        // Turns the tapped row into its formation code; an index outside the list sends nothing.
        // The suggested players are derived from this same stream, so code and players follow one
        // tap.
        auto current = model->moduleDidSelected().asObservable().compactMap(
            [codes](const ui::IndexPath& path) -> std::optional<std::string> {
                if (path.item < 0 || path.item >= static_cast<int>(codes.size())) return std::nullopt;
                return codes[static_cast<std::size_t>(path.item)];
            });
        outputs.currentModule = current;
        outputs.selectedModule = current;
        const auto players = formation.players;
        const bool velandra = isVelandra;
        // Suggests players anew for each formation that is chosen, from the roster as it was when
        // the screen opened. The league type decides which of the two suggestion functions is
        // used.
        outputs.fieldDataModel = current.map([players, velandra](const std::string& code) {
            return velandra ? drovo::suggestFormation(players, code) : suggestClassicFormation(players, code);
        });
        model->setOutputs(outputs);
        std::weak_ptr<Impl> weak = weak_from_this();
        std::weak_ptr<ui::NavigationController> weakNavigation = navigation;
        // The deploy tap picks up the latest formation with its players; until a formation has
        // been chosen there is no such pair and the tap has no effect. The subscription sits in
        // the suggestion model's own bag, so it ends with that model and not with the editor.
        model->deployFormationButtonTapped()
            .asObservable()
            .withLatestFrom(rx::combineLatest(outputs.currentModule, outputs.fieldDataModel))
            .subscribe([weak, weakNavigation](const std::tuple<std::string, std::vector<SuggestedFormationSection>>& t) {
                std::vector<FormationPlayer> chosen;
                // Joins the sections in their order into the flat list that setFieldPlayers takes.
                for (const auto& section : std::get<1>(t))
                    chosen.insert(chosen.end(), section.items.begin(), section.items.end());
                // The suggestion screen is popped first, then the choice goes through the relay to
                // the handler in bind that applySuggestedFormation also uses.
                if (auto stack = weakNavigation.lock()) stack->popViewController(true);
                if (auto self = weak.lock()) self->suggestFormationRelay.accept({std::get<0>(t), chosen});
            })
            .disposed(model->disposeBag());
        navigation->pushViewController(DFSuggestedFormationController::make(model), true);
    }

    // The unavailable players, on the editor's stack.
    void showMedical() {
        auto presenter = screen();
        auto navigation = presenter ? presenter->navigationController() : nullptr;
        if (!navigation) return;
        openMedicalList(navigation);
    }

    // ---- wiring
    void bind();
};

// Called once by make, when the data model and the streams are in place, because it subscribes to
// whatever those members hold at that moment. The callbacks hold the state weakly: it owns the bag
// that keeps them, and a strong reference would form a cycle that never ends.
void SetLineupViewModel::Impl::bind() {
    std::weak_ptr<Impl> weak = weak_from_this();
    auto& bag = disposeBag;

    // Since the relay starts with a value, this runs once right at subscription and passes a first
    // event to all three.
    reloadRelay.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            self->benchReloadRelay.accept(rx::Void{});
            self->captainsReloadRelay.accept(rx::Void{});
            self->fieldReloadRelay.accept(rx::Void{});
        })
        .disposed(bag);

    // The one load: every binding reads the latest line-up from here.
    currentFormation
        .subscribe([weak](const Loaded& formation) {
            auto self = weak.lock();
            if (!self) return;
            // The data model is already filled here, as the stream loads it before emitting. The
            // loaded relay goes first, so the captains are settled before the formation value
            // starts the rebuild of pitch and bench.
            self->loadedRelay.accept(formation);
            self->moduleRelay.accept(self->moduleOf(formation));
        })
        .disposed(bag);

    // Looks the dragged id up in the latest roster. It runs within beginDrag, so the player is
    // known before the first drop proposal is asked for. A load during a drag looks him up again
    // in the new roster.
    rx::combineLatest(dragSessionPlayerIdentifierRelay.asObservable(), loadedRelay.asObservable())
        .subscribe([weak](const std::tuple<std::optional<std::int64_t>, Loaded>& pair) {
            auto self = weak.lock();
            if (!self) return;
            const auto& [identifier, formation] = pair;
            self->draggedPlayer.reset();
            if (identifier && formation)
                for (const auto& player : formation->players)
                    if (player.id == *identifier) self->draggedPlayer = player;
            self->fieldDragInfo.clear();
            self->benchDragInfo.clear();
        })
        .disposed(bag);

    // The captains are settled again on a reload and on a new line-up. The null value from before
    // the load is passed over.
    rx::combineLatest(captainsReloadRelay.asObservable(), loadedRelay.asObservable())
        .subscribe([weak](const std::tuple<rx::Void, Loaded>& pair) {
            auto self = weak.lock();
            if (self && std::get<1>(pair)) self->applyCaptains(*std::get<1>(pair));
        })
        .disposed(bag);
    // Every value goes into the model, the empty one at subscription included. applyCaptains and
    // captainDropProposal read it back from there.
    selectedCaptain.asObservable()
        .subscribe([weak](const std::optional<FormationPlayer>& player) {
            if (auto self = weak.lock()) self->dataModel->setCaptain(player);
        })
        .disposed(bag);
    selectedViceCaptain.asObservable()
        .subscribe([weak](const std::optional<FormationPlayer>& player) {
            if (auto self = weak.lock()) self->dataModel->setViceCaptain(player);
        })
        .disposed(bag);

    // When the designation is not fixed, a captain has to be in the line-up: once pitch and bench
    // have been rebuilt, one who is on neither is cleared. The setting is read once, when the
    // editor opens. With a fixed designation this is not wired, as the captain may be outside the
    // line-up.
    if (!setLineupCaptainFixed()) {
        rx::combineLatest(fieldData, benchData)
            .subscribe([weak](const std::tuple<SetLineupSections, SetLineupSections>&) {
                auto self = weak.lock();
                if (!self) return;
                const auto onField = self->dataModel->fieldPlayerIds();
                const auto onBench = self->dataModel->benchPlayerIds();
                auto stays = [&](const std::optional<FormationPlayer>& p) {
                    return !p || onField.count(p->id) || onBench.count(p->id);
                };
                if (!stays(self->selectedCaptain.value())) self->selectedCaptain.accept(std::nullopt);
                if (!stays(self->selectedViceCaptain.value())) self->selectedViceCaptain.accept(std::nullopt);
            })
            .disposed(bag);
    }

    // Waits for 50 ms without a new placement: three placements 20 ms apart give one reload, 50 ms
    // after the last. The wait runs off the main thread, so the event is brought back to it before
    // the relays are touched.
    placementRelay.asObservable()
        .debounce(rx::Duration(0.05), rx::ConcurrentDispatchQueueScheduler::make(dispatch::QoS::defaultQoS))
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->reloadRelay.accept(rx::Void{});
        })
        .disposed(bag);

    // Taps before the load are ignored, because the candidates come from the loaded roster. Bench
    // and captain taps below follow the same rule.
    fieldIndexSelected.asObservable()
        .subscribe([weak](const ui::IndexPath& path) {
            auto self = weak.lock();
            if (self && self->loaded()) self->choosePlayer(path, *self->loaded(), false);
        })
        .disposed(bag);
    benchIndexSelected.asObservable()
        .subscribe([weak](const ui::IndexPath& path) {
            auto self = weak.lock();
            if (self && self->loaded()) self->choosePlayer(path, *self->loaded(), true);
        })
        .disposed(bag);
    setCaptainSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (self && self->loaded()) self->chooseCaptain(self->loaded()->players, false);
        })
        .disposed(bag);
    setViceCaptainSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (self && self->loaded()) self->chooseCaptain(self->loaded()->players, true);
        })
        .disposed(bag);

    resetButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock())
                self->confirmThen("deployFormationResetFormation", [](Impl& s) {
                    auto formation = s.loaded();
                    if (!formation) return;
                    // Returns to the line-up as it was loaded, not to an empty one. The model is
                    // refilled first and the captains are read from it. The formation value then
                    // rebuilds pitch and bench even if the code is unchanged, so reloadRelay is
                    // not needed.
                    s.dataModel->load(*formation);
                    s.captainsReloadRelay.accept(rx::Void{});
                    s.moduleRelay.accept(s.moduleOf(formation));
                });
        })
        .disposed(bag);
    emptyButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock())
                self->confirmThen("deployFormationClearFormation", [](Impl& s) {
                    // Empties the model while the formation relay keeps its code, so the pitch is
                    // rebuilt in the shape shown before.
                    s.dataModel->reset();
                    s.reloadRelay.accept(rx::Void{});
                });
        })
        .disposed(bag);
    rolesButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->rolesActiveRelay.accept(!self->rolesActiveRelay.value());
        })
        .disposed(bag);

    saveButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->save();
        })
        .disposed(bag);
    shareButtonTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->share();
        })
        .disposed(bag);
    // Taps on the statistics of the tablet's roster rows end here; playersData connects the rows
    // to this relay.
    statiticsRelay.asObservable()
        .subscribe([weak](std::int64_t playerId) {
            auto self = weak.lock();
            if (auto presenter = self ? self->screen() : nullptr) showPlayerDetail(*presenter, playerId);
        })
        .disposed(bag);
    menuItemSelected.asObservable()
        .subscribe([weak](SetLineupMenuItem item) {
            auto self = weak.lock();
            if (!self) return;
            // Menu choices are sent on through the button relays, so an entry and its button share
            // one handler.
            switch (item) {
            case SetLineupMenuItem::suggestedLineup: self->suggestedFormationButtonSelected.accept(rx::Void{}); break;
            case SetLineupMenuItem::probables: self->probableFormationsButtonSelected.accept(rx::Void{}); break;
            case SetLineupMenuItem::comparator: self->comparatorButtonSelected.accept(rx::Void{}); break;
            case SetLineupMenuItem::medical: self->showMedical(); break; // no input relay
            }
        })
        .disposed(bag);
    velandraSimButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            // An invalid line-up is refused with one fixed text, not with the message of the rule
            // that failed.
            if (self->dataModel->validateFormation().isFailure())
                return self->showErrorAlert(fnd::Error(localizedString("set_lineup.velandra_sim_error"), 0));
            auto presenter = self->screen();
            auto navigation = presenter ? presenter->navigationController() : nullptr;
            if (!navigation) return;
            navigation->pushViewController(makeVelandraSimulatorScreen(requestVelandraSimulation(*self->dataModel)), true);
        })
        .disposed(bag);
    probableFormationsButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            // The probable line-ups of the matchday, on the editor's stack.
            auto presenter = self->screen();
            openProbableLineups(presenter ? presenter->navigationController() : nullptr);
        })
        .disposed(bag);
    didAppear.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->remindTracking();
        })
        .disposed(bag);
    rosterButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self || !self->loaded()) return;
            auto presenter = self->screen();
            auto navigation = presenter ? presenter->navigationController() : nullptr;
            if (!navigation) return;
            // Shows the players as loaded from the server; where the coach has put them since
            // makes no difference to this list.
            auto roster = SetLineupRosterController::make(std::make_shared<SetLineupRosterViewModel>(self->loaded()->players));
            navigation->pushViewController(roster, true);
        })
        .disposed(bag);
    comparatorButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self || !self->loaded()) return;
            auto presenter = self->screen();
            auto navigation = presenter ? presenter->navigationController() : nullptr;
            if (!navigation) return;
            navigation->pushViewController(
                DeployFormationComparatorController::make(DeployFormationComparatorViewModel::make(self->loaded()->players)),
                true);
        })
        .disposed(bag);
    benchInfoButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            auto presenter = self ? self->screen() : nullptr;
            if (!presenter) return;
            auto info = std::make_shared<SetLineupBenchInfoController>(
                std::make_shared<SetLineupBenchInfoViewModel>(*self->dataModel->bench()));
            presenter->present(std::make_shared<BottomSheetController>(info), true);
        })
        .disposed(bag);
    moduleButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            auto presenter = self ? self->screen() : nullptr;
            if (!presenter || !self->loaded()) return;
            auto model = std::make_shared<SetLineupChooseFormationViewModel>(self->loaded()->players, self->moduleRelay.value());
            std::weak_ptr<Impl> owner = self;
            // The model changes before the relay fires, because that value starts the rebuild,
            // which reads the model. Reversed, the pitch could be built with the new formation and
            // the old placement.
            self->moduleChoice.set(model->formationSelected().asObservable().subscribe([owner](const std::string& code) {
                auto s = owner.lock();
                if (!s) return;
                s->dataModel->changeModule(code);
                s->moduleRelay.accept(code);
            }));
            presenter->present(std::make_shared<BottomSheetController>(SetLineupChooseFormationController::make(model)), true);
        })
        .disposed(bag);
    suggestedFormationButtonSelected.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (self && self->loaded()) self->openSuggestedFormations(*self->loaded());
        })
        .disposed(bag);
    suggestFormationRelay.asObservable()
        .subscribe([weak](const std::pair<std::string, std::vector<FormationPlayer>>& choice) {
            auto self = weak.lock();
            if (!self) return;
            // Formation, players and the dropped switch are all in the model before the relay
            // fires, since its value starts the rebuild. An earlier event could show a line-up
            // that is only half applied.
            self->dataModel->changeModule(choice.first);
            self->dataModel->setFieldPlayers(choice.second);
            self->dataModel->clearSwitch();
            self->moduleRelay.accept(choice.first);
        })
        .disposed(bag);
}

// Each step relies on the ones before it, and a view model is returned only when none has failed;
// a failure carries the text to show. The network request starts in bind, so a team that is
// refused here causes no request for its line-up.
fnd::Result<std::shared_ptr<SetLineupViewModel>> SetLineupViewModel::make(std::int64_t competitionId, std::int64_t teamId,
                                                                          std::optional<std::int64_t> leagueDay, bool isAdmin) {
    using R = fnd::Result<std::shared_ptr<SetLineupViewModel>>;
    auto impl = std::make_shared<Impl>();
    auto modifiers = setLineupModifiers();
    // Captains are shown only when the modifiers are stored and say they are active.
    impl->captainViewHidden = !(modifiers && modifiers->capitano_attivo());
    auto options = setLineupOptions();
    if (options) {
        const auto formations = options->moduli();
        if (!formations.empty()) impl->defaultModule = formations.front();
        const auto raw = options->switchTypeRaw();
        // 3 gives formationChange, 2 gives standard, and any other number, 0 and 1 included, gives
        // notPresent. Without options the field keeps notPresent and no switch view model is
        // built.
        impl->switchType = raw == 3 ? SwitchType::formationChange : raw == 2 ? SwitchType::standard : SwitchType::notPresent;
    }
    impl->isVelandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;

    if (!options && LeagueInfo::shared().leagueDataLoadFailed()) {
        // The options did not come: asked again now, and said to be missing, not absent.
        LeagueInfo::shared().retryLeagueDataLoad();
        return R::failure(fnd::Error(localizedString("set_lineup.options_not_loaded"), 0));
    }
    // Comes before the data model is built, so a refusal ends here with its own message.
    if (auto check = setLineupOpeningCheck(competitionId, teamId, isAdmin); check.isFailure()) return R::failure(check.error());
    auto made = SetLineupFieldBenchDataModel::make(competitionId, teamId, leagueDay, isAdmin);
    if (made.isFailure()) return R::failure(made.error());
    impl->dataModel = made.value();
    impl->isAdmin = isAdmin;

    // A league without formations leaves nothing to edit.
    if (impl->dataModel->module() == "-" || impl->dataModel->module().empty())
        return R::failure(setLineupFailure(SetLineupFieldBenchDataModel::missingOptionsMessage));

    SetLineupGetRequest request{std::to_string(competitionId), teamId, leagueDay};
    // Only prepared here. The request goes out when bind subscribes, and its answer fills the data
    // model made above.
    impl->currentFormation = currentFormation(request, impl->dataModel);
    impl->countdown = deadlineCountdown();

    SectionSponsorGetSponsorItemUseCase sponsors;
    // Each part of a sponsor may be missing and is copied only when present, so the popup works
    // with an image alone, a link alone or neither.
    if (auto extra = sponsors.execute(SectionSponsor::Section::setLineup, SectionSponsor::SubSection::extra)) {
        if (auto url = extra->imageURL()) impl->confirmPopupModel.imageURL = url->absoluteString();
        if (extra->tap && extra->tap->link) impl->confirmPopupModel.destinationURL = extra->tap->link->absoluteString();
        impl->confirmPopupModel.visualizationTag = extra->analyticsTag;
        if (extra->tap) impl->confirmPopupModel.tapTag = extra->tap->analyticsTag;
    }
    impl->fieldImageSponsor = sponsors.execute(SectionSponsor::Section::setLineup, SectionSponsor::SubSection::main);

    // The labels are read once, when the editor opens. A record that is not found leaves its text
    // empty and does not stop the opening.
    if (auto competition = RLM_Competizioni::find(0, competitionId)) impl->competitionName = competition->nome();
    if (auto team = RLM_Fantasquadre::find(teamId)) impl->teamName = team->nome();
    if (auto day = setLineupCurrentDay()) impl->leagueDayString = std::to_string(day->giornata_lega()) + "ª giornata";

    // Has to come before the streams are built: the relay still holds its initial dash, and they
    // would first build a pitch for that.
    impl->moduleRelay.accept(impl->dataModel->module());
    // Each stream gets its own reload relay besides the shared formation relay, so the pitch can
    // be redrawn without rebuilding the bench. The roles switch goes only to the pitch.
    impl->benchData = benchDataStream(impl->benchReloadRelay, impl->moduleRelay, impl->dataModel);
    impl->fieldData = fieldDataStream(impl->fieldReloadRelay, impl->moduleRelay, impl->rolesActiveRelay, impl->dataModel);

    std::weak_ptr<Impl> weak = impl;
    // Fetches the image when the screen appears, so it can be ready before a save needs it. The
    // chain runs only while confirmPopupImage has a subscriber, and it is also what fills
    // lastPopupImage.
    impl->confirmPopupImage =
        impl->didAppear.asObservable()
            .flatMapLatest([weak](const rx::Void&) {
                auto self = weak.lock();
                const auto url = self ? self->confirmPopupModel.imageURL : std::nullopt;
                // Without an address a null is sent, which also clears an image kept from before.
                if (!url) return rx::Observable<std::shared_ptr<ui::Image>>::just(nullptr);
                return rx::Observable<std::shared_ptr<ui::Image>>::create(
                    [url](const rx::Observer<std::shared_ptr<ui::Image>>& observer) {
                        // There is nothing to cancel on disposal, so a download runs to its end.
                        // If the screen has appeared again meanwhile, flatMapLatest ignores the
                        // answer of the earlier one.
                        pictoran::ImageDownloader::shared()->fetchImage(
                            *url, [observer](const std::shared_ptr<ui::Image>& image, bool) { observer.onNext(image); });
                        return rx::Disposable::empty();
                    });
            })
            .doOnNext([weak](const std::shared_ptr<ui::Image>& image) {
                if (auto self = weak.lock()) self->lastPopupImage = image;
            })
            .share(1);

    impl->bind();
    // Gets the two partial relays and not reloadRelay, so it also hears reloads of the pitch or
    // the bench alone. The state passes itself as a weak delegate because it owns this view model,
    // and a strong pointer would keep both alive.
    if (impl->switchType != SwitchType::notPresent)
        impl->switchViewModel = std::make_shared<SetLineupSwitchViewModel>(
            impl->fieldReloadRelay.asObservable(), impl->benchReloadRelay.asObservable(),
            impl->moduleRelay.asObservable().mapToVoid(), impl->dataModel,
            std::weak_ptr<SetLineupSwitchViewModelNavigationDelegate>(impl), impl->switchType);
    return R::success(std::shared_ptr<SetLineupViewModel>(new SetLineupViewModel(impl)));
}

// Takes over a state that make has already wired; nothing is subscribed here.
SetLineupViewModel::SetLineupViewModel(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
SetLineupViewModel::~SetLineupViewModel() = default;

// ---- inputs
rx::PublishRelay<ui::IndexPath> SetLineupViewModel::benchIndexSelected() const { return impl_->benchIndexSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::benchInfoButtonSelected() const { return impl_->benchInfoButtonSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::comparatorButtonSelected() const { return impl_->comparatorButtonSelected; }
const SetLineupConfirmPopupModel& SetLineupViewModel::confirmPopupModel() const { return impl_->confirmPopupModel; }
rx::PublishRelay<rx::Void> SetLineupViewModel::didAppear() const { return impl_->didAppear; }
rx::PublishRelay<rx::Void> SetLineupViewModel::emptyButtonSelected() const { return impl_->emptyButtonSelected; }
rx::PublishRelay<ui::IndexPath> SetLineupViewModel::fieldIndexSelected() const { return impl_->fieldIndexSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::velandraSimButtonSelected() const { return impl_->velandraSimButtonSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::moduleButtonSelected() const { return impl_->moduleButtonSelected; }
rx::PublishRelay<SetLineupMenuItem> SetLineupViewModel::menuItemSelected() const { return impl_->menuItemSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::probableFormationsButtonSelected() const {
    return impl_->probableFormationsButtonSelected;
}
rx::PublishRelay<rx::Void> SetLineupViewModel::resetButtonSelected() const { return impl_->resetButtonSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::rolesButtonSelected() const { return impl_->rolesButtonSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::rosterButtonSelected() const { return impl_->rosterButtonSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::saveButtonSelected() const { return impl_->saveButtonSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::setCaptainSelected() const { return impl_->setCaptainSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::setViceCaptainSelected() const { return impl_->setViceCaptainSelected; }
rx::PublishRelay<rx::Void> SetLineupViewModel::shareButtonTapped() const { return impl_->shareButtonTapped; }
rx::PublishRelay<rx::Void> SetLineupViewModel::suggestedFormationButtonSelected() const {
    return impl_->suggestedFormationButtonSelected;
}

// ---- outputs
rx::Observable<SetLineupSections> SetLineupViewModel::benchData() const { return impl_->benchData; }
// Settled in make, so the stream sends one value and completes. The header, menu, day and sponsor
// outputs work the same way.
rx::Observable<bool> SetLineupViewModel::captainViewHidden() const {
    return rx::Observable<bool>::just(impl_->captainViewHidden);
}
rx::PublishRelay<bool> SetLineupViewModel::captainIsEditable() const { return impl_->captainIsEditable; }
const std::string& SetLineupViewModel::competitionName() const { return impl_->competitionName; }
rx::Observable<std::shared_ptr<ui::Image>> SetLineupViewModel::confirmPopupImage() const { return impl_->confirmPopupImage; }
// The relay replays its value, so a new subscriber gets the current formation at once and then
// each change.
rx::Observable<std::string> SetLineupViewModel::dashedModule() const {
    return impl_->moduleRelay.asObservable().map([](const std::string& code) { return drovo::dashedModule(code); });
}
rx::Observable<SetLineupSections> SetLineupViewModel::fieldData() const { return impl_->fieldData; }
rx::Observable<std::optional<SectionSponsorItem>> SetLineupViewModel::fieldImageSponsor() const {
    return rx::Observable<std::optional<SectionSponsorItem>>::just(impl_->fieldImageSponsor);
}
SwitchType SetLineupViewModel::switchType() const { return impl_->switchType; }
rx::Observable<bool> SetLineupViewModel::isHeaderHidden() const { return rx::Observable<bool>::just(impl_->isAdmin); }
rx::Driver<bool> SetLineupViewModel::isMenuHidden() const { return rx::Driver<bool>::just(impl_->isAdmin); }
rx::Observable<std::string> SetLineupViewModel::leagueDayString() const {
    return rx::Observable<std::string>::just(impl_->leagueDayString);
}
// Shown only when both hold: the league is of the Velandra type and the user is not an admin here.
// showRolesButtonHidden follows the same rule.
bool SetLineupViewModel::velandraSimButtonHidden() const { return !(impl_->isVelandra && !impl_->isAdmin); }
rx::Driver<std::vector<SetLineupMenuCellViewModel>> SetLineupViewModel::menuDatasource() const {
    std::vector<SetLineupMenuCellViewModel> entries;
    // An admin gets an empty list, in line with isMenuHidden. The titles are looked up when this
    // is called, and the entries keep the order given here.
    if (!impl_->isAdmin)
        entries = {{SetLineupMenuItem::suggestedLineup, localizedString("set_lineup.menu.suggested_formation.title")},
                   {SetLineupMenuItem::probables, localizedString("set_lineup.menu.probables.title")},
                   {SetLineupMenuItem::medical, localizedString("set_lineup.menu.medical.title")},
                   {SetLineupMenuItem::comparator, localizedString("set_lineup.menu.comparator.title")}};
    return rx::Driver<std::vector<SetLineupMenuCellViewModel>>::just(std::move(entries));
}
rx::Observable<std::string> SetLineupViewModel::module() const { return impl_->moduleRelay.asObservable(); }
rx::Observable<std::string> SetLineupViewModel::moduleAccessibility() const {
    return dashedModule().map(
        [](const std::string& dashed) { return localizedString("set_lineup_current_module_accessibility_title", {dashed}); });
}
rx::Observable<std::vector<ChoosePlayerSection>> SetLineupViewModel::playersData() const {
    // Sends rows only on a tablet. The device type is read from the key window at the moment of
    // the call, so a call before the window exists gives a stream that stays silent for good.
    auto window = ui::Application::shared().keyWindow();
    if (!window || window->windowTraits().userInterfaceIdiom != ui::UserInterfaceIdiom::pad)
        return rx::Observable<std::vector<ChoosePlayerSection>>::never();
    // Copied out so that the mapping holds this relay and not the whole state. The null from
    // before the load is filtered away, since rosterSections needs a real line-up.
    auto statistics = impl_->statiticsRelay;
    return impl_->loadedRelay.asObservable()
        .filter([](const Loaded& formation) { return formation != nullptr; })
        .map([statistics](const Loaded& formation) { return rosterSections(*formation, statistics); });
}
// Handed out as a relay, so its holder can set the captain as well as read him. bind then writes
// the new value into the data model.
rx::BehaviorRelay<std::optional<FormationPlayer>> SetLineupViewModel::selectedCaptain() const { return impl_->selectedCaptain; }
rx::BehaviorRelay<std::optional<FormationPlayer>> SetLineupViewModel::selectedViceCaptain() const {
    return impl_->selectedViceCaptain;
}
rx::Observable<bool> SetLineupViewModel::showRolesButtonHidden() const {
    return rx::Observable<bool>::just(velandraSimButtonHidden());
}
const std::string& SetLineupViewModel::teamName() const { return impl_->teamName; }
rx::Observable<std::string> SetLineupViewModel::timerAccesibilityString() const {
    // The spoken form of the countdown: 2 days, 3 hours and 5 minutes give mancano 2 giorni 3 ore
    // 5 minuti per inserire la formazione. Seconds are left out.
    return impl_->countdown.map([](const TimerDate& t) {
        return "mancano " + std::to_string(t.day) + " giorni " + std::to_string(t.hour) + " ore " + std::to_string(t.minute) +
               " minuti per inserire la formazione";
    });
}
rx::Observable<ui::Color> SetLineupViewModel::timerContainerColor() const {
    // The timer outputs map the one shared countdown, so text and colour come from the same tick
    // as long as they are subscribed together.
    return impl_->countdown.map([](const TimerDate& t) { return t.setLineupColor; });
}
rx::Observable<ui::Color> SetLineupViewModel::timerLabelColor() const {
    return rx::Observable<ui::Color>::just(ui::Color::white());
}
rx::Observable<std::string> SetLineupViewModel::timerString() const {
    return impl_->countdown.map([](const TimerDate& t) { return t.description; });
}
rx::PublishRelay<bool> SetLineupViewModel::viceCaptainIsEditable() const { return impl_->viceCaptainIsEditable; }

// ---- drag and drop
void SetLineupViewModel::beginDrag(std::int64_t playerIdentifier) {
    // Takes effect before it returns: bind looks the player up and empties the remembered drop
    // answers. Before the load, or with an unknown id, no player is being dragged.
    impl_->dragSessionPlayerIdentifierRelay.accept(playerIdentifier);
}
// Has to follow the drop and not precede it, since it clears the dragged player and the drop
// methods do nothing without one.
void SetLineupViewModel::endDrag() { impl_->dragSessionPlayerIdentifierRelay.accept(std::nullopt); }

void SetLineupViewModel::dropOnBench(ui::IndexPath indexPath) {
    if (!impl_->draggedPlayer) return;
    impl_->dataModel->placeOnBench(*impl_->draggedPlayer, indexPath);
    // A full reload, because the player may have come from the pitch and both collections then
    // change.
    impl_->reloadRelay.accept(rx::Void{});
}

// Ends in a swap, a placement or no change. The player in the target slot changes places with the
// dragged one when the latter is not from the bench and the model allows the exchange. Otherwise
// the dragged player is placed if his roles fit, so a bench player is placed and never swapped.
void SetLineupViewModel::dropOnField(ui::IndexPath indexPath) {
    auto& s = *impl_;
    if (!s.draggedPlayer) return;
    const auto positions = formationPositions(s.moduleRelay.value());
    const auto dragged = *s.draggedPlayer;
    const auto target = s.dataModel->fieldPlayer(indexPath.item);
    const bool fromBench = s.dataModel->benchPlayerIds().count(dragged.id) > 0;
    if (target && !fromBench && s.dataModel->canExchange(*target, dragged, positions)) {
        s.dataModel->exchangeFieldPlayers(*target, dragged);
    } else if (setLineupRolesFit(dragged.roles, s.dataModel->allowedRoles(indexPath.item, positions)) && indexPath.item <= 10) {
        // The limit of 10 in the condition is needed because an empty role list fits anyone:
        // without it, an index past the eleven slots could take a player.
        s.dataModel->placeOnField(dragged, indexPath);
    }
    // Fired even when nothing was placed, so the cells are drawn again from the model after a
    // refused drop.
    s.reloadRelay.accept(rx::Void{});
}

void SetLineupViewModel::dropOnCaptain(bool isVice) {
    // The player goes into the same relays as a choice from the chooser, so bind carries him into
    // the model in either case.
    if (!impl_->draggedPlayer) return;
    (isVice ? impl_->selectedViceCaptain : impl_->selectedCaptain).accept(impl_->draggedPlayer);
}

// A drag asks this again and again while it moves, so the answer for a slot is worked out once and
// then taken from the map. Without a dragged player the drop is cancelled, and that answer is not
// stored.
std::pair<SetLineupDropIntent, SetLineupDropOperation> SetLineupViewModel::fieldDropProposal(ui::IndexPath indexPath) {
    auto& s = *impl_;
    if (!s.draggedPlayer) return {SetLineupDropIntent::unspecified, SetLineupDropOperation::cancel};
    if (auto cached = s.fieldDragInfo.find(indexPath.item); cached != s.fieldDragInfo.end())
        return {static_cast<SetLineupDropIntent>(cached->second.intentValue),
                static_cast<SetLineupDropOperation>(cached->second.dropOperationValue)};
    const auto allowed = s.dataModel->allowedRoles(indexPath.item, formationPositions(s.moduleRelay.value()));
    // Copy when the player shares a role with the slot or the slot has no roles, forbidden
    // otherwise.
    const auto operation =
        setLineupRolesFit(s.draggedPlayer->roles, allowed) ? SetLineupDropOperation::copy : SetLineupDropOperation::forbidden;
    const auto intent = SetLineupDropIntent::insertIntoDestinationIndexPath;
    // Stored as plain numbers and cast back on the next request, so both conversions have to keep
    // the same two enum types.
    s.fieldDragInfo[indexPath.item] = {static_cast<int>(intent), static_cast<unsigned>(operation)};
    return {intent, operation};
}

// Works like fieldDropProposal with its own map, but the answer also depends on the bench's
// ordering and on where the drag began.
std::pair<SetLineupDropIntent, SetLineupDropOperation> SetLineupViewModel::benchDropProposal(ui::IndexPath indexPath,
                                                                                             bool fromField) {
    auto& s = *impl_;
    if (!s.draggedPlayer) return {SetLineupDropIntent::unspecified, SetLineupDropOperation::cancel};
    if (auto cached = s.benchDragInfo.find(indexPath.item); cached != s.benchDragInfo.end())
        return {static_cast<SetLineupDropIntent>(cached->second.intentValue),
                static_cast<SetLineupDropOperation>(cached->second.dropOperationValue)};
    const auto& bench = s.dataModel->bench();
    const bool allowed = setLineupRolesFit(s.draggedPlayer->roles, bench->allowedRoles(indexPath.item));
    // Without a sequence order the player can be inserted between rows; with one, he goes into the
    // row he is dropped on.
    const auto intent = bench->sequenceOrder().empty() ? SetLineupDropIntent::insertAtDestinationIndexPath
                                                       : SetLineupDropIntent::insertIntoDestinationIndexPath;
    // Missing roles outweigh the origin: a player who does not fit is refused wherever he comes
    // from. One who fits is copied from the pitch and moved otherwise.
    const auto operation = !allowed    ? SetLineupDropOperation::forbidden
                           : fromField ? SetLineupDropOperation::copy
                                       : SetLineupDropOperation::move;
    // The key is the row alone, so fromField has to stay the same throughout a drag; the first
    // answer for a row stands until the map is emptied.
    s.benchDragInfo[indexPath.item] = {static_cast<int>(intent), static_cast<unsigned>(operation)};
    return {intent, operation};
}

// Accepts only a player who is on the pitch or the bench and is neither captain nor vice already.
// The same answer serves both targets, so the captain cannot be dropped on the vice's place, nor
// the vice on the captain's.
SetLineupDropOperation SetLineupViewModel::captainDropProposal() const {
    const auto& s = *impl_;
    if (!s.draggedPlayer) return SetLineupDropOperation::forbidden;
    const auto id = s.draggedPlayer->id;
    const bool inLineup = s.dataModel->fieldPlayerIds().count(id) || s.dataModel->benchPlayerIds().count(id);
    const auto captain = s.dataModel->captain();
    const auto vice = s.dataModel->viceCaptain();
    if (!inLineup || (captain && captain->id == id) || (vice && vice->id == id)) return SetLineupDropOperation::forbidden;
    return SetLineupDropOperation::copy;
}

// ---- state
const std::shared_ptr<SetLineupSwitchViewModel>& SetLineupViewModel::switchViewModel() const { return impl_->switchViewModel; }
void SetLineupViewModel::setSwitchViewModel(std::shared_ptr<SetLineupSwitchViewModel> model) {
    impl_->switchViewModel = std::move(model);
}
bool SetLineupViewModel::isAdmin() const { return impl_->isAdmin; }
bool SetLineupViewModel::isSaving() const { return impl_->saving; }
// The live model and not a copy: what a caller changes in it is changed for the editor too.
const std::shared_ptr<SetLineupFieldBenchDataModel>& SetLineupViewModel::dataModel() const { return impl_->dataModel; }
std::string SetLineupViewModel::currentModule() const { return impl_->moduleRelay.value(); }
// Null until the first answer has arrived. Later edits do not show in it, as they go into the data
// model.
std::shared_ptr<const CurrentFormation> SetLineupViewModel::loadedFormation() const { return impl_->loaded(); }
std::string SetLineupViewModel::shareText() const {
    // The same text that share() sends, made from the line-up as edited so far and not as saved.
    return setLineupShareText(*impl_->dataModel, impl_->selectedCaptain.value(), impl_->selectedViceCaptain.value());
}

void SetLineupViewModel::applySuggestedFormation(const std::string& module, const std::vector<FormationPlayer>& players) {
    // Goes through the relay, so it is applied by the same handler as a choice on the suggestion
    // screen.
    impl_->suggestFormationRelay.accept({module, players});
}

std::shared_ptr<SetLineupController> SetLineupViewModel::referenceController() const { return impl_->screen(); }
void SetLineupViewModel::setReferenceController(const std::shared_ptr<SetLineupController>& controller) {
    // Held weakly, so the view model does not keep its screen alive. Until it is set, the actions
    // that present or push a screen have nowhere to do so, and errors reported by toast still
    // appear.
    impl_->referenceController = controller;
}

} // namespace drovo
