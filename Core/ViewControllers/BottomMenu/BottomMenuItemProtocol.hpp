#pragma once
// One entry of a bottom menu: the action's identifier (for the opener to tell
// actions apart), the row's text, an optional icon and an optional colour of
// text and icon. Menus hold their entries as shared, read-only objects.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class BottomMenuItemProtocol {
public:
    virtual ~BottomMenuItemProtocol() = default;
    virtual std::string bottomMenuItemIdentifier() const = 0;
    virtual std::string bottomMenuItemTitle() const = 0;
    virtual ui::ImagePtr bottomMenuItemImage() const = 0;
    virtual std::optional<ui::Color> bottomMenuItemColor() const = 0;
};

using BottomMenuItemPtr = std::shared_ptr<const BottomMenuItemProtocol>;
using BottomMenuItems = std::vector<BottomMenuItemPtr>;

} // namespace drovo
