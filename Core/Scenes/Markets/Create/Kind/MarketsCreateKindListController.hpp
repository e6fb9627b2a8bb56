#pragma once
// A list screen of the wizard (the teams or players one of a market's options
// names): the table over the screen, its rows in the list's own cell and, with
// one, the empty state's text; the table's insets 8 above and below. What each
// list does its own way is a value of its look: its empty text, its large
// title, a close button when it opens a presented stack, a table kept clear of
// the keyboard, and what it hands over each time it is about to disappear.
// With it, the one row cell of those lists, their choice and their search.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class TableViewDataSource;
} // namespace ui

namespace drovo {

struct MarketsCreateTextEdit;

// What a list's rows are made of: a team's or player's picture, its name over
// its second line (team or manager), value columns, and at the end a check box
// with the whole row as its tap area, or a number field and a remove button.
// Outlets "<typeName>.<outlet>".
struct MarketsCreateKindWizRowLook {
    std::string typeName;
    std::string picture = "teamImage";
    std::string title = "teamNameLabel";
    std::string detail;
    // A value column: its outlet, its caption's ("" for none, then the value stands centred in the width) and key.
    struct Column {
        std::string value, caption, captionKey;
        double width = 0;
    };
    std::vector<Column> columns;
    // The check box's outlet; "" for a row without one (and without a tap area).
    std::string check;
    // The number field's typing rule; none for a row without the field.
    std::function<std::optional<std::string>(const std::string& text, const MarketsCreateTextEdit& edit)> typing;
    bool removable = false;
};

// What one row shows and where its touches go.
struct MarketsCreateKindWizRowShown {
    std::string picture, title, detail;
    std::vector<std::string> values;
    bool isSelected = false;
    std::string number;
    std::function<void()> tapped, removed;
    // The number field's text when its editing ends.
    std::function<void(const std::string&)> numberEnded;
};

class CORE_EXPORT MarketsCreateKindWizRowCell : public MarketsCreateKindBoundCell<ui::TableViewCell> {
public:
    explicit MarketsCreateKindWizRowCell(const MarketsCreateKindWizRowLook& look);
    std::string className() const override { return typeName_; }

    std::weak_ptr<pictoran::DownloadableImageView> picture;
    std::weak_ptr<ui::Label> titleLabel, detailLabel;
    // One per column, in order; captions only of the captioned columns.
    std::vector<std::weak_ptr<ui::Label>> valueLabels, captionLabels;
    std::weak_ptr<CheckBoxButton> checkBox;
    std::weak_ptr<ui::Button> tappableButton, cancelButton;
    std::weak_ptr<ui::TextField> textField;

    void show(MarketsCreateKindWizRowShown shown);
    void prepareForReuse() override;

private:
    std::string typeName_;
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
    std::function<void(const std::string&)> numberEnded_;
};

// What a wizard list shows: its choice, the relay its rows send their taps on,
// and its rows made of both, again each time the choice changes.
template <class Row, class Chosen, class Taps>
class MarketsCreateKindWizChoice {
public:
    using MakeRows = std::function<std::vector<Row>(const Chosen& chosen, const Taps& taps)>;

    std::vector<Row> rows() const { return makeRows_(chosen.value(), taps); }
    rx::Observable<std::vector<Row>> data() const {
        return chosen.asObservable()
            .map([make = makeRows_, taps = taps](const Chosen& now) { return make(now, taps); })
            .catchAndReturn({});
    }

    rx::BehaviorRelay<Chosen> chosen;
    Taps taps;

protected:
    MarketsCreateKindWizChoice(Chosen first, MakeRows makeRows) : chosen(std::move(first)), makeRows_(std::move(makeRows)) {}
    ~MarketsCreateKindWizChoice() = default;

private:
    MakeRows makeRows_;
};

// A search of a wizard list (the quotation market's teams, the token market's
// players): the search bar's latest text (none at first) and the choice it
// shares with its list make its rows, again each time either changes.
template <class Row, class Chosen>
class MarketsCreateKindWizSearch {
public:
    using MakeRows = std::function<std::vector<Row>(const std::optional<std::string>& text, const Chosen& chosen)>;

    std::vector<Row> rows() const { return makeRows_(searchedText.value(), chosen.value()); }
    rx::Observable<std::vector<Row>> data() const {
        return rx::combineLatest(makeRows_, searchedText.asObservable(), chosen.asObservable()).catchAndReturn({});
    }
    // The search bar's text (none without one).
    void updateSearchResults(const std::optional<std::string>& text) { searchedText.accept(text); }

    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};
    // The list's relay itself.
    rx::BehaviorRelay<Chosen> chosen;

protected:
    MarketsCreateKindWizSearch(rx::BehaviorRelay<Chosen> chosenOnes, MakeRows makeRows)
        : chosen(std::move(chosenOnes)), makeRows_(std::move(makeRows)) {}
    ~MarketsCreateKindWizSearch() = default;

private:
    MakeRows makeRows_;
};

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
    // The "+" at the bar's trailing side: its identifier ("" for none) and what its tap does.
    std::string addButton;
    std::function<void()> add;
    // The rows' stream bound into the table, and into the empty state with one (`markets_create_lists::rowsOf`).
    std::function<rx::Disposable()> rows;
};

class CORE_EXPORT MarketsCreateKindListController : public BaseViewController {
public:
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeholder;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    std::shared_ptr<ui::BarButtonItem> addButton;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    // The rows source given, for the list's own type of it.
    template <class Source>
    std::shared_ptr<Source> rowsSource() const {
        return std::static_pointer_cast<Source>(rows_);
    }

protected:
    MarketsCreateKindListController(ClassName name, MarketsCreateKindListLook look,
                                    std::shared_ptr<ui::TableViewDataSource> rows);
    MarketsCreateKindListLook look_;

private:
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
