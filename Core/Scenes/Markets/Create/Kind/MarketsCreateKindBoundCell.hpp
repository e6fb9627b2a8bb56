#pragma once
// A wizard cell whose bindings go with each reuse, and one whose model goes
// with them: the next configuration starts from none.
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

template <class Cell>
class MarketsCreateKindBoundCell : public Cell {
public:
    using Cell::Cell;
    void prepareForReuse() override {
        Cell::prepareForReuse();
        disposeBag = rx::DisposeBag();
    }

    rx::DisposeBag disposeBag;
};

// `Model` is a shared pointer or an optional value.
template <class Model, class Cell>
class MarketsCreateKindModelCell : public MarketsCreateKindBoundCell<Cell> {
public:
    using MarketsCreateKindBoundCell<Cell>::MarketsCreateKindBoundCell;
    void prepareForReuse() override {
        MarketsCreateKindBoundCell<Cell>::prepareForReuse();
        viewModel = {};
    }

    Model viewModel{};
};

} // namespace drovo
