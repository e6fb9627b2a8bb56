#pragma once
// The views of the line-up editor's pitch, bench, captain slots and menu:
// a player cell (photo, name, percentage bar, roles, slot roles, warnings),
// an empty slot showing the roles it takes, their bench forms, the captain
// slot and the menu cell. Made in code, registered under their type names.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class ImageView;
class Label;
class Image;
class ShapeLayer;
} // namespace ui

namespace drovo {

class SetLineupPlayerCellViewModel;
class SetLineupPlayerRolesView;
class SetLineupPlayerDetailsView;
struct SetLineupPositionCellViewModel;
struct SetLineupMenuCellViewModel;

// A bar whose filled part is the percentage, clamped to 0-100.
class CORE_EXPORT SetLineupPercentualView : public ui::View {
public:
    static constexpr const char* typeName = "SetLineupPercentualView";
    explicit SetLineupPercentualView(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::View> bar;
    void setPercentual(double percentual);
    double percentual() const { return percentual_; }
    void setBarColor(const ui::Color& color);
    void layoutSubviews() override;

private:
    double percentual_ = 0;
};

class CORE_EXPORT SetLineupAddPlayerCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupAddPlayerCell";
    explicit SetLineupAddPlayerCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::ImageView> iconImageView;
    std::weak_ptr<ui::View> labelContainerView;
    std::weak_ptr<ui::Label> firstTypeLabel, secondTypeLabel, thirdTypeLabel;
    double widthTypeLabelConstraint = 50;
    void configure(const std::vector<PlayerRole>& roles);
    void layoutSubviews() override;
};

class CORE_EXPORT SetLineupFieldPlayerCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupFieldPlayerCell";
    explicit SetLineupFieldPlayerCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<pictoran::DownloadableImageView> imageView;
    std::weak_ptr<ui::ImageView> malusImageView, statusImageView;
    std::weak_ptr<ui::Label> nameLabel, positionRoleFirstLabel, positionRoleSecondLabel;
    std::weak_ptr<SetLineupPercentualView> percentualView;
    std::weak_ptr<ui::View> positionRolesView;
    std::weak_ptr<SetLineupPlayerRolesView> rolesView;
    rx::DisposeBag disposeBag;
    void configure(const std::shared_ptr<SetLineupPlayerCellViewModel>& model);
    std::shared_ptr<ui::Image> playerImage() const;
    void prepareForReuse() override;
    // The figure at the size the pitch or the bench gives the cell.
    void layoutSubviews() override;
};

// The bench's forms: a player row and an empty place (with the infinity
// marker of a free bench).
class CORE_EXPORT SetLineupBenchPlayerCell : public SetLineupFieldPlayerCell {
public:
    static constexpr const char* typeName = "SetLineupBenchPlayerCell";
    explicit SetLineupBenchPlayerCell(ui::Rect frame = {}) : SetLineupFieldPlayerCell(frame) {}
    std::string className() const override { return typeName; }
};

class CORE_EXPORT SetLineupAddBenchPlayerCell : public SetLineupAddPlayerCell {
public:
    static constexpr const char* typeName = "SetLineupAddBenchPlayerCell";
    explicit SetLineupAddBenchPlayerCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> infinityLabel;
    void configure(const SetLineupPositionCellViewModel& position);
};

class CORE_EXPORT SetLineupMenuCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupMenuCell";
    explicit SetLineupMenuCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> titleLabel;
    void configure(const SetLineupMenuCellViewModel& model);
};

// The captain or vice-captain slot: empty, its badge inside a dashed outline;
// holding a player, his photo and name without either.
class CORE_EXPORT SetLineupCaptainView : public ui::View {
public:
    static constexpr const char* typeName = "SetLineupCaptainView";
    SetLineupCaptainView(ui::Rect frame, bool isVice);
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::ImageView> centerImageView;
    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::ShapeLayer> dashLayer;
    // The badge the empty slot shows (the hosting screen picks one for each slot).
    const std::shared_ptr<ui::Image>& image() const { return image_; }
    void setImage(std::shared_ptr<ui::Image> image);
    void configure(const std::optional<FormationPlayer>& player);
    const std::optional<FormationPlayer>& player() const { return player_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Image> image_;
    std::optional<FormationPlayer> player_;
};

// The picture a lifted player shows: a white 120-high square of the given
// width, rounded by 10, the image fitted inside the inset.
CORE_EXPORT std::shared_ptr<ui::View> setLineupDragPreview(const std::shared_ptr<ui::Image>& image, double width, double inset);

} // namespace drovo

namespace drovo {

class SetLineupChoosePlayerCellViewModel;
struct ChoosePlayerSectionModel;

// A row of the player chooser: photo, roles, name, match, malus icon and the
// details button (which reports the player's identifier).
class CORE_EXPORT SetLineupChoosePlayerCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupChoosePlayerCell";
    explicit SetLineupChoosePlayerCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<SetLineupPlayerRolesView> playerRoleView;
    std::weak_ptr<ui::Label> playerNameLabel, matchLabel;
    std::weak_ptr<ui::ImageView> malusIcon;
    std::weak_ptr<ui::Button> showPlayerDetailsButton;
    // Averages and either why he is out or his chance of playing, beside the roles.
    std::weak_ptr<SetLineupPlayerDetailsView> playerDetailsView;
    rx::DisposeBag disposeBag;
    void configure(const std::shared_ptr<SetLineupChoosePlayerCellViewModel>& model);
    std::shared_ptr<ui::Image> playerImage() const;
    void prepareForReuse() override;
    // The row at the width its list gives it: the texts between the photo and the buttons.
    void layoutSubviews() override;
};

// The administrator's compact row: roles, name and photo.
class CORE_EXPORT SetLineupChoosePlayerAdminCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "SetLineupChoosePlayerAdminCell";
    explicit SetLineupChoosePlayerAdminCell(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<SetLineupPlayerRolesView> playerRolesView;
    std::weak_ptr<ui::Label> playerNameLabel;
    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    void configure(const std::shared_ptr<SetLineupChoosePlayerCellViewModel>& model);
};

// The header of a chooser's section: "In campo", "In panchina", ... by kind.
class CORE_EXPORT SetLineupAppPlayerBenchHeaderView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "SetLineupAppPlayerBenchHeaderView";
    explicit SetLineupAppPlayerBenchHeaderView(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::ImageView> imageView;
    std::weak_ptr<ui::Label> titleLabel;
    void configure(const ChoosePlayerSectionModel& section);
};

} // namespace drovo
