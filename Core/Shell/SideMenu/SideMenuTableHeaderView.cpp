/*
 * Builds the section header's one label, either inside an existing header or in a header made by
 * the layout builder.
 */
#include "Core/Shell/SideMenu/SideMenuTableHeaderView.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

// Loads the layout into this object; the nib constructor skips this because the builder that calls
// it adds the label itself.
SideMenuTableHeaderView::SideMenuTableHeaderView() { loadXIBContent(*this); }

void SideMenuTableHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        auto* loadingInto = dynamic_cast<SideMenuTableHeaderView*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<SideMenuTableHeaderView> made;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 325, 32});
        else root = made = std::make_shared<SideMenuTableHeaderView>(ui::fromNib, ui::Rect{0, 0, 325, 32});
        // Whichever header is in use receives the label reference; it is the root itself only when
        // it was made here.
        SideMenuTableHeaderView* header = loadingInto ? loadingInto : made.get();
        root->setBackgroundColor(ui::Color::white());
        // Leaves 20 on either side at the design width of 325 (20 + 285 + 20), and the flexible
        // width keeps both margins in wider panels.
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{20, 8, 285, 20});
        title->accessibilityIdentifier = "SideMenuTableHeaderView.title";
        title->font = latoFont(LatoFace::bold, 12);
        // Grey that still reads on the white panel.
        title->textColor = ui::Color(102 / 255.0, 112 / 255.0, 133 / 255.0);
        title->autoresizingMask = ui::flexibleWidth;
        root->addSubview(title);
        // Held weakly: the root owns the label through its subviews.
        header->titleLabel = title;
        return root;
    });
}

} // namespace drovo
