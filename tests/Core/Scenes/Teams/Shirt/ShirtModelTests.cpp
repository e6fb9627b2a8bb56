// The shirt selection read from a stored team, its drawable model, the save
// request's description and the drawing from tiny fixture artwork.
#include <gtest/gtest.h>

#include "../TeamsArtworkSupport.hpp"
#include "../TeamsTestSupport.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_SponsorRisorsa.hpp"
#include "Core/Scenes/Teams/Shirt/EditShirtService.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "support/JsonValues.hpp"

namespace drovo::test {
namespace {

// The record is detached and has no pattern or symbol set, as the shirt's reading does not depend
// on them here.
std::shared_ptr<RLM_Fantasquadre_Meta> shirtTestMeta(std::vector<std::string> colours, std::string forma, std::int64_t sponsorId,
                                                     std::string sponsor, std::vector<std::string> badge) {
    auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
    meta->colori.set(colours);
    meta->forma = forma;
    meta->sponsor_id = sponsorId;
    meta->sponsor = sponsor;
    meta->badge.set(badge);
    return meta;
}

// Builds the request without sending it and parses its body. EXPECT does not stop the function, so
// a failed build or a missing body returns an empty value, which callers catch by asserting
// asObject() before they look inside.
fnd::Value shirtTestBody(const EditShirtService& service) {
    auto built = service.makeURLRequest();
    EXPECT_TRUE(built.isSuccess());
    if (built.isFailure() || !built.value().httpBody()) return {};
    const auto& body = *built.value().httpBody();
    return json(std::string(body.begin(), body.end()));
}

using ShirtModelTest = TeamsTest;

TEST_F(ShirtModelTest, ReadsTheTeamsStoredSelection) {
    auto team = makeTeam(7, "Rossi");
    // A team without a shirt meta and no team at all are both accepted; the template is then "0".
    EXPECT_EQ(ShirtElements(team.get()), ShirtElements());
    EXPECT_EQ(ShirtElements(nullptr).templateNumber, "0");

    // The first character of each colour is dropped unseen, so "ABCDEF" loses its A, and the
    // fourth colour is ignored. "05" and "06" compete for the single other badge while everything
    // else, even the unknown "x", lands among the patches.
    team->maglia_meta =
        shirtTestMeta({"#ff0000", "ABCDEF", "#00ff00", "#123456"}, "07", 0, "acme", {"04", "x", "06", "01", "05"});
    ShirtElements read(team.get());
    EXPECT_EQ(read.firstColor, "FF0000");
    EXPECT_EQ(read.secondColor, "BCDEF");
    EXPECT_EQ(read.thirdColor, "00FF00");
    EXPECT_EQ(read.templateNumber, "7");
    EXPECT_EQ(read.sponsor, "0_acme");
    EXPECT_EQ(read.patches, (std::set<std::string>{"01", "04", "x"}));
    // Sorted: of 05 and 06 the first is the other badge, every reading alike.
    EXPECT_EQ(read.other, "05");

    // A template that is not a number falls back to "0". A sponsor id of -1 gives no key even with
    // a name present, whereas 0 above still gave "0_acme".
    team->maglia_meta = shirtTestMeta({}, "a7", -1, "acme", {});
    EXPECT_EQ(ShirtElements(team.get()).templateNumber, "0");
    EXPECT_EQ(ShirtElements(team.get()).sponsor, "");
}

TEST_F(ShirtModelTest, BuildsTheDrawableModel) {
    // The model finds the picture's address by looking the key "15_acme" up in the store, so the
    // sponsor has to be saved before the model is built.
    auto sponsor = std::make_shared<RLM_Sponsor>();
    sponsor->id = 15;
    auto resource = std::make_shared<RLM_SponsorRisorsa>();
    resource->id = std::string("15_acme");
    resource->img = std::string("https://img.example/acme.png");
    resource->thumb = std::string("https://img.example/acme_thumb.png");
    sponsor->risorse.append(resource);
    RealmManager::shared().saveObject(sponsor);

    // The template name is the number and an underscore; the drawing adds a channel letter, as in
    // the artwork "4_R". With nothing chosen the names are still formed, and the other badge has
    // an empty suffix.
    ShirtModel none{ShirtElements()};
    EXPECT_EQ(none.templateName, "0_");
    EXPECT_EQ(none.firstColor, ui::Color::white());
    EXPECT_EQ(none.sponsor, "");
    EXPECT_TRUE(none.patchs.empty());
    EXPECT_EQ(none.other, "shirt_other_");

    ShirtElements chosen;
    chosen.firstColor = "ED1C23";
    chosen.templateNumber = "12";
    chosen.sponsor = "15_acme";
    // The choices are a set, so the names come out sorted whatever the order here: "01" before
    // "03".
    chosen.patches = {"03", "01"};
    chosen.other = "06";
    ShirtModel model(chosen);
    EXPECT_EQ(model.templateName, "12_");
    EXPECT_EQ(model.firstColor, ui::Color::hex(0xED1C23));
    EXPECT_EQ(model.sponsor, "https://img.example/acme.png");
    EXPECT_EQ(model.patchs, (std::vector<std::string>{"shirt_patch_01", "shirt_patch_03"}));
    EXPECT_EQ(model.other, "shirt_other_06");

    // Equality is of the drawing: case of the colour text and unknown sponsor keys do not count.
    ShirtElements lower = chosen;
    lower.firstColor = "ed1c23";
    EXPECT_EQ(ShirtModel(lower), model);
    ShirtElements a = chosen, b = chosen;
    // Neither key is in the store, so both resolve to the same empty address and the models are
    // equal, yet they differ from the model whose sponsor was found.
    a.sponsor = "1_x";
    b.sponsor = "2_y";
    EXPECT_EQ(ShirtModel(a), ShirtModel(b));
    EXPECT_FALSE(ShirtModel(a) == model);
    ShirtElements otherPatch = chosen;
    otherPatch.patches = {"01"};
    EXPECT_FALSE(ShirtModel(otherPatch) == model);

    // Sponsor 3 is not stored and yields no tile. The tile carries the small picture's address,
    // not the full one the shirt is drawn with.
    auto items = sponsorResourceItems({3, 15});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], (ShirtLogoEditorCellViewModel{"15_acme", "", std::string("https://img.example/acme_thumb.png"),
                                                      std::nullopt, ShirtLogoElementType::shirtSponsor}));
}

