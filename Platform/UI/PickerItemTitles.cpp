/*
 * Feeds a picker from a stream through an adapter that serves as both its data source and its
 * delegate. The picker refers to the adapter weakly, so the binder's closure owns it.
 */
#include "Platform/UI/PickerItemTitles.hpp"

#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/PickerView.hpp"

namespace ui::reactive {

namespace {
class PickerTitlesAdapter : public PickerViewDataSource, public PickerViewDelegate {
public:
    std::vector<std::string> titles;
    int numberOfComponents(PickerView&) override { return 1; }
    int numberOfRows(PickerView&, int component) override { return component == 0 ? static_cast<int>(titles.size()) : 0; }
    std::optional<std::string> titleForRow(PickerView&, int row, int component) override {
        if (component != 0 || row < 0 || row >= static_cast<int>(titles.size())) return std::nullopt;
        return titles[static_cast<std::size_t>(row)];
    }
};
} // namespace

rx::Disposable itemTitles(const rx::Observable<std::vector<std::string>>& titles, const std::shared_ptr<PickerView>& picker) {
    auto adapter = std::make_shared<PickerTitlesAdapter>();
    rx::Binder<std::vector<std::string>> binder(picker, [adapter](PickerView& view, const std::vector<std::string>& values) {
        // The titles and both links must be in place before the reload, which asks the adapter for
        // its row count to fit the old selection into the new list. With row 5 selected, a new
        // list of three titles selects row 2.
        adapter->titles = values;
        view.dataSource = adapter;
        view.delegate = adapter;
        view.reloadAllComponents();
    });
    // The subscription's observer keeps the adapter alive.
    return titles.subscribe(binder.asObserver());
}

} // namespace ui::reactive
