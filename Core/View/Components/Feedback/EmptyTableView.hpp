#pragma once
// What a list shows instead of its rows when it has nothing to list: its
// look is its layout file; the message is its label.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"

namespace rx {
template <class T>
class Binder;
}

namespace drovo {

class CORE_EXPORT EmptyTableView : public ui::View {
public:
    explicit EmptyTableView(ui::Rect frame = {});
    explicit EmptyTableView(ui::FromNib nib, ui::Rect frame = {});

    // Outlet of the layout: the message.
    std::weak_ptr<ui::Label> label;

    // Lays itself out at once.
    void awakeFromNib() override;
    // The message centred, whatever the view's size.
    void layoutSubviews() override;

    // Its layout file, under "EmptyTableView".
    static void registerLayout();
};

// The empty state of a list (main queue; the view is held weakly): shown when
// the flag is true, hidden when false; the label shows the message, empty
// without one.
CORE_EXPORT rx::Binder<std::pair<bool, std::optional<std::string>>> emptyState(const std::shared_ptr<EmptyTableView>& view);

} // namespace drovo
