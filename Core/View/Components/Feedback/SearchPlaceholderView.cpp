/*
 * Turns a search query into one of three messages on a label. A query arrives through the binder
 * or a direct setSearchText call, is stored, and then picks the text in updateMessage. The label
 * is reached through a weak outlet that the registered layout builder connects.
 */
#include "Core/View/Components/Feedback/SearchPlaceholderView.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

SearchPlaceholderView::SearchPlaceholderView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
SearchPlaceholderView::SearchPlaceholderView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void SearchPlaceholderView::setSearchText(std::optional<std::string> text) {
    searchText_ = std::move(text);
    // Reads the member because text has just been moved from.
    updateMessage(searchText_);
}

void SearchPlaceholderView::updateMessage(const std::optional<std::string>& text) {
    auto target = label.lock();
    // Without a label nothing is written, but setSearchText has already stored the query.
    if (!target) return;
    const std::string query = text.value_or("");
    // Counts characters, not bytes: "àb" takes three bytes in UTF-8 but counts as two, so it still
    // gets the hint about length.
    const std::size_t characters = fnd::characterCount(query);
    if (characters == 0) target->setText(localizedString("probable_lineups.search.placeholder"));
    else if (characters < 3) target->setText(localizedString("probable_lineups.search.characters"));
    else target->setText(localizedString("probable_lineups.search.no_results") + "\"" + query + "\"");
}

void SearchPlaceholderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<SearchPlaceholderView>(
        "SearchPlaceholderView", [](SearchPlaceholderView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 80});
            auto message = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 16, 288, 48});
            message->accessibilityIdentifier = "SearchPlaceholder.label";
            message->font = latoFont(LatoFace::medium, 15);
            message->textColor = ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0);
            message->textAlignment = ui::TextAlignment::center;
            // Zero lifts the line limit, so a long query quoted in the message can wrap.
            message->numberOfLines = 0;
            // 16 points inside the view on every side, whatever size the view is given.
            layout::fill(message, *root, {16, 16, 16, 16});
            // The outlet doesn't keep the label alive; the returned view tree does.
            owner.label = message;
            return root;
        });
}

rx::Binder<std::optional<std::string>> searchTextBinder(const std::shared_ptr<SearchPlaceholderView>& view) {
    // setSearchText is virtual, so a subclass's override also receives bound values.
    return rx::Binder<std::optional<std::string>>(
        view, [](SearchPlaceholderView& v, const std::optional<std::string>& text) { v.setSearchText(text); });
}

} // namespace drovo
