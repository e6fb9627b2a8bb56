#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerDelegate.hpp"

namespace ui {
class CollectionView;
} // namespace ui

namespace drovo {

class SetLineupChoosePlayerViewModel;

// The player chooser of a pitch slot, a bench position or a captain: the
// model's sections of rows (full rows for a coach, compact ones for an
// administrator), dimmed rows ignore taps; a choice goes to the model, which
// closes the screen. It stands in a bottom sheet, its navigation bar hidden
// while it shows (the statistics it pushes have theirs).
// Identifiers "SetLineupChoosePlayerController.<outlet>".
class CORE_EXPORT SetLineupChoosePlayerController : public BaseViewController, public BottomSheetControllerDelegate {
public:
    static constexpr const char* typeName = "SetLineupChoosePlayerController";
    static std::shared_ptr<SetLineupChoosePlayerController> make(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel);
    ~SetLineupChoosePlayerController() override;
    const std::shared_ptr<SetLineupChoosePlayerViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_add_player"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void bindOutputs() override;

    ui::Color topSheetColor() const override { return ui::Color::white(); }
    std::shared_ptr<ui::ScrollView> innerScrollView() const override;

    std::weak_ptr<ui::CollectionView> collectionView;

private:
    explicit SetLineupChoosePlayerController(std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel);
    struct Parts;
    std::shared_ptr<SetLineupChoosePlayerViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

} // namespace drovo
