#pragma once
// The sponsor band above the list tab's starters (supplementary kind
// "MatchDetailListSponsorView"): the picture of the placement configured for
// the match-detail list, its view tag logged once the picture is set, and a
// tap that opens the sponsor's page and logs the tap tag. Without a link the
// band is inert. Identifiers "<class>.<outlet>".
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class CORE_EXPORT MatchDetailListSponsorView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailListSponsorView";
    explicit MatchDetailListSponsorView(ui::Rect frame = {});
    ~MatchDetailListSponsorView() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> imageView;
    std::weak_ptr<ui::LayoutConstraint> heightConstraint;
    std::weak_ptr<ui::Button> button;

    // Nothing without a model.
    virtual void configure(const std::optional<MatchDetailListSponsorViewModel>& model);
    void prepareForReuse() override;

    static void registerLayout();

private:
    struct Binding;
    std::shared_ptr<Binding> binding_;
};

} // namespace drovo
