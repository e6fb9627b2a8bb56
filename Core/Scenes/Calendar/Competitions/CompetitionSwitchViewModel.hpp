#pragma once
// The competition switcher's model: the current league's competitions in
// the user's order (read once, when it is built), the current one marked.
// A chosen competition becomes the current one at once; the order shown on
// screen is sent when the switcher closes, only when it differs from the
// stored one, and the server's answer is kept in the stored league entry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

using CompetitionSwitchSection = ui::SectionModel<std::string, CompetitionSwitchCellViewModel>;

class CORE_EXPORT CompetitionSwitchViewModelOutput {
public:
    virtual ~CompetitionSwitchViewModelOutput() = default;
    // One value, one section titled "-", then completes.
    virtual rx::Observable<std::vector<CompetitionSwitchSection>> competitionsModels() const = 0;
};

class CORE_EXPORT CompetitionSwitchViewModelInput {
public:
    virtual ~CompetitionSwitchViewModelInput() = default;
    virtual rx::BehaviorRelay<std::string> saveOrder() const = 0;
    virtual rx::PublishRelay<rx::Void> viewWillDisappear() const = 0;
    virtual rx::PublishRelay<std::int64_t> competitionSelected() const = 0;
};

class CORE_EXPORT CompetitionSwitchViewModel : public CompetitionSwitchViewModelOutput, public CompetitionSwitchViewModelInput {
public:
    CompetitionSwitchViewModel();
    ~CompetitionSwitchViewModel() override;
    CompetitionSwitchViewModel(const CompetitionSwitchViewModel&) = delete;
    CompetitionSwitchViewModel& operator=(const CompetitionSwitchViewModel&) = delete;

    rx::Observable<std::vector<CompetitionSwitchSection>> competitionsModels() const override;
    rx::BehaviorRelay<std::string> saveOrder() const override;
    rx::PublishRelay<rx::Void> viewWillDisappear() const override;
    rx::PublishRelay<std::int64_t> competitionSelected() const override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The identifiers joined by ";" ("" for none).
CORE_EXPORT std::string competitionOrderText(const std::vector<std::int64_t>& identifiers);

} // namespace drovo
