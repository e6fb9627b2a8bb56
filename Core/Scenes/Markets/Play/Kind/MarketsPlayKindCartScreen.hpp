#pragma once
// A market cart's screen over its model (a `MarketsPlayKindCartModel`): the
// model's rows drawn by `Cell`, its outputs bound to the cart kit, the confirm
// button's taps into the model's relay. A kind names it as a thin subclass
// (its class name and screen) and instantiates it once in its own .cpp; the
// members are defined in Kind/MarketsPlayKindCartRows.hpp.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

template <class ViewModel, class Cell>
class CORE_EXPORT MarketsPlayKindCartControllerOf : public MarketsPlayKindCartController {
public:
    MarketsPlayKindCartControllerOf(MarketsPlayKindCartScreen screen, std::shared_ptr<ViewModel> viewModel,
                                    rx::PublishRelay<rx::Void> confirmTaps);
    ~MarketsPlayKindCartControllerOf() override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<ViewModel> viewModel;

private:
    void prepareRows(ui::TableView& table) override;
    struct Rows;
    std::shared_ptr<Rows> rows_;
    const rx::PublishRelay<rx::Void> confirmTaps_;
};

} // namespace drovo
