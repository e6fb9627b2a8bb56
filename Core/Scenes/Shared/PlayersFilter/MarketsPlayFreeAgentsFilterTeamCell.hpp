#pragma once
// A club's or championship's badge chip of a filter bar: the badge, its
// border and how opaque it is (chosen or not). Built in code, accessibility
// identifiers "MarketsPlayFreeAgentsFilterTeamCell.<outlet>".
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

struct MarketsPlayFreeAgentsFilterTeamCellViewModel;

class CORE_EXPORT MarketsPlayFreeAgentsFilterTeamCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayFreeAgentsFilterTeamCell";
    MarketsPlayFreeAgentsFilterTeamCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayFreeAgentsFilterTeamCellViewModel& model);
    void prepareForReuse() override;

    std::shared_ptr<ui::View> container;
    std::shared_ptr<pictoran::DownloadableImageView> imageView;
};

} // namespace drovo
