#pragma once
// The credits editor's screen: a searchable table of the league's teams,
// each row with its logo, names, initial, current and administrators'
// credits, an amount field and plus and minus buttons; below it a bar with
// add to all, reset and save. Also the add-to-all sheet's screen and the
// rows' cells. The screens only show and forward.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Teams/Credits/CreditsViewModel.hpp"
#include "Core/Scenes/Teams/Credits/TeamCreditCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableViewSectionedAnimatedDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Button;
class Label;
class SearchBar;
class TableView;
} // namespace ui
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

// The rows' and the sheet's typing rule: whole numbers of at most 9999.
CORE_EXPORT bool shouldChangeNumericText(ui::TextField& field, ui::TextRange range, const std::string& replacement,
                                         std::int64_t maximum);

class CORE_EXPORT TeamCreditsCell : public BaseXIBTableCell, public ui::TextFieldDelegate {
public:
    static constexpr const char* typeName = "TeamCreditsCell";
    explicit TeamCreditsCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> teamImageView;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> teamCoachLabel;
    std::weak_ptr<ui::Label> initialCreditsLabel;
    std::weak_ptr<ui::Label> currentCreditsLabel;
    std::weak_ptr<ui::Label> adminCreditsLabel;
    std::weak_ptr<ui::TextField> creditsTextField;
    std::weak_ptr<ui::Button> plusButton;
    std::weak_ptr<ui::Button> minusButton;
    rx::DisposeBag disposeBag;

    void configure(const std::shared_ptr<TeamCreditCellViewModel>& model);
    void layoutSubviews() override;
    void prepareForReuse() override;
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;

    static void registerLayout();
};

class CORE_EXPORT TeamCreditsPlaceholderCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "TeamCreditsPlaceholderCell";
    explicit TeamCreditsPlaceholderCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }
    static void registerLayout();
};

class CORE_EXPORT CreditsController : public BaseXIBController {
public:
    static constexpr const char* typeName = "CreditsController";
    static constexpr double tableViewConstantBottomInset = 32;
    explicit CreditsController(std::shared_ptr<CreditsViewModel> viewModel);
    ~CreditsController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> bottomContainer;
    std::weak_ptr<ui::View> bottomButtonsContainer;
    std::weak_ptr<ui::Button> addToAllButton;
    std::weak_ptr<ui::Button> resetButton;
    std::weak_ptr<ui::Button> saveButton;
    std::weak_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::View> tableViewHeader;
    std::shared_ptr<ui::TableViewSectionedAnimatedDataSource<CreditSection>> datasource;
    const std::shared_ptr<CreditsViewModel> viewModel;
    double bottomContainerSafeAreaConstant = 0;

    std::optional<std::string> screenName() const override { return "fantamoney"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
};

} // namespace drovo
