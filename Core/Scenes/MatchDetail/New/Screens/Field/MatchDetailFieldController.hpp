#pragma once
// The pitch tab (first tab of match detail): the header, each team's eleven
// on the drawn pitch, the bench and the results footer. A tap on a starter
// sends `tapPlayer` (never for a ghost); a long press on one whose events do
// not fit opens the grid of all his events in the cell, and the next tap on
// it closes the grid instead. The live button has a shadow; the floating
// other-matches button is placed once the view has loaded.
#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabController.hpp"

namespace ui {
class GestureRecognizer;
class LongPressGestureRecognizer;
} // namespace ui

namespace drovo {

class MatchDetailFieldViewModel;

class CORE_EXPORT MatchDetailFieldController : public MatchDetailTabController, public MatchDetailFieldLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MatchDetailFieldController";

    explicit MatchDetailFieldController(std::shared_ptr<MatchDetailFieldViewModel> viewModel);
    ~MatchDetailFieldController() override;

    const std::shared_ptr<MatchDetailFieldViewModel> viewModel;
    const std::shared_ptr<ui::LongPressGestureRecognizer> longPressGestureRecognizer;
    const std::shared_ptr<MatchDetailFieldLayoutProvider>& layoutProvider() const;

    MatchDetailSharedSectionType sectionType(int section) const override;
    bool showsHeaderBackground() const override { return true; }

    void viewDidLoad() override;
    // The long press's action: acts once the press has ended.
    void handleLongTap(ui::GestureRecognizer& sender);

    static void registerLayout();

protected:
    void setupCollectionView() override;
    std::shared_ptr<ui::CollectionViewCell> cell(ui::CollectionView& collection, const ui::IndexPath& path,
                                                 const MatchDetailSharedCellType& item) override;
    std::optional<double> cellZPosition(MatchDetailSharedCellType::Kind kind) const override;
    std::shared_ptr<ui::CollectionReusableView> tabSupplementaryView(ui::CollectionView& collection, const std::string& kind,
                                                                     const ui::IndexPath& path,
                                                                     const MatchDetailSharedSectionType& section) override;
    double liveButtonInsetHeight() const override;
    void handleItemSelected(ui::CollectionViewCell& cell, const ui::IndexPath& path) override;

private:
    std::shared_ptr<MatchDetailFieldLayoutProvider> layoutProvider_;
};

} // namespace drovo
