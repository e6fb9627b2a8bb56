#pragma once
// The line-up editor's model: the line-up of one team for one competition and
// league matchday, set by its coach or by an administrator. It refuses to open
// when the line-up cannot be set (no such competition or team, past the
// deadline, incomplete roster, rest day, ended competition, a team outside
// the competition), loads the saved line-up, counts down to the deadline,
// rebuilds pitch and bench off the main thread, turns taps, drops and choices
// into changes of its `SetLineupFieldBenchDataModel`, saves, and opens the
// secondary screens through its screen (`referenceController`).
//
// Actions that need the loaded line-up (slot taps, captain and formation
// choosers, comparator, suggestions, roster, reset) do nothing before it
// arrives, or ever after a failed load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuItem.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupSections.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace rx {
struct Void;
}
namespace ui {
class Image;
}

namespace drovo {

class CurrentFormation;
class SetLineupController;
class SetLineupSwitchViewModel;
class SetLineupFieldBenchDataModel;
struct ChoosePlayerSectionModel;
class SetLineupChoosePlayerCellViewModel;
struct SectionSponsorItem;

// Raw values of the platform's collection drop intent (unspecified 0, insert
// at the index path 1, into it 2) and drop operation (cancel 0, forbidden 1,
// copy 2, move 3).
struct SetLineupDragInfo {
    int intentValue = 0;
    unsigned dropOperationValue = 0;
    bool operator==(const SetLineupDragInfo&) const = default;
};

enum class SetLineupDropIntent : int { unspecified = 0, insertAtDestinationIndexPath = 1, insertIntoDestinationIndexPath = 2 };
enum class SetLineupDropOperation : unsigned { cancel = 0, forbidden = 1, copy = 2, move = 3 };

// The sponsor of the popup shown after a save.
struct SetLineupConfirmPopupModel {
    std::optional<std::string> imageURL;
    std::optional<std::string> destinationURL;
    std::optional<std::string> visualizationTag;
    std::optional<std::string> tapTag;
    bool operator==(const SetLineupConfirmPopupModel&) const = default;
};

// The checks that may refuse to open the editor; each failure has its message
// as the domain and code 0. An administrator skips the deadline, roster,
// rest-day and ended-competition rules.
CORE_EXPORT fnd::VoidResult setLineupOpeningCheck(std::int64_t competitionId, std::int64_t teamId, bool isAdmin);

// The share text of a line-up: the user's team and coaches, the eleven pitch
// slots ("-" when empty, " (C)" / " (VC)"), a separator, the bench.
CORE_EXPORT std::string setLineupShareText(const SetLineupFieldBenchDataModel& dataModel,
                                           const std::optional<FormationPlayer>& captain,
                                           const std::optional<FormationPlayer>& viceCaptain);

class SetLineupViewModelInput {
public:
    virtual ~SetLineupViewModelInput() = default;
    virtual rx::PublishRelay<ui::IndexPath> benchIndexSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> benchInfoButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> comparatorButtonSelected() const = 0;
    virtual const SetLineupConfirmPopupModel& confirmPopupModel() const = 0;
    virtual rx::PublishRelay<rx::Void> didAppear() const = 0;
    virtual rx::PublishRelay<rx::Void> emptyButtonSelected() const = 0;
    virtual rx::PublishRelay<ui::IndexPath> fieldIndexSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> velandraSimButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> moduleButtonSelected() const = 0;
    virtual rx::PublishRelay<SetLineupMenuItem> menuItemSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> probableFormationsButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> resetButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> rolesButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> rosterButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> saveButtonSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> setCaptainSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> setViceCaptainSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> shareButtonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> suggestedFormationButtonSelected() const = 0;
};

class SetLineupViewModelOutput {
public:
    virtual ~SetLineupViewModelOutput() = default;
    virtual rx::Observable<SetLineupSections> benchData() const = 0;
    virtual rx::Observable<bool> captainViewHidden() const = 0;
    virtual rx::PublishRelay<bool> captainIsEditable() const = 0;
    virtual const std::string& competitionName() const = 0;
    virtual rx::Observable<std::shared_ptr<ui::Image>> confirmPopupImage() const = 0;
    virtual rx::Observable<std::string> dashedModule() const = 0;
    virtual rx::Observable<SetLineupSections> fieldData() const = 0;
    virtual rx::Observable<std::optional<SectionSponsorItem>> fieldImageSponsor() const = 0;
    virtual SwitchType switchType() const = 0;
    virtual rx::Observable<bool> isHeaderHidden() const = 0;
    virtual rx::Driver<bool> isMenuHidden() const = 0;
    virtual rx::Observable<std::string> leagueDayString() const = 0;
    virtual bool velandraSimButtonHidden() const = 0;
    virtual rx::Driver<std::vector<SetLineupMenuCellViewModel>> menuDatasource() const = 0;
    virtual rx::Observable<std::string> module() const = 0;
    virtual rx::Observable<
        std::vector<ui::SectionModel<ChoosePlayerSectionModel, std::shared_ptr<SetLineupChoosePlayerCellViewModel>>>>
    playersData() const = 0;
    virtual rx::BehaviorRelay<std::optional<FormationPlayer>> selectedCaptain() const = 0;
    virtual rx::BehaviorRelay<std::optional<FormationPlayer>> selectedViceCaptain() const = 0;
    virtual rx::Observable<bool> showRolesButtonHidden() const = 0;
    virtual const std::string& teamName() const = 0;
    virtual rx::Observable<std::string> timerAccesibilityString() const = 0;
    virtual rx::Observable<ui::Color> timerContainerColor() const = 0;
    virtual rx::Observable<ui::Color> timerLabelColor() const = 0;
    virtual rx::Observable<std::string> timerString() const = 0;
    virtual rx::PublishRelay<bool> viceCaptainIsEditable() const = 0;
};

class CORE_EXPORT SetLineupViewModel : public SetLineupViewModelInput, public SetLineupViewModelOutput {
public:
    // `leagueDay` none: the current matchday. Fails with the opening check's
    // message or the data model's.
    static fnd::Result<std::shared_ptr<SetLineupViewModel>> make(std::int64_t competitionId, std::int64_t teamId,
                                                                 std::optional<std::int64_t> leagueDay, bool isAdmin);
    ~SetLineupViewModel() override;
    SetLineupViewModel(const SetLineupViewModel&) = delete;
    SetLineupViewModel& operator=(const SetLineupViewModel&) = delete;

