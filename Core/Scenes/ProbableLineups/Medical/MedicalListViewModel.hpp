#pragma once
// The state of the medical list: the feed requested once at creation, the
// selected filter (unavailable first), the rows of that group, the filter
// buttons' colours, the loading and empty flags and each failure.
#include <memory>
#include <vector>

#include "Core/Scenes/ProbableLineups/Medical/MedicalButtonsViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalFilterType.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListCellViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// One failure of the feed (wrapped: a stream's values and its own errors differ in kind).
struct MedicalListFailure {
    fnd::Error error;
};

class MedicalViewModelDependencies {
public:
    virtual ~MedicalViewModelDependencies() = default;
    virtual const std::shared_ptr<MedicalListUseCases>& useCases() const = 0;
};

class MedicalViewModelInput {
public:
    virtual ~MedicalViewModelInput() = default;
    // Repeated values change nothing.
    virtual rx::BehaviorRelay<MedicalFilterType> selectedFilter() const = 0;
};

class MedicalViewModelOutput {
public:
    virtual ~MedicalViewModelOutput() = default;
    virtual rx::Driver<std::vector<MedicalListCellViewModel>> dataSource() const = 0;
    virtual rx::Driver<MedicalButtonsViewModel> buttonsViewModel() const = 0;
    virtual rx::Driver<MedicalListFailure> error() const = 0;
    virtual rx::Driver<bool> isLoading() const = 0;
    virtual rx::Driver<bool> isEmptyStateHidden() const = 0;
};

class CORE_EXPORT MedicalListViewModel : public MedicalViewModelDependencies,
                                         public MedicalViewModelInput,
                                         public MedicalViewModelOutput {
public:
    struct State {
        enum class Kind { loaded, error, loading };
        Kind kind = Kind::loading;
        std::vector<UnavailableLineups> players;
        std::optional<fnd::Error> error;
    };

    static std::shared_ptr<MedicalListViewModel> make(std::shared_ptr<MedicalListUseCases> useCases);
    ~MedicalListViewModel() override;

    const std::shared_ptr<MedicalListUseCases>& useCases() const override { return useCases_; }
    rx::BehaviorRelay<MedicalFilterType> selectedFilter() const override { return selectedFilter_; }
    rx::Driver<std::vector<MedicalListCellViewModel>> dataSource() const override;
    rx::Driver<MedicalButtonsViewModel> buttonsViewModel() const override;
    rx::Driver<MedicalListFailure> error() const override;
    rx::Driver<bool> isLoading() const override;
    rx::Driver<bool> isEmptyStateHidden() const override;

    rx::DisposeBag disposeBag;

private:
    explicit MedicalListViewModel(std::shared_ptr<MedicalListUseCases> useCases);
    void start();
    std::shared_ptr<MedicalListUseCases> useCases_;
    rx::BehaviorRelay<MedicalFilterType> selectedFilter_{MedicalFilterType::unavailable};
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

} // namespace drovo
