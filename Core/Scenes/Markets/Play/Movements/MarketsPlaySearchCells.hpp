#pragma once
// The rows search results show (a matching player, a matching fantasy team),
// built in code (identifiers "<Class>.<outlet>") and dequeued under their
// class names, and the look every market search bar gets.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
class SearchBar;
} // namespace ui

namespace drovo {

class MarketsPlayPlayerView;
class MarketsPlayUnderView;
struct MarketsPlayPlayersSearchCellViewModel;
struct MarketsPlayTeamsSearchCellViewModel;

class CORE_EXPORT MarketsPlayPlayersSearchCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayPlayersSearchCell";
    MarketsPlayPlayersSearchCell();
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayPlayersSearchCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayTeamsSearchCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTeamsSearchCell";
    MarketsPlayTeamsSearchCell();
    std::string className() const override { return typeName; }
    // Drops the previous team's logo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayTeamsSearchCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> logoImageView;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> managerNameLabel;
};

struct CORE_EXPORT MarketsPlaySearchBarCustomizer {
    MarketsPlaySearchBarCustomizer() = delete;
    // Tint "onSurface", the placeholder, "surface2" without a bar background,
    // rounded 22 and clipped; the field "surface2", system 17, "onSurface",
    // rounded 22 and clipped. Colours resolved for light.
    static void customize(ui::SearchBar& searchBar, const std::string& placeholder);
};

} // namespace drovo