TEST_F(ShirtModelTest, TheSaveDescriptionFollowsTheChoices) {
    EXPECT_EQ(shirtTestBody(EditShirtService(
                  EditShirtRequest{EditShirtRequest::makeMeta("7", {"FF0000", "FFFFFF", "000000"}, "15_acme", {"01"}, "06")})),
              json(R"({"meta":{"forma":"07","motivo":"00","simbolo":"00","sponsor":"acme","sponsor_id":15,
                       "colori":["#FF0000","#FFFFFF","#000000"],"badge":["01","06"],"ver":0}})"));

    // The other badge "00" means none and is not sent, nor is a blank patch. "15" has no
    // underscore, so it is an id without a name; of "a_b_c" the second part is the name, and "a"
    // is no number, so the id is 0. The template "1a" becomes "00".
    struct Case {
        std::string templateNumber, sponsor, other;
        std::set<std::string> patches;
        std::string forma, sponsorName;
        std::int64_t sponsorId;
        std::vector<std::string> badge;
    } cases[] = {
        {"12", "", "00", {}, "12", "", 0, {}},
        {"", "15", "", {""}, "00", "", 15, {}},
        {"1a", "a_b_c", "07", {"03"}, "00", "b", 0, {"03", "07"}},
    };
    for (const auto& c : cases) {
        auto meta = EditShirtRequest::makeMeta(c.templateNumber, {}, c.sponsor, c.patches, c.other);
        EXPECT_EQ(meta->forma(), c.forma) << c.templateNumber;
        EXPECT_EQ(meta->sponsor(), c.sponsorName) << c.sponsor;
        EXPECT_EQ(meta->sponsor_id(), c.sponsorId) << c.sponsor;
        EXPECT_EQ(meta->badge(), c.badge) << c.other;
    }

    // The model's save keeps the patches of the three places only.
    ShirtElements chosen;
    chosen.templateNumber = "3";
    // "x" is dropped on saving although reading a team keeps it; the other badge then follows the
    // patches in the list.
    chosen.patches = {"01", "x", "04"};
    chosen.other = "05";
    auto body = shirtTestBody(ShirtModel(chosen).editShirtService());
    ASSERT_TRUE(body.asObject());
    EXPECT_EQ((*(*body.asObject())["meta"].asObject())["badge"], json(R"(["01","04","05"])"));
    EXPECT_EQ(ShirtModel(chosen).editShirtService().path(), "v4_legaSquadra/maglia");
}

