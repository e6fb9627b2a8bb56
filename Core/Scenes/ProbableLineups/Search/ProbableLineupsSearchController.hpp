#pragma once
// The results of the probable line-ups search, over the line-ups screen: a
// table of result rows under a placeholder that covers it while there is no
// result. A chosen row selects its match on the line-ups screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/SearchController.hpp"

namespace ui {
class TableView;
}

namespace drovo {

class ProbableLineupsSearchViewModel;
class SearchPlaceholderView;

class CORE_EXPORT ProbableLineupsSearchController : public BaseViewController, public ui::SearchResultsUpdating {
public:
    static constexpr const char* typeName = "ProbableLineupsSearchController";
    explicit ProbableLineupsSearchController(std::shared_ptr<ProbableLineupsSearchViewModel> viewModel);
    ~ProbableLineupsSearchController() override;

    std::optional<std::string> screenName() const override { return "probable_starters_search"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    void updateSearchResults(ui::SearchController& controller) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<SearchPlaceholderView> placeholderView;
    std::shared_ptr<ProbableLineupsSearchViewModel> viewModel;
};

} // namespace drovo
