#pragma once
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class CollectionView;
class Label;
} // namespace ui

namespace drovo {

class SetLineupBenchInfoViewModel;

// The bench-rules sheet: the size, the number per role, the role sequence as
// chips, "free order" when there is none. Identifiers "SetLineupBenchInfoController.<outlet>".
class CORE_EXPORT SetLineupBenchInfoController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupBenchInfoController";
    explicit SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel);
    ~SetLineupBenchInfoController() override;
    const std::shared_ptr<SetLineupBenchInfoViewModel>& viewModel() const { return viewModel_; }
    void loadView() override;
    void bindOutputs() override;

    std::weak_ptr<ui::Label> totalLabel, gkLabel, defendersLabel, midfieldersLabel, attackersLabel, freeOrderLabel;
    std::weak_ptr<ui::CollectionView> collectionView;

private:
    std::shared_ptr<SetLineupBenchInfoViewModel> viewModel_;
};

} // namespace drovo
