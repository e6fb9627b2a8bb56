#pragma once
// The movements of one team or one player of a running market: the shared
// movement page (Kind/Lists/MarketsPlayKindMovementPage.hpp) over the detail's
// rows, a player's or a team's each; reaching the bottom asks for the next
// page. Built in code; the kinds' opening details subclass it.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPage.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPageController.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayMovementDetailController : public MarketsPlayKindMovementPageController {
public:
    static constexpr const char* typeName = "MarketsPlayMovementDetailController";
    explicit MarketsPlayMovementDetailController(std::shared_ptr<MarketsPlayMovementDetailViewModel> viewModel);
    ~MarketsPlayMovementDetailController() override;

    std::optional<std::string> screenName() const override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MarketsPlayMovementDetailViewModel> viewModel;

protected:
    void setupRows() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
