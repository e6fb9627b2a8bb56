#pragma once
// The footer sheet's model: its rows, and the tapped entry, which closes the
// sheet and opens the entry's destination at once (without waiting for the
// sheet to go): the injured players and the probable line-ups on the
// dashboard's navigation stack, the other entries in the flagship application.
#include <memory>
#include <vector>

#include "Core/Scenes/Dashboard/Footer/DashboardFooterCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT DashboardFooterViewModelInput {
public:
    virtual ~DashboardFooterViewModelInput() = default;
    virtual rx::PublishRelay<DashboardFooterModel>& modelSelected() = 0;
};

class CORE_EXPORT DashboardFooterViewModelOutput {
public:
    virtual ~DashboardFooterViewModelOutput() = default;
    // Emits the rows once and completes.
    virtual rx::Observable<std::vector<DashboardFooterCellViewModel>> models() const = 0;
};

class CORE_EXPORT DashboardFooterViewModel : public DashboardFooterViewModelInput,
                                             public DashboardFooterViewModelOutput,
                                             public std::enable_shared_from_this<DashboardFooterViewModel> {
public:
    // True: the probables sheet; false: the votes sheet.
    static std::shared_ptr<DashboardFooterViewModel> make(bool isProbables);
    explicit DashboardFooterViewModel(bool isProbables);
    ~DashboardFooterViewModel() override;

    rx::PublishRelay<DashboardFooterModel>& modelSelected() override { return modelSelected_; }
    rx::Observable<std::vector<DashboardFooterCellViewModel>> models() const override;
    const std::vector<DashboardFooterCellViewModel>& rows() const { return rows_; }

    // The screen that presented the sheet.
    std::weak_ptr<ui::ViewController> referenceController;

    virtual void handleSelection(DashboardFooterModel model);

private:
    void bind();
    std::vector<DashboardFooterCellViewModel> rows_;
    rx::PublishRelay<DashboardFooterModel> modelSelected_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
