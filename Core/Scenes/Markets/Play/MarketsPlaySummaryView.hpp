#pragma once
// The credits-and-roster strip, built in code (identifiers
// "MarketsPlaySummaryView.<outlet>"): a tap on the roster strip asks for the
// roster rules, a tap on the players box for the user's roster. Each
// configuration replaces the bindings of the one before, so a tap reaches
// only the relay of the model shown last.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ImageView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class LabelLarge;
class MarketsPlayRosterSummaryView;
struct MarketsPlaySummaryViewModel;

class CORE_EXPORT MarketsPlaySummaryView : public ui::View {
public:
    explicit MarketsPlaySummaryView(ui::Rect frame = {0, 0, 358, 56});
    ~MarketsPlaySummaryView() override;
    void configure(const MarketsPlaySummaryViewModel& model);

    std::shared_ptr<ui::View> creditsContainer;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<LabelLarge> creditsLabel;
    std::shared_ptr<ui::View> playersCountContainer;
    std::shared_ptr<ui::ImageView> playersCountIcon;
    std::shared_ptr<LabelLarge> playersCountLabel;
    std::shared_ptr<MarketsPlayRosterSummaryView> rosterSummaryView;
    std::shared_ptr<ui::TapGestureRecognizer> rulesGestureRecognizer;
    std::shared_ptr<ui::TapGestureRecognizer> rosterGestureRecognizer;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> rulesTaps_;
    rx::PublishRelay<rx::Void> rosterTaps_;
};

} // namespace drovo
