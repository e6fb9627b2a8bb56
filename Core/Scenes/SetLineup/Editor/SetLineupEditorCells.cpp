/*
 * Builds, fills and lays out the views of the line-up editor and its player chooser. Constructors
 * create the subviews once and keep weak pointers to them, configure copies a model's values in,
 * and layoutSubviews works out the frames again from the current bounds. The field player cell
 * also subscribes to its model's streams, so role chips, percentage and visibility go on changing
 * after configure; those subscriptions live in its dispose bag until prepareForReuse replaces it.
 * That makes prepareForReuse a required step between two models on the same cell. The chooser
 * rows, captain slot and section header take plain values and change at the next configure.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupEditorCells.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupMenuCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPlayerPresentation.hpp"
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"
#include "Core/Scenes/Shared/Players/SetLineupPlayerRolesView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/BezierPath.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ShapeLayer.hpp"

namespace drovo {

namespace {

// Centred text suits the chips and the names under a photo. Callers whose text starts beside a
// picture set the alignment to left afterwards.
std::shared_ptr<ui::Label> setLineupCellLabel(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->textAlignment = ui::TextAlignment::center;
    return label;
}

// Without a role the chip is hidden, emptied and cleared, so nothing of an earlier role is left if
// a caller shows it again. The alpha applies to the fill alone: the ink is chosen from the opaque
// role colour, so a chip at 0.9 gets the same letter colour as one at 1.
void setLineupCellRoleChip(const std::weak_ptr<ui::Label>& weak, std::optional<PlayerRole> role, double alpha = 1) {
    auto label = weak.lock();
    if (!label) return;
    label->setHidden(!role);
    label->setText(role ? toRaw(*role) : std::string());
    label->setBackgroundColor(role ? color(*role).withAlpha(alpha) : ui::Color::clear());
    // The letter reads on its role's colour (white unless the fill is too light).
    if (role) label->textColor = readableInk(color(*role));
}

// Shown views come in from 70% of their size and transparent, on a spring.
void setLineupCellSpringVisibility(const std::weak_ptr<ui::View>& weak, bool hidden) {
    auto view = weak.lock();
    // A view already in the wanted state is left alone, so a stream that repeats its value does
    // not restart the animation. Hiding takes effect at once; the spring runs when a hidden view
    // becomes visible.
    if (!view || view->isHidden() == hidden) return;
    view->setHidden(hidden);
    if (hidden) return;
    // The starting state has to be set before the animation begins, because the block gives just
    // the end state: full alpha and the identity transform. The block holds a weak pointer, so a
    // view released in the meantime is skipped.
    view->setAlpha(0);
    view->setTransform(ui::AffineTransform::scale(0.7, 0.7));
    ui::View::animateWithSpring(0.4, 0, 0.33, 0, 0, [weak] {
        if (auto v = weak.lock()) {
            v->setAlpha(1);
            v->setTransform(ui::AffineTransform{});
        }
    });
}

} // namespace

// ---- percentage bar

SetLineupPercentualView::SetLineupPercentualView(ui::Rect frame) : ui::View(frame) {
    auto fill = std::make_shared<ui::View>(ui::Rect{0, 0, 0, frame.height()});
    fill->accessibilityIdentifier = "SetLineupPercentualView.bar";
    addSubview(fill);
    // The member is weak because the view tree owns the fill. Code that uses it locks it first and
    // does nothing if it is gone.
    bar = fill;
}

// Out-of-range input is pulled to the nearest end, so 150 is stored as 100 and -5 as 0. The direct
// layoutSubviews call gives the fill its new width before this method returns, without waiting for
// the next layout pass.
void SetLineupPercentualView::setPercentual(double value) {
    percentual_ = std::clamp(value, 0.0, 100.0);
    setNeedsLayout();
    layoutSubviews();
}

void SetLineupPercentualView::setBarColor(const ui::Color& c) {
    if (auto fill = bar.lock()) fill->setBackgroundColor(c);
}

void SetLineupPercentualView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The width is derived from the stored percentage at each layout, so the bar keeps its
    // proportion when the cell is resized: 40 percent of an 80-wide bar is 32.
    if (auto fill = bar.lock()) fill->setFrame({0, 0, bounds().width() * percentual_ / 100, bounds().height()});
}

// ---- empty slot

SetLineupAddPlayerCell::SetLineupAddPlayerCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto& content = *contentView();
    // A virtual call in a constructor resolves to the class under construction. In a
    // SetLineupAddBenchPlayerCell these identifiers therefore still begin with
    // SetLineupAddPlayerCell.
    const std::string name = className();
    auto icon = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 40, 40});
    icon->accessibilityIdentifier = name + ".icon";
    icon->image = ui::Image::named("set_lineup_add_player");
    icon->setTintColor(assetColor("onPrimary"));
    icon->contentMode = ui::ContentMode::scaleAspectFit;
    auto container = std::make_shared<ui::View>(ui::Rect{0, 44, 50, 18});
    container->accessibilityIdentifier = name + ".labelContainer";
    auto first = setLineupCellLabel(name + ".firstType", {0, 0, 25, 18});
    auto second = setLineupCellLabel(name + ".secondType", {25, 0, 25, 18});
    auto third = setLineupCellLabel(name + ".thirdType", {50, 0, 25, 18});
    for (const auto& chip : {first, second, third}) {
        chip->font = ui::Font::system(11, ui::FontWeight::bold);
        chip->layer().cornerRadius = 4;
        chip->layer().masksToBounds = true;
        container->addSubview(chip);
    }
    content.addSubview(icon);
    content.addSubview(container);
    // The shared pointers above end with the constructor. From then on the content view keeps the
    // subviews alive, and the weak members serve to find them again.
    iconImageView = icon;
    labelContainerView = container;
    firstTypeLabel = first;
    secondTypeLabel = second;
    thirdTypeLabel = third;
    isAccessibilityElement = true;
}

// Decides which chips show and how wide their container is; layoutSubviews then reads both the
// hidden flags and the stored width. A change to one of them here must be matched by the other, or
// the chips will not sit in the middle.
void SetLineupAddPlayerCell::configure(const std::vector<PlayerRole>& roles) {
    setLineupCellRoleChip(firstTypeLabel, roles.empty() ? std::nullopt : std::optional<PlayerRole>(roles[0]), 0.9);
    // With no roles the call above hides the first chip. It is shown again as an empty, clear
    // chip, so the slot still has one chip to lay out.
    if (auto first = firstTypeLabel.lock()) first->setHidden(false);
    // Each chip is 25 wide, which gives 75 for three and 50 for two. Any other count shows the
    // first chip alone and keeps the width at 50. Both later chips are set in every branch, so a
    // reused cell drops the roles of its previous slot.
    if (roles.size() == 3) {
        setLineupCellRoleChip(secondTypeLabel, roles[1]);
        setLineupCellRoleChip(thirdTypeLabel, roles[2]);
        widthTypeLabelConstraint = 75;
    } else if (roles.size() == 2) {
        setLineupCellRoleChip(secondTypeLabel, roles[1]);
        setLineupCellRoleChip(thirdTypeLabel, std::nullopt);
        widthTypeLabelConstraint = 50;
    } else {
        setLineupCellRoleChip(secondTypeLabel, std::nullopt);
        setLineupCellRoleChip(thirdTypeLabel, std::nullopt);
        widthTypeLabelConstraint = 50;
    }
    if (auto container = labelContainerView.lock()) {
        auto f = container->frame();
        // The container gets its new width here at its old origin. The layout requested below
        // centres it and moves the chips.
        container->setFrame({f.minX(), f.minY(), widthTypeLabelConstraint, f.height()});
    }
    setNeedsLayout();
    std::string spoken;
    // A role without a display name is spoken by its raw value. The separator follows each role,
    // the last one included, and all the roles passed in are spoken, whatever the number of chips
    // shown.
    for (auto role : roles) spoken += displayName(role).value_or(toRaw(role)) + ";";
    accessibilityLabel = localizedString("set_lineup.add_player", {spoken});
}

void SetLineupAddPlayerCell::layoutSubviews() {
    BaseXIBCollectionCell::layoutSubviews();
    // The add symbol and the role chips centred one above the other.
    const auto box = contentView()->bounds();
    constexpr double chipHeight = 18, gap = 4;
    // The icon takes the height left after the chips and the gap, up to 40. In a 60 by 80 cell
    // that is min(60, 58), cut to 40; top is then (80 - 40 - 4 - 18) / 2 = 9 and the chips start
    // at 53. In a cell under 22 high the side becomes 0 instead of negative.
    const double side = std::clamp(std::min(box.width(), box.height() - chipHeight - gap), 0.0, 40.0);
    const double top = std::max(0.0, (box.height() - side - gap - chipHeight) / 2);
    if (auto icon = iconImageView.lock()) icon->setFrame({(box.width() - side) / 2, top, side, side});
    if (auto container = labelContainerView.lock()) {
        container->setFrame(
            {(box.width() - widthTypeLabelConstraint) / 2, top + side + gap, widthTypeLabelConstraint, chipHeight});
        container->layer().cornerRadius = container->bounds().height() / 2;
        // The shown chips side by side in the middle of their container.
        std::vector<std::shared_ptr<ui::Label>> shown;
        // Hidden chips are left out before the row is measured, so they take no space. The list
        // order keeps the first role leftmost.
        for (const auto& weak : {firstTypeLabel, secondTypeLabel, thirdTypeLabel})
            if (auto chip = weak.lock(); chip && !chip->isHidden()) shown.push_back(chip);
        constexpr double chipWidth = 25;
        // Three chips in 75 start at 0, 25 and 50, and two in 50 start at 0 and 25. A single chip
        // in 50 starts at 12.5.
        double x = (widthTypeLabelConstraint - chipWidth * static_cast<double>(shown.size())) / 2;
        for (const auto& chip : shown) {
            chip->setFrame({x, 0, chipWidth, chipHeight});
            x += chipWidth;
        }
    }
}

SetLineupAddBenchPlayerCell::SetLineupAddBenchPlayerCell(ui::Rect frame) : SetLineupAddPlayerCell(frame) {
    // The parent constructor has already built the icon and chips. The parent's layout places
    // those alone, so this label relies on the frame given here, in the top left corner.
    auto infinity = setLineupCellLabel(std::string(typeName) + ".infinity", {0, 0, 20, 20});
    infinity->setText(std::string("\u221E"));
    contentView()->addSubview(infinity);
    infinityLabel = infinity;
}

// This configure hides the parent's version by name and does not override it. A call made through
// a SetLineupAddPlayerCell reference takes bare roles and leaves the infinity mark as it was.
void SetLineupAddBenchPlayerCell::configure(const SetLineupPositionCellViewModel& position) {
    SetLineupAddPlayerCell::configure(position.roles);
    if (auto infinity = infinityLabel.lock()) infinity->setHidden(position.isInfinityHidden);
    std::string spoken;
    for (auto role : position.roles) spoken += displayName(role).value_or(toRaw(role)) + ".";
    // Replaces the label the parent's configure has just set, with a full stop after each role in
    // place of the semicolon. It must therefore come after that call.
    accessibilityLabel = localizedString("set_lineup.add_player", {spoken});
}

// ---- player

SetLineupFieldPlayerCell::SetLineupFieldPlayerCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto& content = *contentView();
    // A fixed name, so SetLineupBenchPlayerCell, which inherits this constructor's work, gives its
    // subviews the same identifiers as the pitch cell.
    const std::string name = "SetLineupFieldPlayerCell";
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 48, 48});
    photo->accessibilityIdentifier = name + ".image";
    auto malus = std::make_shared<ui::ImageView>(ui::Rect{40, 0, 14, 14});
    malus->accessibilityIdentifier = name + ".malus";
    malus->image = ui::Image::named("set_lineup_malus");
    auto status = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 14, 14});
    status->accessibilityIdentifier = name + ".status";
    auto playerName = setLineupCellLabel(name + ".name", {0, 50, 80, 16});
    playerName->textColor = ui::Color::white();
    playerName->font = ui::Font::system(12, ui::FontWeight::bold);
    // A long name wraps to a second line rather than being cut.
    playerName->numberOfLines = 2;
    playerName->adjustsFontSizeToFitWidth = true;
    playerName->minimumScaleFactor = 0.6;
    photo->contentMode = ui::ContentMode::scaleAspectFit;
    auto percent = std::make_shared<SetLineupPercentualView>(ui::Rect{0, 68, 80, 4});
    percent->accessibilityIdentifier = name + ".percentual";
    auto positionRoles = std::make_shared<ui::View>(ui::Rect{50, 20, 24, 40});
    positionRoles->accessibilityIdentifier = name + ".positionRoles";
    auto firstRole = setLineupCellLabel(name + ".positionRoleFirst", {0, 0, 24, 18});
    auto secondRole = setLineupCellLabel(name + ".positionRoleSecond", {0, 20, 24, 18});
    // The two slot chips sit in a view of their own, so they can be moved and shown or hidden
    // together, while each chip still hides by itself when its role is absent.
    positionRoles->addSubview(firstRole);
    positionRoles->addSubview(secondRole);
    auto roles = std::make_shared<SetLineupPlayerRolesView>(ui::Rect{0, 50, 66, 20});
    roles->accessibilityIdentifier = name + ".roles";
    for (ui::ViewPtr v : {ui::ViewPtr(photo), ui::ViewPtr(malus), ui::ViewPtr(status), ui::ViewPtr(playerName),
                          ui::ViewPtr(percent), ui::ViewPtr(positionRoles), ui::ViewPtr(roles)})
        content.addSubview(v);
    imageView = photo;
    malusImageView = malus;
    statusImageView = status;
    nameLabel = playerName;
    percentualView = percent;
    positionRolesView = positionRoles;
    positionRoleFirstLabel = firstRole;
    positionRoleSecondLabel = secondRole;
    rolesView = roles;
    isAccessibilityElement = true;
}

// Fixed values are copied once and the changing ones are subscribed to. The bag is added to here
// but not emptied, so prepareForReuse has to run before another model is given, or the old model's
// streams would go on writing to the same views. A null model leaves the cell as it is.
void SetLineupFieldPlayerCell::configure(const std::shared_ptr<SetLineupPlayerCellViewModel>& model) {
    if (!model) return;
    accessibilityLabel = model->name();
    if (auto photo = imageView.lock()) photo->fetchImage(model->imageURL(), pictoran::ImageDownloader::shared());
    if (auto label = nameLabel.lock()) label->setText(model->name());
    setNeedsLayout(); // the photo leaves the name the lines it needs
    if (auto percent = percentualView.lock()) percent->setBarColor(model->percentualColor());
    if (auto roles = rolesView.lock()) roles->configure(model->roles());
    if (auto status = statusImageView.lock()) status->image = model->statusImage();

    // The subscriptions capture weak pointers to single views and not the cell itself. They do not
    // keep the cell alive, and a value that arrives after a view is gone has no effect.
    std::weak_ptr<ui::ImageView> weakMalus = malusImageView, weakStatus = statusImageView;
    model->malusHidden()
        .asObservable()
        .subscribe([weakMalus](bool hidden) {
            if (auto v = weakMalus.lock()) v->setHidden(hidden);
        })
        .disposed(disposeBag);
    model->statusImageHidden()
        .drive([weakStatus](bool hidden) {
            if (auto v = weakStatus.lock()) v->setHidden(hidden);
        })
        .disposed(disposeBag);
    std::weak_ptr<SetLineupPercentualView> weakPercent = percentualView;
    model->percentual()
        .drive([weakPercent](std::int64_t value) {
            // The model sends a whole number; setPercentual limits it to 0-100 and redraws the bar
            // at once.
            if (auto v = weakPercent.lock()) v->setPercentual(static_cast<double>(value));
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::Label> weakFirst = positionRoleFirstLabel, weakSecond = positionRoleSecondLabel;
    model->firstPositionRole()
        .asObservable()
        .subscribe([weakFirst](const std::optional<PlayerRole>& role) { setLineupCellRoleChip(weakFirst, role); })
        .disposed(disposeBag);
    model->secondPositionRole()
        .asObservable()
        .subscribe([weakSecond](const std::optional<PlayerRole>& role) { setLineupCellRoleChip(weakSecond, role); })
        .disposed(disposeBag);
    // The label and the custom views are held as plain views here, since the visibility helper
    // needs nothing more specific.
    std::weak_ptr<ui::View> weakName = nameLabel, weakRoles = rolesView, weakPositions = positionRolesView,
                            weakBar = percentualView;
    model->rolesEnabled()
        .asObservable()
        .subscribe([weakName, weakRoles, weakPositions](bool enabled) {
            // The name and the role view share the same place under the photo, so one is hidden
            // when the other shows. True hides the name and brings in the player's roles and the
            // slot chips; false does the opposite.
            setLineupCellSpringVisibility(weakName, enabled);
            setLineupCellSpringVisibility(weakRoles, !enabled);
            setLineupCellSpringVisibility(weakPositions, !enabled);
        })
        .disposed(disposeBag);
    model->percentualHidden()
        .drive([weakBar](bool hidden) { setLineupCellSpringVisibility(weakBar, hidden); })
        .disposed(disposeBag);
}

void SetLineupFieldPlayerCell::layoutSubviews() {
    BaseXIBCollectionCell::layoutSubviews();
    // The photo centred on top, as large as the name and bar below leave it
    // room for; the badges on its corners, the role chips at its side.
    const auto box = contentView()->bounds();
    const double W = box.width(), H = box.height();
    constexpr double barHeight = 4, gap = 2;
    // The name's height at the cell's width less a margin on each side (so
    // two neighbours' names never run into each other): one line, or two for
    // a long name.
    constexpr double nameMargin = 4;
    const double nameWidth = std::max(0.0, W - 2 * nameMargin);
    double nameHeight = 16;
    if (auto name = nameLabel.lock(); name && !name->text().value_or("").empty()) {
        // The wrapping width must be set before the intrinsic size is read, since the number of
        // lines depends on it. The result is rounded up and held between 16 and 30, and an empty
        // name keeps the 16 of one line.
        name->preferredMaxLayoutWidth = nameWidth;
        nameHeight = std::clamp(std::ceil(name->intrinsicContentSize().height), 16.0, 30.0);
    }
    // The name is measured first because the photo gets what is left. In an 80 by 100 cell a
    // 16-high name leaves min(80, 76), cut to 64; a name 29 high leaves 63.
    const double side = std::clamp(std::min(W, H - nameHeight - barHeight - 2 * gap), 0.0, 64.0);
    const ui::Rect photo{(W - side) / 2, 0, side, side};
    if (auto v = imageView.lock()) v->setFrame(photo);
    // The malus badge overlaps the photo's right edge by 8 and the status badge its left edge by
    // 8, so both follow the photo as it shrinks or grows.
    if (auto v = malusImageView.lock()) v->setFrame({photo.maxX() - 8, 0, 14, 14});
    if (auto v = statusImageView.lock()) v->setFrame({photo.minX() - 6, 0, 14, 14});
    if (auto v = nameLabel.lock()) v->setFrame({nameMargin, side + gap, nameWidth, nameHeight});
    if (auto v = percentualView.lock()) v->setFrame({W * 0.15, side + gap + nameHeight + gap, W * 0.7, barHeight});
    // The chips stand 2 to the right of the photo but are held inside the cell. With W 80 and a
    // photo from 8 to 72 that would be 74, so W - 24 = 56 is used and they overlap the photo.
    if (auto v = positionRolesView.lock()) v->setFrame({std::min(photo.maxX() + 2, W - 24), side * 0.3, 24, 40});
    if (auto v = rolesView.lock()) v->setFrame({(W - 66) / 2, side + gap, 66, 20});
}

std::shared_ptr<ui::Image> SetLineupFieldPlayerCell::playerImage() const {
    auto photo = imageView.lock();
    // Gives the picture shown at this moment, which is null if none is set or the photo view is
    // gone.
    return photo ? static_cast<const ui::ImagePtr&>(photo->image) : nullptr;
}

void SetLineupFieldPlayerCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    // Assigning a new bag disposes of the old subscriptions. Done before the photo is cleared, it
    // stops the previous model from touching the cell while it waits for the next one.
    disposeBag = rx::DisposeBag();
    if (auto photo = imageView.lock()) {
        photo->prepareForReuse();
        // Clears the old face so that it does not stand beside the next player's name while the
        // new photo loads. The texts stay until configure replaces them.
        photo->image = nullptr;
    }
}

// ---- menu

SetLineupMenuCell::SetLineupMenuCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto& content = *contentView();
    // As wide as its title: the menu sizes its entries from the cells.
    auto title = setLineupCellLabel(std::string(typeName) + ".title", {12, 0, 106, 40});
    title->textColor = assetColor("onPrimary");
    title->numberOfLines = 1;
    content.addSubview(title);
    // Half of the fixed height of 40, which makes the ends of the entry fully round. The two
    // values have to change together.
    content.layer().cornerRadius = 20;
    content.layer().borderWidth = 1;
    content.layer().borderColor = assetColor("onPrimary");
    // Must be turned off for the constraints to decide the size; otherwise the starting frame
    // would become constraints of its own and conflict with them. The title's text plus 12 on each
    // side then gives the cell its width.
    title->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*title, content, {0, 12, 0, 12}),
        layout::heightOf(*title, 40),
    });
    titleLabel = title;
}

void SetLineupMenuCell::configure(const SetLineupMenuCellViewModel& model) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    accessibilityLabel = model.title;
}

// ---- captain slot

namespace {
// The constructor and configure both use this colour, so the outline returns unchanged when a slot
// is emptied again.
const ui::Color setLineupCaptainDashColour{207 / 255.0, 216 / 255.0, 230 / 255.0};
constexpr double setLineupCaptainRadius = 10, setLineupCaptainBadge = 40, setLineupCaptainPhoto = 48;
} // namespace

// isVice affects the accessibility identifiers alone. The badge picture that tells the two slots
// apart comes in through setImage.
SetLineupCaptainView::SetLineupCaptainView(ui::Rect frame, bool isVice)
    : ui::View(frame), dashLayer(std::make_shared<ui::ShapeLayer>()) {
    const std::string name = isVice ? "SetLineupCaptainView.vice" : "SetLineupCaptainView.captain";
    auto badge = std::make_shared<ui::ImageView>(ui::Rect{0, 0, setLineupCaptainBadge, setLineupCaptainBadge});
    badge->accessibilityIdentifier = name + ".badge";
    badge->contentMode = ui::ContentMode::scaleAspectFit;
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, setLineupCaptainPhoto, setLineupCaptainPhoto});
    photo->accessibilityIdentifier = name + ".image";
    // The slot starts without a player, so the photo is hidden and the badge visible, the same
    // state that configure gives for an empty optional.
    photo->setHidden(true);
    auto playerName = setLineupCellLabel(name + ".name", {});
    playerName->textAlignment = ui::TextAlignment::left;
    playerName->numberOfLines = 2;
    playerName->font = latoFont(LatoFace::bold, 14);
    playerName->textColor = assetColor("onPrimary");
    addSubview(badge);
    addSubview(photo);
    addSubview(playerName);
    centerImageView = badge;
    playerImageView = photo;
    playerNameLabel = playerName;
    layer().cornerRadius = setLineupCaptainRadius;
    layer().masksToBounds = true;
    dashLayer->lineWidth = 2;
    dashLayer->strokeColor = setLineupCaptainDashColour;
    dashLayer->lineDashPattern = {6, 6};
    // With no fill the layer draws just its dashes and the badge inside stays visible.
    dashLayer->fillColor = std::nullopt;
    dashLayer->frame = bounds();
    layer().addSublayer(dashLayer);
    isAccessibilityElement = true;
}

void SetLineupCaptainView::setImage(std::shared_ptr<ui::Image> image) {
    // The image is kept as well as passed on, so image() can still return it while the badge is
    // hidden behind a player.
    image_ = std::move(image);
    if (auto badge = centerImageView.lock()) badge->image = image_;
}

void SetLineupCaptainView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto b = bounds();
    if (auto badge = centerImageView.lock())
        badge->setFrame({(b.width() - setLineupCaptainBadge) / 2, (b.height() - setLineupCaptainBadge) / 2, setLineupCaptainBadge,
                         setLineupCaptainBadge});
    // The photo at the slot's leading edge, the name beside it.
    const double inset = std::max(0.0, (b.height() - setLineupCaptainPhoto) / 2);
    if (auto photo = playerImageView.lock()) photo->setFrame({inset, inset, setLineupCaptainPhoto, setLineupCaptainPhoto});
    if (auto label = playerNameLabel.lock()) {
        const double x = inset + setLineupCaptainPhoto + 8;
        label->setFrame({x, 0, std::max(0.0, b.width() - x - 8), b.height()});
    }
    dashLayer->frame = b;
    // A shape layer does not stretch its path with its frame, so the outline is rebuilt for the
    // current bounds at each layout. The constructor sets no path, so the dashes first appear
    // after a layout.
    dashLayer->path = ui::BezierPath::roundedRect(b, layer().cornerRadius);
}

// Switches the slot between its two looks. Each part is set for both cases, so the method can be
// called again in any order, with a player or without one.
void SetLineupCaptainView::configure(const std::optional<FormationPlayer>& player) {
    player_ = player;
    const bool empty = !player;
    if (auto badge = centerImageView.lock()) badge->setHidden(!empty);
    // The outline goes with the badge: no stroke while a player holds the slot.
    dashLayer->strokeColor = empty ? std::optional<ui::Color>(setLineupCaptainDashColour) : std::nullopt;
    if (auto label = playerNameLabel.lock()) label->setText(player ? player->name : std::string());
    if (auto photo = playerImageView.lock()) {
        photo->setHidden(empty);
        if (player) photo->fetchImage(playerPictureURL(*player), pictoran::ImageDownloader::shared());
        else photo->prepareForReuse();
    }
    accessibilityLabel = player ? std::optional<std::string>(player->name) : std::nullopt;
}

// ---- drag preview

std::shared_ptr<ui::View> setLineupDragPreview(const std::shared_ptr<ui::Image>& image, double width, double inset) {
    // The height stays 120 whatever the width. With width 80 and inset 10 the picture is 60 square
    // at (10, 10), which leaves 50 of white below it.
    auto box = std::make_shared<ui::View>(ui::Rect{0, 0, width, 120});
    box->accessibilityIdentifier = "SetLineupDragPreview";
    box->setBackgroundColor(ui::Color::white());
    box->layer().cornerRadius = 10;
    box->layer().masksToBounds = true;
    auto picture = std::make_shared<ui::ImageView>(ui::Rect{inset, inset, width - 2 * inset, width - 2 * inset});
    picture->contentMode = ui::ContentMode::scaleAspectFit;
    picture->image = image;
    box->addSubview(picture);
    return box;
}

} // namespace drovo

#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

namespace {

// The full stop after each role separates them within the row's spoken sentence. An empty list
// gives an empty string.
std::string chooseRowSpokenRoles(const std::vector<PlayerRole>& roles) {
    std::string spoken;
    for (auto role : roles) spoken += displayName(role).value_or(toRaw(role)) + ".";
    return spoken;
}

} // namespace

SetLineupChoosePlayerCell::SetLineupChoosePlayerCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto& content = *contentView();
    const std::string name = typeName;
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{12, 14, 48, 48});
    photo->accessibilityIdentifier = name + ".photo";
    auto roles = std::make_shared<SetLineupPlayerRolesView>(ui::Rect{68, 10, 66, 20});
    roles->accessibilityIdentifier = name + ".roles";
    auto playerName = setLineupCellLabel(name + ".name", {68, 32, 200, 20});
    auto match = setLineupCellLabel(name + ".match", {68, 52, 200, 16});
    // Read from the photo: the name and the match start beside it.
    playerName->textAlignment = ui::TextAlignment::left;
    match->textAlignment = ui::TextAlignment::left;
    auto malus = std::make_shared<ui::ImageView>(ui::Rect{276, 28, 20, 20});
    malus->accessibilityIdentifier = name + ".malus";
    malus->image = ui::Image::named("set_lineup_malus");
    auto details = std::make_shared<ui::Button>(ui::Rect{330, 22, 32, 32});
    details->accessibilityIdentifier = name + ".details";
    details->setImage(ui::Image::named("set_lineup_player_details"));
    auto strip = std::make_shared<SetLineupPlayerDetailsView>(ui::Rect{140, 12, 189, 16});
    for (ui::ViewPtr v : {ui::ViewPtr(photo), ui::ViewPtr(roles), ui::ViewPtr(playerName), ui::ViewPtr(match), ui::ViewPtr(malus),
                          ui::ViewPtr(details), ui::ViewPtr(strip)})
        content.addSubview(v);
    // These frames are starting values. Those that depend on the row's width are worked out again
    // in layoutSubviews, while the photo and the roles keep what they get here.
    playerDetailsView = strip;
    playerImageView = photo;
    playerRoleView = roles;
    playerNameLabel = playerName;
    matchLabel = match;
    malusIcon = malus;
    showPlayerDetailsButton = details;
}

// Fills the whole row from the model in one go, with no subscriptions, so a later change to the
// player shows after another configure. A null model leaves the row as it is.
void SetLineupChoosePlayerCell::configure(const std::shared_ptr<SetLineupChoosePlayerCellViewModel>& model) {
    if (!model) return;
    const auto& p = model->player;
    if (auto label = playerNameLabel.lock()) {
        label->setText(p.name);
        // The name label speaks for the entire row: name, roles, averages, chance of playing and
        // the two teams. The order of the arguments has to match the placeholders of the localized
        // text.
        label->accessibilityLabel =
            localizedString("set_lineup.choose_player", {p.name, chooseRowSpokenRoles(p.roles), p.averageVote, p.averageFantavote,
                                                         p.playingPercentual, p.teamA + " " + p.teamB});
    }
    if (auto details = showPlayerDetailsButton.lock())
        details->accessibilityLabel = localizedString("set_lineup.details_button_accessibility_label");
    if (auto photo = playerImageView.lock()) photo->fetchImage(playerPictureURL(p), pictoran::ImageDownloader::shared());
    if (auto match = matchLabel.lock()) match->setText(p.teamA + " - " + p.teamB);
    if (auto roles = playerRoleView.lock()) roles->configure(p.roles);
    if (auto malus = malusIcon.lock()) malus->setHidden(!model->isMalus);
    if (auto strip = playerDetailsView.lock()) strip->configure(p);
    // A player who cannot be picked is faded; his statistics button still works, so it keeps its strength.
    const auto details = showPlayerDetailsButton.lock();
    // Both outcomes are assigned, so a row that was faded for its last player returns to full
    // strength for a selectable one. The parts are faded one by one because an alpha on the
    // content view would fade the button too.
    for (const auto& part : contentView()->subviews()) part->setAlpha(part == details || model->isSelectable ? 1.0 : 0.5);
    if (details) {
        // The relay and the identifier are copied into the action, which outlives this call. It
        // therefore holds neither the model nor the reference p.
        auto relay = model->playerStatisticsSelected;
        const auto id = p.id;
        // A reused cell reports its new player only.
        details->removeAllActions();
        details->addAction(ui::ControlEvent::touchUpInside, [relay, id](ui::Control&) { relay.accept(id); });
    }
}

void SetLineupChoosePlayerCell::layoutSubviews() {
    BaseXIBCollectionCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    // 68 is where the text starts beside the photo and 96 is kept free at the right for the malus
    // icon and the button. At W 375 the text is 211 wide and ends at 279, the icon starts at 287
    // and the button at 331.
    const double textWidth = std::max(0.0, W - 68 - 96);
    if (auto v = playerNameLabel.lock()) v->setFrame({68, 32, textWidth, 20});
    if (auto v = matchLabel.lock()) v->setFrame({68, 52, textWidth, 16});
    if (auto v = malusIcon.lock()) v->setFrame({W - 88, 28, 20, 20});
    if (auto v = showPlayerDetailsButton.lock()) v->setFrame({W - 44, 22, 32, 32});
    // Starts 6 after the role view and stops 8 before the button: at W 375 it runs from 140 to
    // 323. A narrow row gives it width 0 instead of a negative one.
    if (auto v = playerDetailsView.lock()) v->setFrame({140, 12, std::max(0.0, W - 140 - 52), 16});
}

std::shared_ptr<ui::Image> SetLineupChoosePlayerCell::playerImage() const {
    auto photo = playerImageView.lock();
    return photo ? static_cast<const ui::ImagePtr&>(photo->image) : nullptr;
}

void SetLineupChoosePlayerCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    // A picture still on its way belongs to the previous player, so its fetch is cancelled before
    // the row is given to another.
    if (auto photo = playerImageView.lock()) photo->cancelFetch();
    if (auto strip = playerDetailsView.lock()) strip->reset();
    disposeBag = rx::DisposeBag();
}

SetLineupChoosePlayerAdminCell::SetLineupChoosePlayerAdminCell(ui::Rect frame) : BaseXIBCollectionCell(frame) {
    auto& content = *contentView();
    const std::string name = typeName;
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{12, 14, 48, 48});
    photo->accessibilityIdentifier = name + ".photo";
    auto roles = std::make_shared<SetLineupPlayerRolesView>(ui::Rect{68, 14, 66, 20});
    roles->accessibilityIdentifier = name + ".roles";
    auto playerName = setLineupCellLabel(name + ".name", {68, 38, 220, 20});
    playerName->textAlignment = ui::TextAlignment::left;
    content.addSubview(photo);
    content.addSubview(roles);
    content.addSubview(playerName);
    playerImageView = photo;
    playerRolesView = roles;
    playerNameLabel = playerName;
}

// Uses the same model as the full row but reads only its player and whether he can be picked. A
// null model changes nothing.
void SetLineupChoosePlayerAdminCell::configure(const std::shared_ptr<SetLineupChoosePlayerCellViewModel>& model) {
    if (!model) return;
    if (auto roles = playerRolesView.lock()) roles->configure(model->player.roles);
    if (auto label = playerNameLabel.lock()) label->setText(model->player.name);
    if (auto photo = playerImageView.lock())
        photo->fetchImage(playerPictureURL(model->player), pictoran::ImageDownloader::shared());
    // This row has no button that must keep its strength, so the content view is faded as a whole.
    // The value is set in both cases, which restores a reused row.
    contentView()->setAlpha(model->isSelectable ? 1.0 : 0.5);
}

SetLineupAppPlayerBenchHeaderView::SetLineupAppPlayerBenchHeaderView(ui::Rect frame) : ui::CollectionReusableView(frame) {
    // Where the listed players stand (pitch or bench), then what the list is.
    auto icon = std::make_shared<ui::ImageView>(ui::Rect{12, 8, 24, 24});
    icon->accessibilityIdentifier = std::string(typeName) + ".image";
    // Centring draws the icon at its own size inside the 24 square, without scaling it.
    icon->contentMode = ui::ContentMode::center;
    icon->setTintColor(assetColor("primary"));
    auto title = setLineupCellLabel(std::string(typeName) + ".title", {44, 8, 300, 24});
    addSubview(icon);
    addSubview(title);
    imageView = icon;
    titleLabel = title;
}

void SetLineupAppPlayerBenchHeaderView::configure(const ChoosePlayerSectionModel& section) {
    using Kind = ChoosePlayerSectionModel::Kind;
    // Both stay empty for a kind not handled below, and the header then gets an empty title and no
    // icon.
    std::string text, image;
    if (section.kind == Kind::selectable) {
        // In a selectable section the words are the opposite of the flag: isBench true offers the
        // starters with the pitch icon, and false offers the bench. In a section that is not
        // selectable the flag and the words agree, so true gives "In panchina" with the bench
        // icon.
        text = section.isBench ? "Scegli tra i titolari" : "Scegli dalla panchina";
        image = section.isBench ? "field-icon" : "bench";
    } else if (section.kind == Kind::notSelectable) {
        text = section.isBench ? "In panchina" : "In campo";
        image = section.isBench ? "bench" : "field-icon";
    }
    if (auto title = titleLabel.lock()) title->setText(text);
    // The image is assigned even when there is none, so a reused header loses its earlier icon.
    // The check also avoids looking up an image by an empty name.
    if (auto icon = imageView.lock()) icon->image = image.empty() ? nullptr : ui::Image::named(image);
}

} // namespace drovo
