#pragma once
// The match-selection sheet: one collection of favourites, the league row,
// the competition row and the matchday's matches, rebuilt whole from every
// section list of its view model. A league or competition row tap opens its
// menu on that row; a match row tap closes the sheet and, once it has gone,
// picks the match.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class CollectionView;
}

namespace drovo {

class MatchDetailSelectionViewModel;
class MatchDetailSelectionLayoutProvider;

class CORE_EXPORT MatchDetailSelectionController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MatchDetailSelectionController";
    explicit MatchDetailSelectionController(std::shared_ptr<MatchDetailSelectionViewModel> viewModel);
    ~MatchDetailSelectionController() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    const std::shared_ptr<MatchDetailSelectionViewModel> viewModel;
    const std::shared_ptr<MatchDetailSelectionLayoutProvider>& layoutProvider() const;

    std::optional<std::string> screenName() const override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void setupCollectionView();

    static void registerLayout();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
