#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class DatePicker;
class TableViewDataSource;
} // namespace ui

namespace drovo {

// A list of rounds: the caption and count over the rows' table, which grows with its rows.
class CORE_EXPORT MarketsCreateWizardRoundsTableCell : public MarketsCreateKindBoundCell<ui::CollectionViewCell> {
public:
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> descriptionLabel, roundsNumberLabel;
    std::shared_ptr<ui::LayoutConstraint> tableViewHeightConstraint;

protected:
    MarketsCreateWizardRoundsTableCell(ui::Rect frame, std::shared_ptr<ui::TableViewDataSource> rows);
    // The table's rows, kept with the cell.
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

class CORE_EXPORT MarketsCreateWizardRoundsListCell final : public MarketsCreateWizardRoundsTableCell {
public:
    explicit MarketsCreateWizardRoundsListCell(ui::Rect frame = {0, 0, 390, 200});
    std::string className() const override { return "MarketsCreateWizardRoundsListCell"; }

    void configure(const MarketsCreateWizardRoundsListCellViewModel& model);
};

} // namespace drovo
