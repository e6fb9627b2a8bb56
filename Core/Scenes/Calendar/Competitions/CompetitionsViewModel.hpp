#pragma once
// The model of the competitions screen: its three tabs and what the bar's
// buttons open.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT CompetitionsViewModelOutput {
public:
    virtual ~CompetitionsViewModelOutput() = default;
    virtual bool isCreateButtonHidden() const = 0;
};

class CORE_EXPORT CompetitionsViewModelInput {
public:
    virtual ~CompetitionsViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> archiveButtonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> createButtonTapped() const = 0;
};

class CORE_EXPORT CompetitionsViewModel : public CompetitionsViewModelOutput, public CompetitionsViewModelInput {
public:
    CompetitionsViewModel();
    ~CompetitionsViewModel() override;
    CompetitionsViewModel(const CompetitionsViewModel&) = delete;
    CompetitionsViewModel& operator=(const CompetitionsViewModel&) = delete;

    // False for an administrator of the stored login, computed once.
    bool isCreateButtonHidden() const override;
    rx::PublishRelay<rx::Void> archiveButtonTapped() const override;
    rx::PublishRelay<rx::Void> createButtonTapped() const override;

    std::weak_ptr<ui::ViewController> referenceController;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
