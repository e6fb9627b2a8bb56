#include "Platform/UI/PickerView.hpp"

#include <algorithm>

namespace ui {

int PickerView::numberOfComponents() const {
    auto ds = dataSource.lock();
    return ds ? ds->numberOfComponents(const_cast<PickerView&>(*this)) : 0;
}

int PickerView::numberOfRows(int component) const {
    auto ds = dataSource.lock();
    return ds && component >= 0 && component < numberOfComponents() ? ds->numberOfRows(const_cast<PickerView&>(*this), component) : 0;
}

int PickerView::selectedRow(int component) const {
    int rows = numberOfRows(component);
    if (rows == 0) return -1;
    if (selected_.size() <= static_cast<std::size_t>(component)) selected_.resize(static_cast<std::size_t>(component) + 1, 0);
    return std::clamp(selected_[static_cast<std::size_t>(component)], 0, rows - 1);
}

void PickerView::selectRow(int row, int component, bool animated) {
    (void)animated;
    if (component < 0 || component >= numberOfComponents()) return;
    if (selected_.size() <= static_cast<std::size_t>(component)) selected_.resize(static_cast<std::size_t>(component) + 1, 0);
    selected_[static_cast<std::size_t>(component)] = std::clamp(row, 0, std::max(0, numberOfRows(component) - 1));
}

void PickerView::reloadAllComponents() {
    for (int c = 0; c < static_cast<int>(selected_.size()); ++c) selectRow(selected_[static_cast<std::size_t>(c)], c);
}

std::optional<std::string> PickerView::title(int row, int component) const {
    auto d = delegate.lock();
    return d ? d->titleForRow(const_cast<PickerView&>(*this), row, component) : std::nullopt;
}

bool PickerView::pick(int row, int component) {
    if (!isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    if (row < 0 || row >= numberOfRows(component)) return false;
    selectRow(row, component);
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->didSelectRow(*this, row, component);
    itemSelected_.accept({row, component});
    return true;
}

std::vector<std::string> PickerView::visibleTexts() const {
    std::vector<std::string> out;
    for (int c = 0; c < numberOfComponents(); ++c) {
        int r = selectedRow(c);
        if (r >= 0)
            if (auto t = title(r, c)) out.push_back(*t);
    }
    return out;
}

} // namespace ui
