#pragma once
// The create-bid screen ("Crea asta"): the player's header, the round's end,
// the bid entry and automatic-bid blocks, the under badge, the confirm and
// close buttons; the navigation bar hidden, the scroll view clear of the keyboard.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidScreen.hpp"

namespace drovo {

class LabelLarge;
class MarketsPlayCreateBidViewModel;

class CORE_EXPORT MarketsPlayCreateBidController : public MarketsPlayKindBidScreenController {
public:
    static constexpr const char* typeName = "MarketsPlayCreateBidController";
    explicit MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> viewModel);
    ~MarketsPlayCreateBidController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_auc_open"; }
    static void registerLayout();

    std::weak_ptr<LabelLarge> endDateDescriptionLabel;
    std::weak_ptr<LabelLarge> endDateLabel;
    const std::shared_ptr<MarketsPlayCreateBidViewModel> viewModel;
};

} // namespace drovo
