#pragma once
// The opaque page match detail shows over itself (the legend, the shoot-out):
// its title and close under the status bar, a list below them down to the
// safe area's bottom.
#include <memory>
#include <string>

namespace ui {
class Button;
class CollectionView;
class Label;
class View;
} // namespace ui

namespace drovo {

struct MatchDetailClosablePage {
    std::shared_ptr<ui::View> root;
    std::shared_ptr<ui::Label> title;
    std::shared_ptr<ui::Button> close;
    std::shared_ptr<ui::CollectionView> collection;
};

// Its views are named `name` followed by ".title", ".close" and ".collectionView".
MatchDetailClosablePage makeMatchDetailClosablePage(const std::string& name, const std::string& title);

} // namespace drovo
