#pragma once
// The navigation row that opens the header section of both tabs: the league's
// logo and name and the competition's name (a tap asks for the match
// selection), back, the compact-mode switch and share. It only posts scene
// actions; reuse clears the logo and ends the previous model's binding.
#include <memory>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarTitleViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace rx {
class DisposeBag;
}
namespace ui {
class Button;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class CORE_EXPORT MatchDetailNavigationBarTitleView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailNavigationBarTitleView";
    // Both load the layout "MatchDetailNavigationBarTitleView".
    explicit MatchDetailNavigationBarTitleView(ui::Rect frame = {});
    explicit MatchDetailNavigationBarTitleView(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> leagueLogoImageView;
    std::weak_ptr<ui::Label> leagueNameLabel;
    std::weak_ptr<ui::Label> competitionNameLabel;

    void configure(const MatchDetailNavigationBarTitleViewModel& model);
    static void registerLayout();
};

class CORE_EXPORT MatchDetailNavigationBarCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailNavigationBarCell";
    static constexpr const char* compressOnImage = "match_detail_navigation_bar_compress_on";
    static constexpr const char* backImage = "black_back_arrow";
    static constexpr const char* shareImage = "share_icon";
    static constexpr const char* compressOffImage = "match_detail_navigation_bar_compress_off";

    explicit MatchDetailNavigationBarCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailNavigationBarCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Button> backButton;
    std::weak_ptr<MatchDetailNavigationBarTitleView> titleView;
    std::weak_ptr<ui::Button> compactButton;
    std::weak_ptr<ui::Button> shareButton;
    const std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;

    void configure(const MatchDetailNavigationBarCellViewModel& model);
    // The title takes the tap recogniser.
    void awakeFromNib() override;
    void prepareForReuse() override;

    static void registerLayout();

private:
    rx::PublishRelay<rx::Void> titleTaps_;
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
