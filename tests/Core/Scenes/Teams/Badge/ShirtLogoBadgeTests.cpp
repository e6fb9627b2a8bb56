// The team badge: its models, the corner radii from the badge's own height,
// the mirrored pair and the ghost team's images.
#include <gtest/gtest.h>

#include "Core/Model/League/Team.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"
#include "Pictoran/DownloadableImageView.hpp"

namespace drovo::test {
namespace {

class ShirtLogoBadgeTest : public TeamsTest {};

// Turns an absent address into a readable word, so a failed comparison prints it and an empty
// optional is never dereferenced.
std::string shirtLogoBadgeURL(const std::optional<fnd::URL>& url) { return url ? url->absoluteString() : "none"; }

// The sources differ in what they hold: a Team value carries complete addresses that pass through
// unchanged, a stored team carries a file name that is joined to the configured base, and the
// ghost uses fixed file names.
TEST_F(ShirtLogoBadgeTest, ModelsOfATeamAStoredTeamAndTheGhost) {
    Team value;
    value.logoURL = "https://img.example/logos/1.png";
    value.shirtURL = "https://img.example/shirts/1.png";
    auto fromValue = makeShirtLogoViewModel(value);
    EXPECT_EQ(shirtLogoBadgeURL(fromValue.logoURL), value.logoURL);
    EXPECT_EQ(shirtLogoBadgeURL(fromValue.shirtURL), value.shirtURL);
    EXPECT_FALSE(fromValue.isGhost);

    auto stored = makeTeam(1, "Aquile");
    // Only the shirt is set, so "m.png" becomes an address under /shirts/ while the logo stays
    // absent.
    stored->maglia = "m.png";
    auto fromStored = makeShirtLogoViewModel(*stored);
    EXPECT_FALSE(fromStored.logoURL) << "no logo, no address";
    EXPECT_EQ(shirtLogoBadgeURL(fromStored.shirtURL), "https://img.example/shirts/m.png");

    auto ghost = makeShirtLogoViewModel(true);
    EXPECT_TRUE(ghost.isGhost);
    EXPECT_EQ(shirtLogoBadgeURL(ghost.logoURL), "https://img.example/logos/ghost-img.png");
    EXPECT_EQ(shirtLogoBadgeURL(ghost.shirtURL), "https://img.example/shirts/maglia-ghost.png");
    auto none = makeShirtLogoViewModel(false);
    EXPECT_FALSE(none.isGhost || none.logoURL || none.shirtURL);

    // With the configuration emptied there is no base to join, and the bare file name is what
    // remains.
    applyServerConfiguration({});
    auto bare = makeShirtLogoViewModel(true);
    EXPECT_EQ(shirtLogoBadgeURL(bare.logoURL), "ghost-img.png") << "a relative name no downloader fetches";
    EXPECT_EQ(shirtLogoBadgeURL(bare.shirtURL), "maglia-ghost.png");
}

// Half of the height 40 is 20. The plain badge's container takes exactly that and its image 19.5,
// while the framed badge uses 18 for the containers and 15 for the images. The width of 72 would
// give quite different values.
TEST_F(ShirtLogoBadgeTest, RadiiComeFromTheBadgeHeight) {
    auto framedView = std::make_shared<ShirtLogoImageView>(ui::Rect{0, 0, 72, 40});
    auto& framed = *framedView;
    // The radii are set during layout, so it is run by hand before they are read.
    framed.layoutSubviews();
    EXPECT_DOUBLE_EQ(framed.leftImageView.lock()->layer().cornerRadius, 15);
    EXPECT_DOUBLE_EQ(framed.rightImageView.lock()->layer().cornerRadius, 15);
    EXPECT_DOUBLE_EQ(framed.leftContainerView.lock()->layer().cornerRadius, 18);
    EXPECT_DOUBLE_EQ(framed.rightContainerView.lock()->layer().cornerRadius, 18);

    auto plainView = std::make_shared<ShirtLogoView>(ui::Rect{0, 0, 72, 40});
    auto& plain = *plainView;
    plain.layoutSubviews();
    EXPECT_DOUBLE_EQ(plain.leftImageView.lock()->layer().cornerRadius, 19.5);
    EXPECT_DOUBLE_EQ(plain.rightContainerView.lock()->layer().cornerRadius, 20);
}

// Mirroring the badge swaps the sides but would also reverse the pictures. Each image is mirrored
// once more, and -1 times -1 gives 1, so only the order changes.
TEST_F(ShirtLogoBadgeTest, FlippedMirrorsThePairAndEachImageBack) {
    auto badgeView = std::make_shared<ShirtLogoImageView>(ui::Rect{0, 0, 72, 40});
    auto& badge = *badgeView;
    // The flag must be set before awakeFromNib, which applies it and is called by hand here
    // because no nib is loaded.
    badge.isFlipped = true;
    badge.awakeFromNib();
    const auto mirror = ui::AffineTransform::scale(-1, 1);
    EXPECT_EQ(badge.transform(), mirror) << "the shirt moves to the left";
    EXPECT_EQ(badge.leftImageView.lock()->transform(), mirror) << "the logo reads normally";
    EXPECT_EQ(badge.rightImageView.lock()->transform(), mirror) << "the shirt reads normally";
    EXPECT_NEAR(badge.leftContainerView.lock()->layer().shadowOpacity, 0.3, 1e-6);

    auto straightView = std::make_shared<ShirtLogoImageView>(ui::Rect{0, 0, 72, 40});
    auto& straight = *straightView;
    straight.awakeFromNib();
    EXPECT_EQ(straight.transform(), ui::AffineTransform::identity());
}

TEST_F(ShirtLogoBadgeTest, AStoredTeamOrNoneConfiguresTheImages) {
    auto badgeView = std::make_shared<ShirtLogoImageView>(ui::Rect{0, 0, 72, 40});
    auto& badge = *badgeView;
    // Without an image put in first, the check on the left view would pass even if nothing had
    // been cleared.
    badge.leftImageView.lock()->image = ui::Image::named("lineup-set");
    // The null pointer carries its type, which selects the stored team's overload.
    badge.configure(std::shared_ptr<RLM_Fantasquadre>());
    EXPECT_FALSE(badge.leftImageView.lock()->image) << "no team clears the images";
    EXPECT_FALSE(badge.rightImageView.lock()->image);
}

} // namespace
} // namespace drovo::test
