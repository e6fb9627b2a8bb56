#pragma once
// A list screen of the wizard (the teams or players one of a market's options
// names): the table over the screen, its rows in the list's own cell and, with
// one, the empty state's text; the table's insets 8 above and below. What each
// list does its own way is a value of its look: its empty text, its large
// title, a close button when it opens a presented stack, a table kept clear of
// the keyboard, and what it hands over each time it is about to disappear.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class TableViewDataSource;
} // namespace ui

namespace drovo {

struct MarketsCreateKindListLook {
    // Registers the rows' cell class under the name its rows source dequeues.
    std::function<void(ui::TableView&)> registerCell;
    // The empty state's outlet ("" for a list without one) and its localised text.
    std::string placeholderOutlet;
    std::string placeholderKey;
    bool neverLargeTitle = true;
    // The close button's identifier when the list is the first screen of a presented stack ("" for none).
    std::string closeButton;
    // The table's end kept this far above a shown keyboard; none: the keyboard is not followed.
    std::optional<double> keyboardGap;
    std::function<void()> commit;
};

class CORE_EXPORT MarketsCreateKindListController : public BaseViewController {
public:
    ~MarketsCreateKindListController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeholder;
    std::weak_ptr<BodyLarge> placeHolderLabel;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

protected:
    MarketsCreateKindListController(ClassName name, MarketsCreateKindListLook look,
                                    std::shared_ptr<ui::TableViewDataSource> rows);
    // The rows source given, for the list's own type of it.
    template <class Source>
    std::shared_ptr<Source> rowsSource() const {
        return std::static_pointer_cast<Source>(rows_);
    }
    MarketsCreateKindListLook look_;

private:
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
