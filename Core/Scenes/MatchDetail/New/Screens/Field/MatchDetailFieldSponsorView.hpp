#pragma once
// The picture under the players (supplementary kind "MatchDetailFieldSponsorView"):
// the built-in pitch without a sponsor; with one, the sponsor's picture, its
// view tag logged once shown and the two tap bands (above and below the
// players) sized by the model's proportion, made once per view. A band tap
// opens the sponsor's page and logs the tap tag; without a link the bands
// are inert. Identifiers "<class>.<outlet>".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class LayoutConstraint;
} // namespace ui

namespace drovo {

struct MatchDetailFieldSponsorViewModel;

class CORE_EXPORT MatchDetailFieldSponsorView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailFieldSponsorView";
    explicit MatchDetailFieldSponsorView(ui::Rect frame = {});
    ~MatchDetailFieldSponsorView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> fieldImageView;
    std::weak_ptr<ui::Button> topButton;
    std::weak_ptr<ui::Button> bottomButton;
    std::shared_ptr<ui::LayoutConstraint> topButtonHeightConstraint;
    std::shared_ptr<ui::LayoutConstraint> bottomButtonHeightConstraint;

    virtual void configure(const MatchDetailFieldSponsorViewModel& model);
    void prepareForReuse() override;

    static void registerLayout();

private:
    void sizeBands(double proportion);
    struct Binding;
    std::shared_ptr<Binding> binding_;
};

} // namespace drovo
