#include "Core/Scenes/Teams/FormColumn.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

void placeFormColumn(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll, const std::shared_ptr<ui::View>& form,
                     double top) {
    // The scrolled content is as wide as the scroll view; the column keeps within it.
    auto content = std::make_shared<ui::View>();
    root.addSubview(scroll);
    scroll->addSubview(content);
    content->addSubview(form);
    auto widest = form->widthAnchor().constraintEqualTo(content->widthAnchor(), -48);
    widest->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        scroll->topAnchor().constraintEqualTo(root.safeAreaTopAnchor()),
        layout::edgesTo(*scroll, root, {}, layout::edges::sides | layout::edges::bottom),
        content->topAnchor().constraintEqualTo(scroll->contentLayoutGuide().topAnchor()),
        content->leadingAnchor().constraintEqualTo(scroll->contentLayoutGuide().leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scroll->contentLayoutGuide().trailingAnchor()),
        content->bottomAnchor().constraintEqualTo(scroll->contentLayoutGuide().bottomAnchor()),
        content->widthAnchor().constraintEqualTo(scroll->frameLayoutGuide().widthAnchor()),
        layout::edgesTo(*form, *content, {top, 0, 24, 0}, layout::edges::top | layout::edges::bottom | layout::edges::centerX),
        form->widthAnchor().constraintLessThanOrEqualToConstant(formColumnWidest),
        widest,
    });
}

} // namespace drovo
