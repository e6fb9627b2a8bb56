#pragma once
// The save options sheet's model: whether the line-up is visible to the
// opponents and whether it is saved for every competition of the league.
// Made only when at least one of the two is offered.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}
namespace ui {
class ViewController;
}

namespace drovo {

class SetLineupFieldBenchDataModel;

class SetLineupSaveOptionsViewModelInput {
public:
    virtual ~SetLineupSaveOptionsViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> saveButtonTapped() const = 0;
};

class SetLineupSaveOptionsViewModelOutput {
public:
    virtual ~SetLineupSaveOptionsViewModelOutput() = default;
    virtual rx::Observable<bool> visibilityOptionAvailable() const = 0;
    virtual rx::Observable<bool> saveAllOptionAvailable() const = 0;
    virtual rx::BehaviorRelay<bool> visibleToOpponents() const = 0;
    virtual rx::BehaviorRelay<bool> saveAllCompetitions() const = 0;
};

class CORE_EXPORT SetLineupSaveOptionsViewModel : public SetLineupSaveOptionsViewModelInput,
                                                  public SetLineupSaveOptionsViewModelOutput {
public:
    // Visibility is offered when the league hides line-ups and the user is no
    // administrator; all competitions when the league has more than one.
    // None when neither is offered.
    static std::shared_ptr<SetLineupSaveOptionsViewModel> make(const SetLineupFieldBenchDataModel& dataModel, bool isAdmin);
    SetLineupSaveOptionsViewModel(bool visibilityOffered, bool saveAllOffered, bool visible, bool saveAll);
    ~SetLineupSaveOptionsViewModel() override;

    rx::PublishRelay<rx::Void> saveButtonTapped() const override;
    rx::Observable<bool> visibilityOptionAvailable() const override;
    rx::Observable<bool> saveAllOptionAvailable() const override;
    rx::BehaviorRelay<bool> visibleToOpponents() const override;
    rx::BehaviorRelay<bool> saveAllCompetitions() const override;

    // The sheet; a save tap closes it.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);
    std::shared_ptr<ui::ViewController> referenceController() const;
    // Fires once the closing a save tap started has ended (the sheet is off
    // the screen), so the editor presents after it and is never refused.
    rx::Observable<rx::Void> dismissed() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