// A save sends every colour as "#" and six digits: one the team never had, or
// one stored cut short, goes as the white the preview draws for it.
TEST_F(ShirtModelTest, TheSaveNeverSendsAnEmptyOrMalformedColour) {
    // Each row holds the three colours as chosen and the list expected in the request. "BCDEF" is
    // one digit short, "#FFFFF" has six characters but only five digits, and "GGGGGG" is not
    // hexadecimal: all turn white, while lower-case "ff0000" is merely uppercased.
    struct Case {
        std::string first, second, third;
        const char* sent;
    } cases[] = {
        {"", "", "", R"(["#FFFFFF","#FFFFFF","#FFFFFF"])"},
        {"ff0000", "BCDEF", "00FF00", R"(["#FF0000","#FFFFFF","#00FF00"])"},
        {"1E3A8A", "#FFFFF", "GGGGGG", R"(["#1E3A8A","#FFFFFF","#FFFFFF"])"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the assertions in the loop look alike.
        SCOPED_TRACE(c.sent);
        ShirtElements chosen;
        chosen.templateNumber = "5";
        chosen.firstColor = c.first;
        chosen.secondColor = c.second;
        chosen.thirdColor = c.third;
        auto body = shirtTestBody(ShirtModel(chosen).editShirtService());
        ASSERT_TRUE(body.asObject());
        EXPECT_EQ((*(*body.asObject())["meta"].asObject())["colori"], json(c.sent));
    }
}

// The tests change the elements or the artwork and then draw again; a new ShirtModel is built for
// each drawing, so no earlier result carries over.
class ShirtDrawingTest : public TeamsTest {
protected:
    void SetUp() override {
        TeamsTest::SetUp();
        // Held by pointer so that it is created after the base set-up and released before the base
        // teardown, rather than living as long as the fixture object.
        artwork = std::make_unique<TeamsArtwork>();
        artwork->add("shirt_background", "shirt_background.png");
        artwork->add("4_R", "shirt_mask_rgb.png");
        // The other two template images and the shadow are clear, so the colours seen in the tests
        // come from the "4_R" mask, but they still have to exist for a shirt to be drawn.
        artwork->add("4_B", "shirt_clear.png");
        artwork->add("4_G", "shirt_clear.png");
        artwork->add("shirt_shadow_pattern", "shirt_clear.png");
        artwork->add("shirt_patch_01", "shirt_patch_last.png");
        elements.templateNumber = "4";
        elements.firstColor = "FF0000";
        elements.secondColor = "FFFFFF";
        elements.thirdColor = "FFFFFF";
    }
    void TearDown() override {
        artwork.reset();
        TeamsTest::TearDown();
    }
    // Records a failure and returns an empty bitmap when nothing was drawn, so the caller goes on
    // without dereferencing a null image. The default null sponsor draws a shirt without one.
    ui::Bitmap draw(const ui::ImagePtr& sponsor = nullptr) {
        auto image = ShirtModel(elements).image(sponsor);
        EXPECT_TRUE(image && image->bitmap());
        return image && image->bitmap() ? *image->bitmap() : ui::Bitmap();
    }
    std::unique_ptr<TeamsArtwork> artwork;
    ShirtElements elements;
};

TEST_F(ShirtDrawingTest, MasksTakeTheColoursByChannel) {
    // The fixture is one row of four pixels: a red, a green and a blue mask area, then one outside
    // the shirt that stays transparent.
    auto bitmap = draw();
    ASSERT_EQ(bitmap.width, 4);
    ASSERT_EQ(bitmap.height, 1);
    EXPECT_EQ(bitmap.pixel(0, 0), (ui::RGBA{1, 0, 0, 1}));
    EXPECT_EQ(bitmap.pixel(1, 0), (ui::RGBA{1, 1, 1, 1}));
    EXPECT_EQ(bitmap.pixel(2, 0), (ui::RGBA{1, 1, 1, 1}));
    EXPECT_EQ(bitmap.pixel(3, 0).alpha, 0);

    // Blue areas take the second colour, green ones the third.
    elements.secondColor = "0000FF";
    elements.thirdColor = "00FF00";
    auto swapped = draw();
    EXPECT_EQ(swapped.pixel(1, 0), (ui::RGBA{0, 1, 0, 1}));
    EXPECT_EQ(swapped.pixel(2, 0), (ui::RGBA{0, 0, 1, 1}));
}

TEST_F(ShirtDrawingTest, PatchesOverlayAndMissingPiecesAreSkippedOrFatal) {
    elements.patches = {"01", "03"}; // 03 has no artwork: left out
    auto patched = draw();
    // The patch covers the last pixel alone, which was transparent without it, and leaves the
    // shirt's own pixels as they were.
    EXPECT_EQ(patched.pixel(3, 0), (ui::RGBA{0, 0, 0, 1}));
    EXPECT_EQ(patched.pixel(0, 0), (ui::RGBA{1, 0, 0, 1}));

    // A one-pixel sponsor is stretched over the whole shirt, under the patches.
    auto sponsor = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(teamsFixtureBitmap("shirt_sponsor_small.png")));
    auto sponsored = draw(sponsor);
    // The first three pixels take the sponsor's single colour. The fourth stays black, which shows
    // that the patch is painted after the sponsor.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(sponsored.pixel(x, 0), sponsor->bitmap()->pixel(0, 0)) << x;
    EXPECT_EQ(sponsored.pixel(3, 0), (ui::RGBA{0, 0, 0, 1}));

    // Unlike the missing patch above, which is merely left out, a missing template image, shadow
    // or background means no image at all.
    for (const char* required : {"4_G", "shirt_shadow_pattern", "shirt_background"}) {
        artwork->remove(required);
        EXPECT_FALSE(ShirtModel(elements).image()) << required;
    }
}

TEST(ShirtCatalogue, ListsTheFixedChoices) {
    auto templates = shirtTemplateItems();
    ASSERT_EQ(templates.size(), 74u);
    // Template ids run from "1" to "74" without leading zeros, the form in which ShirtElements
    // holds the number it reads from a team.
    EXPECT_EQ(templates.front(), (ShirtLogoEditorCellViewModel{"1", "shirt_thumb_1", std::nullopt, std::nullopt,
                                                               ShirtLogoElementType::shirtTemplate}));
    EXPECT_EQ(templates.back().id, "74");
    auto palette = colorPaletteItems();
    ASSERT_EQ(palette.size(), 49u);
    EXPECT_EQ(palette[0].id, "FFFFFF");
    EXPECT_EQ(palette[7].id, "C4EDFE");
    EXPECT_EQ(palette[7].color, ui::Color::hex(0xC4EDFE));
    EXPECT_EQ(palette[48].id, "A078B5");
    auto patches = shirtPatchItems();
    ASSERT_EQ(patches.size(), 3u);
    // The patch ids are not consecutive: "02" is absent, so the item at index 1 is "03".
    EXPECT_EQ(patches[1].id, "03");
    EXPECT_EQ(patches[1].thumbnailName, "shirt_patch_thumbnail_03");
    auto others = shirtOtherItems();
    ASSERT_EQ(others.size(), 4u);
    EXPECT_EQ(others[0].id, "00");
    EXPECT_EQ(others[0].thumbnailName, "shirt_other_thumbnail_disabled_choice");
    // The pictures of the other badges are not named after their ids: the last item is "07" and
    // its thumbnail speaks of 3 stars.
    EXPECT_EQ(others[3].thumbnailName, "shirt_other_thumbnail_3_star");
    EXPECT_EQ(others[3].type, ShirtLogoElementType::shirtBadge);
}

} // namespace
} // namespace drovo::test
