/*
 * Fills the view from a layout builder that registerLayout records by name and both constructors
 * load, so registration has to come before the first view is made. The builder ignores its owner,
 * as the notice never changes.
 */
#include "Core/View/Components/Feedback/NoDataView.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

NoDataView::NoDataView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
NoDataView::NoDataView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void NoDataView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<NoDataView>("NoDataView", [](NoDataView&) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 120});
        auto notice = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 40, 272, 40});
        // The spare height goes to the two equal margins: in a view 200 high the label stays 40
        // high and starts at 80.
        notice->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin | ui::flexibleBottomMargin;
        notice->font = latoFont(LatoFace::bold, 15);
        notice->textAlignment = ui::TextAlignment::center;
        notice->setText("Nessun dato disponibile");
        root->addSubview(notice);
        return root;
    });
}

} // namespace drovo