    // ---- inputs
    rx::PublishRelay<ui::IndexPath> benchIndexSelected() const override;
    rx::PublishRelay<rx::Void> benchInfoButtonSelected() const override;
    rx::PublishRelay<rx::Void> comparatorButtonSelected() const override;
    const SetLineupConfirmPopupModel& confirmPopupModel() const override;
    rx::PublishRelay<rx::Void> didAppear() const override;
    rx::PublishRelay<rx::Void> emptyButtonSelected() const override;
    rx::PublishRelay<ui::IndexPath> fieldIndexSelected() const override;
    rx::PublishRelay<rx::Void> velandraSimButtonSelected() const override;
    rx::PublishRelay<rx::Void> moduleButtonSelected() const override;
    rx::PublishRelay<SetLineupMenuItem> menuItemSelected() const override;
    rx::PublishRelay<rx::Void> probableFormationsButtonSelected() const override;
    rx::PublishRelay<rx::Void> resetButtonSelected() const override;
    rx::PublishRelay<rx::Void> rolesButtonSelected() const override;
    rx::PublishRelay<rx::Void> rosterButtonSelected() const override;
    rx::PublishRelay<rx::Void> saveButtonSelected() const override;
    rx::PublishRelay<rx::Void> setCaptainSelected() const override;
    rx::PublishRelay<rx::Void> setViceCaptainSelected() const override;
    rx::PublishRelay<rx::Void> shareButtonTapped() const override;
    rx::PublishRelay<rx::Void> suggestedFormationButtonSelected() const override;

    // ---- outputs
    rx::Observable<SetLineupSections> benchData() const override;
    rx::Observable<bool> captainViewHidden() const override;
    rx::PublishRelay<bool> captainIsEditable() const override;
    const std::string& competitionName() const override;
    rx::Observable<std::shared_ptr<ui::Image>> confirmPopupImage() const override;
    rx::Observable<std::string> dashedModule() const override;
    rx::Observable<SetLineupSections> fieldData() const override;
    rx::Observable<std::optional<SectionSponsorItem>> fieldImageSponsor() const override;
    SwitchType switchType() const override;
    rx::Observable<bool> isHeaderHidden() const override;
    rx::Driver<bool> isMenuHidden() const override;
    rx::Observable<std::string> leagueDayString() const override;
    bool velandraSimButtonHidden() const override;
    rx::Driver<std::vector<SetLineupMenuCellViewModel>> menuDatasource() const override;
    rx::Observable<std::string> module() const override;
    rx::Observable<std::vector<ui::SectionModel<ChoosePlayerSectionModel, std::shared_ptr<SetLineupChoosePlayerCellViewModel>>>>
    playersData() const override;
    rx::BehaviorRelay<std::optional<FormationPlayer>> selectedCaptain() const override;
    rx::BehaviorRelay<std::optional<FormationPlayer>> selectedViceCaptain() const override;
    rx::Observable<bool> showRolesButtonHidden() const override;
    const std::string& teamName() const override;
    rx::Observable<std::string> timerAccesibilityString() const override;
    rx::Observable<ui::Color> timerContainerColor() const override;
    rx::Observable<ui::Color> timerLabelColor() const override;
    rx::Observable<std::string> timerString() const override;
    rx::PublishRelay<bool> viceCaptainIsEditable() const override;
    // Spoken description of the formation.
    rx::Observable<std::string> moduleAccessibility() const;

    // ---- drag and drop, called by the screen
    void beginDrag(std::int64_t playerIdentifier);
    void endDrag();
    void dropOnBench(ui::IndexPath indexPath);
    void dropOnField(ui::IndexPath indexPath);
    void dropOnCaptain(bool isVice);
    std::pair<SetLineupDropIntent, SetLineupDropOperation> benchDropProposal(ui::IndexPath indexPath, bool fromField);
    std::pair<SetLineupDropIntent, SetLineupDropOperation> fieldDropProposal(ui::IndexPath indexPath);
    SetLineupDropOperation captainDropProposal() const;

    // ---- state
    // The switch editor; none when the league has no switch.
    const std::shared_ptr<SetLineupSwitchViewModel>& switchViewModel() const;
    void setSwitchViewModel(std::shared_ptr<SetLineupSwitchViewModel> model);
    bool isAdmin() const;
    const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel() const;
    // The current formation code.
    std::string currentModule() const;
    // The line-up as loaded; none before the load or after a failed one.
    std::shared_ptr<const CurrentFormation> loadedFormation() const;
    // A save (and, for an administrator, the refresh after it) awaits its answer.
    bool isSaving() const;
    // The share text of the line-up as edited.
    std::string shareText() const;
    // Applies a suggested formation (code and players by slot), as the
    // suggested-formation screen reports it.
    void applySuggestedFormation(const std::string& module, const std::vector<FormationPlayer>& players);

    // The screen; every presentation goes through it. Set before binding.
    std::shared_ptr<SetLineupController> referenceController() const;
    void setReferenceController(const std::shared_ptr<SetLineupController>& controller);

    struct Impl;

private:
    explicit SetLineupViewModel(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
