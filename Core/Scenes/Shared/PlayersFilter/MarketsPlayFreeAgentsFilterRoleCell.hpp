#pragma once
// A role chip of a filter bar (and of my roster's role filter): the role's
// short text in its colours, chosen or not. Built in code, accessibility
// identifiers "MarketsPlayFreeAgentsFilterRoleCell.<outlet>".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

struct MarketsPlayFreeAgentsFilterRoleCellViewModel;
struct PlayersListFilterRoleCellViewModel;

class CORE_EXPORT MarketsPlayFreeAgentsFilterRoleCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayFreeAgentsFilterRoleCell";
    MarketsPlayFreeAgentsFilterRoleCell();
    std::string className() const override { return typeName; }
    // The players list's chip or a market's.
    void configure(const PlayersListFilterRoleCellViewModel& model);
    void configure(const MarketsPlayFreeAgentsFilterRoleCellViewModel& model);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::Label> label;

private:
    void show(const std::string& text, const ui::Color& textColor, const ui::Color& background, const ui::Color& border,
              double alpha);
};

} // namespace drovo
