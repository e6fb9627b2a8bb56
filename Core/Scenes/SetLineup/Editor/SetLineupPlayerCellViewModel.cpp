/*
 * Turns a player and the place he stands in into the values a line-up cell draws. What depends on
 * the player alone is computed once at construction, while the place's roles, the malus marker,
 * the role display and the percentage sit in relays that cells can observe. Moving him goes
 * through update, which publishes to those relays, so the same view model serves him in each
 * place.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"

#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// The grey test comes first, so a player with teamIndex 12 and 90 percent is grey, not green. With
// teamIndex 0 he must be playing with at least 1 percent to be grey. Otherwise 65 is green and 64
// orange.
ui::Color cellPercentualColor(const FormationPlayer& player) {
    const bool comesOn = player.teamIndex > 11 || (player.teamIndex == 0 && player.status == FormationPlayerStatus::isPlaying &&
                                                   player.playingPercentual >= 1);
    if (comesOn) return {163 / 255.0, 179 / 255.0, 204 / 255.0};
    if (player.playingPercentual > 64) return {72 / 255.0, 217 / 255.0, 43 / 255.0};
    return {235 / 255.0, 155 / 255.0, 45 / 255.0};
}

// A status without its own case falls to the default and shows no icon.
std::shared_ptr<ui::Image> cellStatusImage(FormationPlayerStatus status) {
    switch (status) {
    case FormationPlayerStatus::injured: return ui::Image::named("set_lineup_field_injured_icon");
    case FormationPlayerStatus::banned: return ui::Image::named("set_lineup_banned_icon");
    default: return nullptr;
    }
}

std::optional<PlayerRole> cellPositionRole(const SetLineupPositionCellViewModel& position, std::size_t at) {
    if (at >= position.roles.size()) return std::nullopt;
    return position.roles[at];
}

} // namespace

struct SetLineupPlayerCellViewModel::Impl {
    // In the initialisers the name roles means the bool parameter, not the vector member, so
    // rolesEnabled starts from the flag. The percentage is hidden when either roles are enabled or
    // isAdmin is set: with roles off, an administrator still does not see it.
    Impl(const FormationPlayer& player, const SetLineupPositionCellViewModel& position, bool roles, bool isMalus, bool isAdmin)
        : id(player.id),
          imageURL(playerPictureURL(player)),
          name(player.name),
          percentualColor(cellPercentualColor(player)),
          roles(player.roles),
          statusImage(cellStatusImage(player.status)),
          statusImageHidden(rx::Driver<bool>::just(isAdmin)),
          firstPositionRole(cellPositionRole(position, 0)),
          malusHidden(!isMalus),
          rolesEnabled(roles),
          secondPositionRole(position.roles.size() >= 2 ? cellPositionRole(position, 1) : std::nullopt),
          percentualRelay(player.playingPercentual),
          percentual(percentualRelay.asObservable().asDriver(std::int64_t{0})),
          percentualHidden(
              rolesEnabled.asObservable().map([isAdmin](bool enabled) { return enabled || isAdmin; }).asDriver(true)) {}

    const std::int64_t id;
    const std::string imageURL;
    const std::string name;
    const ui::Color percentualColor;
    const std::vector<PlayerRole> roles;
    const std::shared_ptr<ui::Image> statusImage;
    rx::Driver<bool> statusImageHidden;
    rx::BehaviorRelay<std::optional<PlayerRole>> firstPositionRole;
    rx::BehaviorRelay<bool> malusHidden;
    rx::BehaviorRelay<bool> rolesEnabled;
    rx::BehaviorRelay<std::optional<PlayerRole>> secondPositionRole;
    // Members are initialised in declaration order, so each relay must stay above the driver built
    // from it: percentualRelay before percentual, and rolesEnabled before percentualHidden. A new
    // percentage reaches percentual, while percentualColor keeps its first value.
    rx::BehaviorRelay<std::int64_t> percentualRelay;
    rx::Driver<std::int64_t> percentual;
    rx::Driver<bool> percentualHidden;
};

SetLineupPlayerCellViewModel::SetLineupPlayerCellViewModel(const FormationPlayer& player,
                                                           const SetLineupPositionCellViewModel& position, bool rolesEnabled,
                                                           bool isMalus, bool isAdmin)
    : impl_(std::make_unique<Impl>(player, position, rolesEnabled, isMalus, isAdmin)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
SetLineupPlayerCellViewModel::~SetLineupPlayerCellViewModel() = default;

std::int64_t SetLineupPlayerCellViewModel::id() const { return impl_->id; }
const std::string& SetLineupPlayerCellViewModel::imageURL() const { return impl_->imageURL; }
const std::string& SetLineupPlayerCellViewModel::name() const { return impl_->name; }
const ui::Color& SetLineupPlayerCellViewModel::percentualColor() const { return impl_->percentualColor; }
const std::vector<PlayerRole>& SetLineupPlayerCellViewModel::roles() const { return impl_->roles; }
std::shared_ptr<ui::Image> SetLineupPlayerCellViewModel::statusImage() const { return impl_->statusImage; }
rx::Driver<bool> SetLineupPlayerCellViewModel::statusImageHidden() const { return impl_->statusImageHidden; }
rx::BehaviorRelay<std::optional<PlayerRole>> SetLineupPlayerCellViewModel::firstPositionRole() const {
    return impl_->firstPositionRole;
}
rx::BehaviorRelay<bool> SetLineupPlayerCellViewModel::malusHidden() const { return impl_->malusHidden; }
rx::Driver<std::int64_t> SetLineupPlayerCellViewModel::percentual() const { return impl_->percentual; }
rx::Driver<bool> SetLineupPlayerCellViewModel::percentualHidden() const { return impl_->percentualHidden; }
// SetLineupCellType::setRolesEnabled accepts values through the relay returned here, so it has to
// share its state with the member.
rx::BehaviorRelay<bool> SetLineupPlayerCellViewModel::rolesEnabled() const { return impl_->rolesEnabled; }
rx::BehaviorRelay<std::optional<PlayerRole>> SetLineupPlayerCellViewModel::secondPositionRole() const {
    return impl_->secondPositionRole;
}
rx::BehaviorRelay<std::int64_t> SetLineupPlayerCellViewModel::percentualRelay() const { return impl_->percentualRelay; }

// A place with one role publishes none as the second, which clears the role left from the previous
// place. The three values go out one after another, so an observer of the first can run before the
// others have changed.
void SetLineupPlayerCellViewModel::update(const SetLineupPositionCellViewModel& position, bool isMalus) {
    impl_->firstPositionRole.accept(cellPositionRole(position, 0));
    impl_->secondPositionRole.accept(position.roles.size() >= 2 ? cellPositionRole(position, 1) : std::nullopt);
    impl_->malusHidden.accept(!isMalus);
}

} // namespace drovo
