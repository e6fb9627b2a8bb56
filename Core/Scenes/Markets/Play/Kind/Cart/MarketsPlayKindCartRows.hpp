#pragma once
// The members of `MarketsPlayKindCartControllerOf`, for the one .cpp of each
// kind that instantiates it.
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

template <class ViewModel, class Cell>
struct MarketsPlayKindCartControllerOf<ViewModel, Cell>::Rows : RowsDataSource<Cell, typename ViewModel::Rows::value_type> {};

template <class ViewModel, class Cell>
MarketsPlayKindCartControllerOf<ViewModel, Cell>::MarketsPlayKindCartControllerOf(MarketsPlayKindCartScreen screen,
                                                                                  std::shared_ptr<ViewModel> model,
                                                                                  rx::PublishRelay<rx::Void> confirmTaps)
    : MarketsPlayKindCartController(std::move(screen)),
      viewModel(std::move(model)),
      rows_(std::make_shared<Rows>()),
      confirmTaps_(std::move(confirmTaps)) {}

template <class ViewModel, class Cell>
MarketsPlayKindCartControllerOf<ViewModel, Cell>::~MarketsPlayKindCartControllerOf() = default;

template <class ViewModel, class Cell>
void MarketsPlayKindCartControllerOf<ViewModel, Cell>::prepareRows(ui::TableView& table) {
    table.registerClass<Cell>(Cell::typeName);
    table.setDataSource(rows_);
}

template <class ViewModel, class Cell>
void MarketsPlayKindCartControllerOf<ViewModel, Cell>::bindOutputs() {
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, rows_, tableView);
    bindCart({viewModel->summaryViewModel(), viewModel->isButtonEnabled(), viewModel->emptyViewModel(),
              viewModel->showActivityIndicator(), viewModel->toastMessage()});
}

template <class ViewModel, class Cell>
void MarketsPlayKindCartControllerOf<ViewModel, Cell>::bindInputs() {
    auto taps = confirmTaps_;
    confirmButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
}

} // namespace drovo
