/*
 * Builds a full page in code from a title, a close button and an empty list, and hands all the
 * views back in one struct. The name prefixes the accessibility identifiers, which keeps the views
 * of different pages apart. No tap action, data source or cell class is attached here, so those
 * are left to the caller.
 */
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailClosablePage.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

MatchDetailClosablePage makeMatchDetailClosablePage(const std::string& name, const std::string& title) {
    MatchDetailClosablePage page;
    page.root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 800});
    auto& root = *page.root;
    root.setBackgroundColor(assetColor("surface"));
    page.title = std::make_shared<ui::Label>(ui::Rect{});
    page.title->accessibilityIdentifier = name + ".title";
    page.title->setText(title);
    page.title->font = ui::Font::boldSystem(18);
    page.title->textColor = assetColor("onSurface");
    page.title->textAlignment = ui::TextAlignment::center;
    root.addSubview(page.title);
    page.close = std::make_shared<ui::Button>(ui::Rect{});
    page.close->accessibilityIdentifier = name + ".close";
    page.close->setImage(ui::Image::named("close"), ui::controlStateNormal);
    page.close->accessibilityLabel = localizedString("close");
    root.addSubview(page.close);
    page.collection = std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>());
    page.collection->accessibilityIdentifier = name + ".collectionView";
    page.collection->setBackgroundColor(assetColor("surface"));
    root.addSubview(page.collection);
    // Turned off before the constraints are activated; otherwise the empty starting frames would
    // become constraints of their own and conflict with them.
    for (ui::View* v : std::initializer_list<ui::View*>{page.title.get(), page.close.get(), page.collection.get()})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // The close button takes 44 + 8 = 52 points from the trailing safe edge, so the title's inset
    // of 60 leaves 8 between them. The same inset on the leading side keeps the title centred
    // between the safe edges. The list starts 4 + 44 + 4 = 52 points below the top safe edge, and
    // its height follows from being pinned at the bottom.
    layout::activate({
        layout::safeEdgesTo(*page.close, root, {4, 0, 0, 8}, layout::edges::top | layout::edges::trailing),
        layout::sizeOf(*page.close, 44, 44),
        layout::edgesTo(*page.title, *page.close, {}, layout::edges::centerY),
        layout::safeEdgesTo(*page.title, root, {0, 60, 0, 60}, layout::edges::sides),
        layout::below(*page.collection, *page.close, 4),
        layout::safeEdgesTo(*page.collection, root, {}, layout::edges::sides | layout::edges::bottom),
    });
    return page;
}

} // namespace drovo
