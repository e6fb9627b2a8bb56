#pragma once
// The header of the bench section of both tabs: the bench label and a share
// button whose tap asks the tab of its kind to share its sections.
// `configure` binds an immutable model; reuse ends the previous binding.
#include <memory>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace rx {
class DisposeBag;
}
namespace ui {
class LayoutConstraint;
class StackView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class CORE_EXPORT MatchDetailBenchHeaderView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailBenchHeaderView";
    explicit MatchDetailBenchHeaderView(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailBenchHeaderView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::LayoutConstraint> topSpaceConstraint;
    std::weak_ptr<ui::View> benchLabelContainer;
    std::weak_ptr<ui::View> shareButtonView;
    std::weak_ptr<ui::StackView> buttonsContainer;
    const std::shared_ptr<ui::TapGestureRecognizer> shareTapRecognizer;

    void configure(const MatchDetailBenchHeaderViewModel& model);
    void awakeFromNib() override;
    void prepareForReuse() override;

    static void registerLayout();

private:
    rx::PublishRelay<rx::Void> shareTaps_;
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
