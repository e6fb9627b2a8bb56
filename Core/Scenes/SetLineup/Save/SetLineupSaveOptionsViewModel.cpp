/*
 * Holds the state behind three sheets of the line-up editor: the save options, the choice of
 * formation and the share choice. The first two keep their relays, their offered data and a weak
 * link to their sheet in a shared Impl, and subscribe to their own tap relay on construction so
 * that a tap closes the sheet. What is offered is worked out once, in make or in the constructor,
 * and the observables repeat that snapshot. The save options also report the end of the closing,
 * while the share model just carries its relay.
 */
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsViewModel.hpp"

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

struct SetLineupSaveOptionsViewModel::Impl {
    rx::PublishRelay<rx::Void> saveButtonTapped;
    rx::PublishRelay<rx::Void> dismissed;
    bool visibilityOffered = false;
    bool saveAllOffered = false;
    rx::BehaviorRelay<bool> visible{false};
    rx::BehaviorRelay<bool> saveAll{false};
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

// Missing options, line-up options or login count as "not offered", so the result can be null and
// callers must check it. An administrator in a league with two competitions gets a sheet with the
// competitions row alone, and visibility starts as true whatever the data model holds.
std::shared_ptr<SetLineupSaveOptionsViewModel> SetLineupSaveOptionsViewModel::make(const SetLineupFieldBenchDataModel& dataModel,
                                                                                   bool isAdmin) {
    auto options = RLM_DrovoOpzioni::current();
    auto lineup = options ? options->opzioni_formazioni() : nullptr;
    const bool visibility = lineup && lineup->formazioniInvisibili() && !isAdmin;
    auto login = RLM_Login::current();
    const bool saveAll = login && RLM_Competizioni::ordered(login->id_lega()).size() > 1;
    if (!visibility && !saveAll) return nullptr;
    return std::make_shared<SetLineupSaveOptionsViewModel>(visibility, saveAll, isAdmin ? true : dataModel.visibileToAll(),
                                                           dataModel.saveAllCompetitions());
}

SetLineupSaveOptionsViewModel::SetLineupSaveOptionsViewModel(bool visibilityOffered, bool saveAllOffered, bool visible,
                                                             bool saveAll)
    : impl_(std::make_shared<Impl>()) {
    impl_->visibilityOffered = visibilityOffered;
    impl_->saveAllOffered = saveAllOffered;
    // Seeds the relays before anyone can subscribe, so a sheet bound later first receives these
    // values and not the false they were built with.
    impl_->visible.accept(visible);
    impl_->saveAll.accept(saveAll);
    // The subscription sits in Impl's own dispose bag, so a strong capture would make Impl keep
    // itself alive.
    std::weak_ptr<Impl> weak = impl_;
    impl_->saveButtonTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            auto sheet = self->referenceController.lock();
            if (!sheet) return;
            // The completion gets its own copy of the relay, so it can still fire if this model is
            // released while the sheet animates away. With no living sheet the handler has already
            // returned and dismissed stays silent.
            auto dismissed = self->dismissed;
            sheet->dismiss(true, [dismissed] { dismissed.accept(rx::Void{}); });
        })
        .disposed(impl_->disposeBag);
}

SetLineupSaveOptionsViewModel::~SetLineupSaveOptionsViewModel() = default;

rx::PublishRelay<rx::Void> SetLineupSaveOptionsViewModel::saveButtonTapped() const { return impl_->saveButtonTapped; }
rx::Observable<bool> SetLineupSaveOptionsViewModel::visibilityOptionAvailable() const {
    return rx::Observable<bool>::just(impl_->visibilityOffered);
}
rx::Observable<bool> SetLineupSaveOptionsViewModel::saveAllOptionAvailable() const {
    return rx::Observable<bool>::just(impl_->saveAllOffered);
}
// The relay itself is handed out, not a read-only stream, because the sheet both listens to it and
// writes the switch's new value into it.
rx::BehaviorRelay<bool> SetLineupSaveOptionsViewModel::visibleToOpponents() const { return impl_->visible; }
rx::BehaviorRelay<bool> SetLineupSaveOptionsViewModel::saveAllCompetitions() const { return impl_->saveAll; }

// Kept weakly: the sheet owns this model, so a strong pointer back would form a cycle.
void SetLineupSaveOptionsViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}
std::shared_ptr<ui::ViewController> SetLineupSaveOptionsViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
rx::Observable<rx::Void> SetLineupSaveOptionsViewModel::dismissed() const { return impl_->dismissed.asObservable(); }

struct SetLineupChooseFormationViewModel::Impl {
    rx::PublishRelay<std::string> formationSelected;
    std::vector<SetLineupChooseFormationCellViewModel> formations;
    std::vector<SetLineupAvailabilityRow> availability;
    bool velandra = false;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

SetLineupChooseFormationViewModel::SetLineupChooseFormationViewModel(const std::vector<FormationPlayer>& players,
                                                                     const std::string& currentFormation)
    : impl_(std::make_shared<Impl>()) {
    auto options = RLM_DrovoOpzioni::current();
    auto lineup = options ? options->opzioni_formazioni() : nullptr;
    // The raw code is compared, not its dashedModule form, so currentFormation must be written
    // like the entries of moduli(). If it is not among them no row is marked, and without line-up
    // options the list stays empty.
    if (lineup)
        for (const auto& code : lineup->moduli())
            impl_->formations.push_back({code, dashedModule(code), code == currentFormation});
    std::vector<SetLineupAvailabilityPlayer> roster;
    for (const auto& p : players) roster.push_back({p.status, p.teamIndex, p.playingPercentual, p.roles});
    impl_->availability = SetLineupAvailabilityGroups::rows(roster);
    // The availability rows are built whatever the league type; this flag alone tells the sheet to
    // hide them.
    impl_->velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    std::weak_ptr<Impl> weak = impl_;
    impl_->formationSelected.asObservable()
        .subscribe([weak](const std::string&) {
            // The chosen code is not used here: this subscriber merely closes the sheet, and
            // unlike the save options it reports nothing when the closing ends.
            auto self = weak.lock();
            if (auto sheet = self ? self->referenceController.lock() : nullptr) sheet->dismiss(true);
        })
        .disposed(impl_->disposeBag);
}

SetLineupChooseFormationViewModel::~SetLineupChooseFormationViewModel() = default;
rx::PublishRelay<std::string> SetLineupChooseFormationViewModel::formationSelected() const { return impl_->formationSelected; }
rx::Observable<std::vector<SetLineupChooseFormationCellViewModel>> SetLineupChooseFormationViewModel::formations() const {
    return rx::Observable<std::vector<SetLineupChooseFormationCellViewModel>>::just(impl_->formations);
}
rx::Observable<std::vector<SetLineupAvailabilityRow>> SetLineupChooseFormationViewModel::playersAvailability() const {
    return rx::Observable<std::vector<SetLineupAvailabilityRow>>::just(impl_->availability);
}
rx::Observable<bool> SetLineupChooseFormationViewModel::isAvailabilityHidden() const {
    return rx::Observable<bool>::just(impl_->velandra);
}
void SetLineupChooseFormationViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

// The relay sits behind a pointer and has to be created here, since shareButtonTapped()
// dereferences it without a check.
SetLineupShareViewModel::SetLineupShareViewModel() : shareButtonTapped_(std::make_unique<rx::PublishRelay<bool>>()) {}
SetLineupShareViewModel::~SetLineupShareViewModel() = default;
rx::PublishRelay<bool> SetLineupShareViewModel::shareButtonTapped() const { return *shareButtonTapped_; }

} // namespace drovo
