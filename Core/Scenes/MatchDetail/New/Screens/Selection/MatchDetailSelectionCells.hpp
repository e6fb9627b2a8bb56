/*
 * Declares the views that the selection list dequeues by name. One typeName per class serves as
 * nib name and reuse identifier, and for the two headers also as the supplementary kind that the
 * layout requests. The controller's registerLayout calls the one of each class here, its list then
 * registers the same names, and configure fills a dequeued view from its model. Subviews are
 * reached through weak pointers, which do not keep a label, image or constraint alive.
 */
#pragma once
// The rows and headers of the match-selection sheet: the league and
// competition row (with its loading indicator), a match row (with its star),
// the empty row, the titled section header and the favourites header. Each
// binds an immutable model; reuse clears the images and ends the former row's
// bindings.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace rx {
class DisposeBag;
}
namespace ui {
class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

struct MatchDetailLeagueCellViewModel;
struct MatchDetailCompetitionSelectionCellViewModel;
struct MatchDetailSelectionMatchCellViewModel;
struct MatchDetailSelectionEmptyCellViewModel;
struct MatchDetailSelectioMatchesHeaderViewModel;

// Serves both the league and the competition row under one reuse identifier, so a cell that last
// showed a league can come back for a competition. What one configure overload sets must therefore
// not linger when the other runs. The controller also casts a tapped cell to this type to decide
// whether a menu can be opened on it.
class CORE_EXPORT MatchDetailSelectionCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailSelectionCell";
    explicit MatchDetailSelectionCell(ui::FromNib nib, ui::Rect frame = {});
    // Defined out of line, like the constructor, because DisposeBag is only forward-declared here
    // and unique_ptr needs the complete type to destroy it.
    ~MatchDetailSelectionCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::LayoutConstraint> containerLeadingConstraint;
    std::weak_ptr<pictoran::DownloadableImageView> leagueLogoImageView;
    std::weak_ptr<ui::Label> itemLabel;
    std::weak_ptr<ui::ActivityIndicatorView> activityIndicator;

    void configure(const MatchDetailLeagueCellViewModel& model);
    void configure(const MatchDetailCompetitionSelectionCellViewModel& model);
    void prepareForReuse() override;
    static void registerLayout();

private:
    // Held by pointer so that the bag can be replaced as a whole, which ends the subscriptions
    // kept in the old one.
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

class CORE_EXPORT MatchDetailSelectionMatchCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailSelectionMatchCell";
    explicit MatchDetailSelectionMatchCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailSelectionMatchCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Button> favouriteButton;
    std::weak_ptr<ui::View> dataContainer;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamLogoView;
    std::weak_ptr<ui::Label> homeTeamNameLabel;
    std::weak_ptr<ui::View> vsContainer;
    std::weak_ptr<ui::View> awayTeamContainer;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamLogoView;
    std::weak_ptr<ui::Label> awayTeamNameLabel;
    std::weak_ptr<ui::View> leagueInfoContainer;
    std::weak_ptr<ui::Label> leagueInfoLabel;
    std::weak_ptr<ui::LayoutConstraint> leadingConstraint;

    void configure(const MatchDetailSelectionMatchCellViewModel& model);
    void prepareForReuse() override;
    static void registerLayout();

private:
    std::unique_ptr<rx::DisposeBag> disposeBag_;
    // The star's width: none while it is hidden, so the box keeps even margins.
    std::weak_ptr<ui::LayoutConstraint> starWidth_;
};

class CORE_EXPORT MatchDetailSelectionEmptyCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailSelectionEmptyCell";
    // Can stay inline, as this cell holds no pointer to an incomplete type that it would have to
    // destroy.
    explicit MatchDetailSelectionEmptyCell(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::ImageView> imageView;
    std::weak_ptr<ui::Label> label;

    void configure(const MatchDetailSelectionEmptyCellViewModel& model);
    static void registerLayout();
};

// Shared by the league, competition and matches sections; the title model comes from the section,
// not from a row.
class CORE_EXPORT MatchDetailSelectioMatchesHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailSelectioMatchesHeader";
    explicit MatchDetailSelectioMatchesHeader(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionReusableView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::LayoutConstraint> labelLeadingConstraint;

    void configure(const MatchDetailSelectioMatchesHeaderViewModel& model);
    static void registerLayout();
};

// Its content is fixed by its layout.
class CORE_EXPORT MatchDetailSelectionFavouritesHeaderView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailSelectionFavouritesHeaderView";
    // There is no configure, so the controller returns this header just as it was dequeued.
    explicit MatchDetailSelectionFavouritesHeaderView(ui::FromNib nib, ui::Rect frame = {})
        : ui::CollectionReusableView(nib, frame) {}
    std::string className() const override { return typeName; }
    static void registerLayout();
};

} // namespace drovo
