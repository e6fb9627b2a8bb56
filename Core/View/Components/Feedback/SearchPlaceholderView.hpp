#pragma once
// The message shown in place of search results: a hint while the query is
// shorter than three characters (as a person counts them), then the
// no-results text with the query in double quotes. It shows its layout's
// text until the query is first assigned.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT SearchPlaceholderView : public ui::View {
public:
    explicit SearchPlaceholderView(ui::Rect frame = {});
    explicit SearchPlaceholderView(ui::FromNib nib, ui::Rect frame = {});

    std::weak_ptr<ui::Label> label;

    const std::optional<std::string>& searchText() const { return searchText_; }
    // Stores the query and shows its message (none counts as empty).
    virtual void setSearchText(std::optional<std::string> text);
    virtual void updateMessage(const std::optional<std::string>& text);

    // Its layout file, under "SearchPlaceholderView".
    static void registerLayout();

private:
    std::optional<std::string> searchText_ = std::string();
};

// Assigns searchText on the main queue.
CORE_EXPORT rx::Binder<std::optional<std::string>> searchTextBinder(const std::shared_ptr<SearchPlaceholderView>& view);

} // namespace drovo
