#pragma once
// The suggested-formation screen's model: the module picked in the strip, the
// suggested line-up for it on the pitch, and the deploy action. The line-up
// editor makes one each time the screen opens and gives it its output
// streams; the model holds the inputs and the screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/SuggestFormationHelper.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationModuleCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class DFSuggestedFormationController;
struct SectionSponsorItem;

using DFSuggestFormationModulesSection = ui::SectionModel<std::string, DFSuggestFormationModuleCellViewModel>;

class DFSuggestFormationViewModelInput {
public:
    virtual ~DFSuggestFormationViewModelInput() = default;
    // The module cell selected in the strip; starts at item 0 of section 0.
    virtual rx::BehaviorRelay<ui::IndexPath> moduleDidSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> deployFormationButtonTapped() const = 0;
};

class DFSuggestFormationViewModelOutput {
public:
    virtual ~DFSuggestFormationViewModelOutput() = default;
    virtual rx::Observable<std::string> currentModule() const = 0;
    virtual rx::Observable<std::vector<SuggestedFormationSection>> fieldDataModel() const = 0;
    // The sponsor printed on the pitch.
    virtual rx::Observable<std::optional<SectionSponsorItem>> fieldImageSponsor() const = 0;
    virtual rx::Observable<std::vector<DFSuggestFormationModulesSection>> modulesDataModel() const = 0;
    virtual rx::Observable<std::string> selectedModule() const = 0;
};

class CORE_EXPORT DFSuggestFormationViewModel : public DFSuggestFormationViewModelInput,
                                                public DFSuggestFormationViewModelOutput {
public:
    // The outputs as the line-up editor builds them on this model's inputs;
    // a stream left unset sends nothing.
    struct Outputs;

    DFSuggestFormationViewModel();
    ~DFSuggestFormationViewModel() override;
    DFSuggestFormationViewModel(const DFSuggestFormationViewModel&) = delete;
    DFSuggestFormationViewModel& operator=(const DFSuggestFormationViewModel&) = delete;

    void setOutputs(const Outputs& outputs);

    rx::BehaviorRelay<ui::IndexPath> moduleDidSelected() const override;
    rx::PublishRelay<rx::Void> deployFormationButtonTapped() const override;

    rx::Observable<std::string> currentModule() const override;
    rx::Observable<std::vector<SuggestedFormationSection>> fieldDataModel() const override;
    rx::Observable<std::optional<SectionSponsorItem>> fieldImageSponsor() const override;
    rx::Observable<std::vector<DFSuggestFormationModulesSection>> modulesDataModel() const override;
    rx::Observable<std::string> selectedModule() const override;

    std::weak_ptr<DFSuggestedFormationController> referenceController;
    // Owns the subscriptions made on this model's behalf.
    rx::DisposeBag& disposeBag() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo
