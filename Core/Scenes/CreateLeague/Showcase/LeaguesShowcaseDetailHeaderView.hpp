#pragma once
// The header of a public league's detail: the list row's badges, title, place,
// market kind and first matchday, without the sponsorship picture.
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCell.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT LeaguesShowcaseDetailHeaderView : public ui::View {
public:
    static constexpr const char* typeName = "LeaguesShowcaseDetailHeaderView";
    explicit LeaguesShowcaseDetailHeaderView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    void bind(const LeaguesShowcaseDetailHeaderViewModel& model);

    LeaguesShowcaseBadgeOutlets outlets;
};

} // namespace drovo
