#pragma once
// A sorting panel's row: the mark, the criterion's text, and a tap that puts
// the row's criterion into the bar's selected-criterion relay. Either filter
// bar's row model fits: a `description`, `isSelected`, `criterion` and the
// shared `relay`. Built in code, accessibility identifiers
// "MarketsPlayFreeAgentsFilterSortingCell.<outlet>".
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsPlayFreeAgentsFilterSortingCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayFreeAgentsFilterSortingCell";
    MarketsPlayFreeAgentsFilterSortingCell();
    std::string className() const override { return typeName; }

    template <class Row>
    void configure(const Row& row) {
        show(row.description, row.isSelected, [relay = row.relay, criterion = row.criterion] {
            if (relay) relay->accept(criterion);
        });
    }
    // The text, the mark, and what a tap sends.
    void show(const std::string& description, bool isSelected, std::function<void()> select);

    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::View> checkView;
    std::shared_ptr<ui::Button> button;

private:
    std::function<void()> sendCriterion_;
};

} // namespace drovo
