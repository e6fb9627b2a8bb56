/*
 * Declares the screen on which the user edits a PlayerListFilterModel through a table of filter
 * cells. The cells report back through the delegate overrides, which name their row by its shared
 * cell model instead of a table index. The Confirm callback given at construction takes a filter
 * model.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "Core/Scenes/Players/SingleList/PlayerListFilterCells.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListFilterModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
} // namespace ui

namespace drovo {

class CORE_EXPORT PlayerListFilterController : public BaseViewController,
                                               public ui::TableViewDelegate,
                                               public PlayerListFilterCollectionCellDelegate,
                                               public PlayerListFilterRangeCellDelegate,
                                               public PlayerListFilterRangeSingleValueCellDelegate {
public:
    static constexpr const char* typeName = "PlayerListFilterController";
    using Confirm = std::function<void(std::shared_ptr<PlayerListFilterModel>)>;
    PlayerListFilterController(std::shared_ptr<PlayerListFilterModel> model, Confirm onConfirm);

    std::shared_ptr<PlayerListFilterModel> model;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::Button> confirmButton, closeButton;

    void loadView() override;
    void viewDidLoad() override;

    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath indexPath) override;

    void headerPressed(const std::shared_ptr<PlayerListFilterCellModel>& row) override;
    void selectAll(const std::shared_ptr<PlayerListFilterCellModel>& row) override;
    void toggle(const std::shared_ptr<PlayerListFilterCellModel>& row, std::size_t index) override;

private:
    void confirm();
    // The result is optional, so test it before using it as a table row.
    std::optional<int> rowOf(const std::shared_ptr<PlayerListFilterCellModel>& row) const;
    Confirm onConfirm_;
    // The filters' rows, one cell kind per kind of filter.
    struct Rows;
    // Rows is only declared here, so its definition can change without touching this header; a
    // shared_ptr member accepts the incomplete type.
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
