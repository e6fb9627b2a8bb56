#pragma once
// A table's side index: the titles a data source offers beside its sections
// and the section each goes to. A data source that has one also derives from
// `TableViewSectionIndexSource`; a person's choice of the k-th title shows
// that section at the top of the table.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/TableView.hpp"
#include "UIExport.hpp"

namespace ui {

class UI_EXPORT TableViewSectionIndexSource {
public:
    virtual ~TableViewSectionIndexSource() = default;
    virtual std::vector<std::string> sectionIndexTitles(TableView& table) = 0;
    virtual int sectionForSectionIndexTitle(TableView& table, const std::string& title, int index) {
        (void)table, (void)title;
        return index;
    }
};

// The titles of the table's index; none when its data source has no index.
inline std::vector<std::string> sectionIndexTitles(TableView& table) {
    auto source = std::dynamic_pointer_cast<TableViewSectionIndexSource>(table.dataSource());
    return source ? source->sectionIndexTitles(table) : std::vector<std::string>{};
}

// A person's choice of the index's k-th title; false for a title or a
// section that is not there.
inline bool chooseSectionIndexTitle(TableView& table, int index) {
    auto source = std::dynamic_pointer_cast<TableViewSectionIndexSource>(table.dataSource());
    if (!source) return false;
    const auto titles = source->sectionIndexTitles(table);
    if (index < 0 || index >= static_cast<int>(titles.size())) return false;
    const int section = source->sectionForSectionIndexTitle(table, titles[static_cast<std::size_t>(index)], index);
    if (section < 0 || section >= table.numberOfSections()) return false;
    const EdgeInsets inset = table.adjustedContentInset();
    const double y =
        std::clamp(table.rectForSection(section).minY(), -inset.top, std::max(-inset.top, table.maximumContentOffset().y));
    table.setContentOffset({table.contentOffset().x, y}, false);
    return true;
}

} // namespace ui
