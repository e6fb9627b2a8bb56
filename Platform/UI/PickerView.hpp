#pragma once
// A value picker with components and rows, asking its weak data source and
// delegate as the platform does. A person's pick is also reported on
// itemSelected, whoever the delegate is (titles may come from a binding, see
// PickerItemTitles.hpp). It shows wheels: a column a component, each row a
// view with its title ("PickerRow", dumped and drawn like a label) standing
// above and below the selected one, which sits in the grey band across the
// middle. A tap on a row picks it; a finger dragged up or down a column turns
// its wheel and picks the row it stops at.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class PickerView;

struct PickerSelection {
    int row = 0, component = 0;
    bool operator==(const PickerSelection&) const = default;
};

class UI_EXPORT PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView&) = 0;
    virtual int numberOfRows(PickerView&, int component) = 0;
};

class UI_EXPORT PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual std::optional<std::string> titleForRow(PickerView&, int row, int component) {
        (void)row;
        (void)component;
        return std::nullopt;
    }
    virtual void didSelectRow(PickerView&, int row, int component) {
        (void)row;
        (void)component;
    }
};

class UI_EXPORT PickerView : public View {
public:
    using View::View;
    std::weak_ptr<PickerViewDataSource> dataSource;
    std::weak_ptr<PickerViewDelegate> delegate;

    int numberOfComponents() const;
    int numberOfRows(int component) const;
    // -1 when nothing can be selected.
    int selectedRow(int component) const;
    void selectRow(int row, int component, bool animated = false);
    void reloadAllComponents();
    std::optional<std::string> title(int row, int component) const;
    // A person's pick: selects, tells the delegate, then itemSelected.
    bool pick(int row, int component);
    rx::Observable<PickerSelection> itemSelected() const { return itemSelected_.asObservable(); }
    // The wheel under the point (in its coordinates) turned by that many
    // points down (negative: up), a row at least: picks the row it stops at.
    // False when it cannot turn that way.
    bool turn(Point point, double points);

    std::vector<std::string> visibleTexts() const override;

    static constexpr double rowHeight = 32;
    // The rows' views, in order of component then row (made at layout).
    const std::vector<std::shared_ptr<View>>& rowViews() const { return rows_; }
    void layoutSubviews() override;

private:
    void turnWheel(GestureRecognizer& pan);
    mutable std::vector<int> selected_;
    std::vector<std::shared_ptr<View>> rows_;
    std::shared_ptr<View> band_;
    std::shared_ptr<GestureRecognizer> wheelPan_;
    int turning_ = -1;
    double turnedBy_ = 0;
    rx::PublishRelay<PickerSelection> itemSelected_;
};

} // namespace ui
