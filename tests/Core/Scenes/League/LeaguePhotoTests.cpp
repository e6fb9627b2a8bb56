// The league profile and its photo road: a photo picked, cropped and
// confirmed goes up as "Logo.png" and its file name lands in the stored league,
// which the open profile shows; what the upload sends for a photo of each size.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileController.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileViewModel.hpp"
#include "Core/Scenes/Shared/Photo/LPLoadPhotoController.hpp"
#include "Core/Scenes/Shared/Photo/LPLoadPhotoViewModel.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorController.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "LeagueScreenTestSupport.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageCropViewController.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/RawHttpServer.hpp"

namespace drovo::test {
namespace {

// Follows a league's picture from the bytes an upload sends to the logo on the open profile. Plain
// tests call the view model directly, while the screen tests share a fixture that stores league
// 12, makes it current and pushes its profile on the navigation stack. From there a test walks the
// edit sheet, the picker's own stack, the crop and the confirmation, and settles after each step
// because the next screen is found by asking who is presented or on top. Uploads are judged by the
// requests that reached a local server, and the result by the stored league and by the logo
// addresses the view model published.
ui::ImagePtr leaguePhoto(int width, int height) {
    auto bitmap = std::make_shared<ui::Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap->setPixel(x, y, {0.8, 0.2, 0.2, 1});
    return ui::Image::withBitmap(bitmap, ui::Screen::main().scale());
}

// The height alone decides: 300 x 256 is wider than the side and still goes unchanged, while 120 x
// 600 is narrower and comes out 256 x 256. The bytes are decoded again, so the sizes compared are
// those a receiver of the upload would read.
TEST(LeaguePhotoBytes, APhotoAsTallAsTheSideGoesAsItIsATallerOneIsRedrawnSquare) {
    // The pixel figures below hold at scale 3 alone: 256 px are 85.33 points and 259 px are 86.33.
    // At another scale the middle case would no longer be one point over the side, so the test
    // stops here.
    ASSERT_EQ(ui::Screen::main().scale(), 3);
    struct Case {
        int width, height, sentWidth, sentHeight;
    };
    // 256 px at scale 3 is exactly the side; 259 px is one point taller.
    for (const auto& c : {Case{300, 256, 300, 256}, Case{300, 259, 256, 256}, Case{120, 600, 256, 256}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        auto bytes = LPLoadPhotoViewModel::uploadBytes(leaguePhoto(c.width, c.height));
        ASSERT_TRUE(bytes);
        auto decoded = ui::ImageCodec::decode(*bytes);
        ASSERT_TRUE(decoded.isSuccess());
        EXPECT_EQ(decoded.value().width, c.sentWidth);
        EXPECT_EQ(decoded.value().height, c.sentHeight);
    }
    // Without an image there are no bytes at all, rather than an empty upload.
    EXPECT_FALSE(LPLoadPhotoViewModel::uploadBytes(nullptr));
}

// The stored league has one live competition and one eliminated, with the signed-in user Mario as
// secondary administrator and Anna as the main one. The edit button therefore shows, which the
// photo tests depend on to open the sheet.
class LeagueProfileScreenTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        storeProfile(12, 1, {{101, "Campionato"}, {102, "Vecchia", true}}, {{userId, 1, "Mario"}, {7, 0, "Anna"}});
        makeCurrent(*storeEntry(12, "101"));
        model = std::make_shared<LeagueProfileViewModel>(RLM_Lega::current());
        // Subscribed before the screen exists, so the list also holds whatever address is
        // published while the profile opens. A league without a logo address is recorded as an
        // empty string, and the last entry is what the profile shows now.
        model->leagueImageURL()
            .subscribe([this](const std::optional<fnd::URL>& url) { shownLogos.push_back(url ? url->absoluteString() : ""); })
            .disposed(bag);
        profile = std::make_shared<LeagueProfileController>(model);
        navigation->pushViewController(profile, false);
        settle();
    }
    // The subscription goes first because its closure writes into this fixture. The screen and the
    // model follow, so that neither is still held here when the base class takes down the window,
    // the navigation stack and the stored data.
    void TearDown() override {
        bag = rx::DisposeBag();
        profile.reset();
        model.reset();
        LeagueScreenTest::TearDown();
    }
    // Edit, "Galleria", a picked photo, the crop's done: the confirmation screen.
    std::shared_ptr<LPLoadPhotoController> pickAndCrop() {
        // The steps use EXPECT with an early return of nullptr because a fatal ASSERT can only be
        // used in a function returning void. The caller must therefore assert the result before it
        // uses the screen.
        EXPECT_TRUE(driver().tap("LeagueProfile.edit"));
        settle();
        auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
        EXPECT_TRUE(sheet);
        if (!sheet) return nullptr;
        EXPECT_EQ(sheet->actions().size(), 3u);
        EXPECT_TRUE(sheet->tapAction("Galleria"));
        settle();
        // Kept in the fixture, not in a local, so that a test can later check that this same
        // picker is still the one presented. The crop and the confirmation are then looked up on
        // the picker's stack, not on the application's.
        picker = std::dynamic_pointer_cast<ui::ImagePickerController>(navigation->presentedViewController());
        EXPECT_TRUE(picker);
        if (!picker) return nullptr;
        picker->pick(leaguePhoto(900, 900));
        settle();
        auto crop = std::dynamic_pointer_cast<ui::ImageCropViewController>(picker->topViewController());
        EXPECT_TRUE(crop);
        if (!crop) return nullptr;
        // Full screen, the circle over the photo; its "Scegli" finishes the crop.
        EXPECT_TRUE(picker->isNavigationBarHidden());
        EXPECT_TRUE(UIDriver(crop->view()).tap("Scegli"));
        settle();
        auto confirmation = std::dynamic_pointer_cast<LPLoadPhotoController>(picker->topViewController());
        EXPECT_TRUE(confirmation) << "the confirmation after the crop";
        EXPECT_FALSE(picker->isNavigationBarHidden()) << "the confirmation's title and back button";
        return confirmation;
    }
    // The number given is the total of requests the server has had since the test began, not how
    // many this tap adds. Both conditions are needed: before the request leaves the overlay count
    // may still be zero, and once it has arrived the reply may still be on its way. Running out of
    // time fails nothing here, so the caller checks the outcome.
    void confirm(const std::shared_ptr<LPLoadPhotoController>& screen, std::size_t uploads) {
        ASSERT_TRUE(UIDriver(screen->view()).tap("LPLoadPhoto.confirm"));
        pumpUntil([&] { return server.requestCount() >= uploads && overlayCount() == 0; });
        settle();
    }

    std::shared_ptr<LeagueProfileViewModel> model;
    std::shared_ptr<LeagueProfileController> profile;
    std::shared_ptr<ui::ImagePickerController> picker;
    std::vector<std::string> shownLogos;
    rx::DisposeBag bag;
};

TEST_F(LeagueProfileScreenTest, TheStoredLeaguesCard) {
    auto ui = driver();
    EXPECT_EQ(ui.text("LeagueProfile.name"), "Lega 12");
    EXPECT_EQ(ui.text("LeagueProfile.competitions"), "1") << "eliminated competitions do not count";
    EXPECT_EQ(ui.text("LeagueProfile.superAdmin"), "Anna");
    EXPECT_EQ(ui.text("LeagueProfile.teams"), "0");
    EXPECT_FALSE(ui.find("LeagueProfile.edit")->isHidden()) << "a secondary administrator may edit";
    // A view model without a league hides the button, so an absent record never offers editing.
    EXPECT_TRUE(LeagueProfileViewModel(nullptr).editButtonHidden());
}

// Each fact beside its caption in one card under the logo and its two
// buttons, over the blue band; on a tablet the card keeps a readable width.
TEST_F(LeagueProfileScreenTest, TheFactsReadWithTheirCaptionsAtBothSizes) {
    auto ui = driver();
    for (const auto& [fact, caption] :
         std::vector<std::pair<std::string, std::string>>{{"year", "league_profile.year_caption"},
                                                          {"teams", "league_profile.teams_caption"},
                                                          {"competitions", "league_profile.competitions_caption"},
                                                          {"superAdmin", "league_profile.admin_caption"}}) {
        EXPECT_EQ(ui.text("LeagueProfile." + fact + "Caption"), localizedString(caption)) << fact;
        // Vertical centres are compared in window coordinates, half of each label's height below
        // its top, because two labels of different heights can share a line without sharing a top
        // edge.
        const auto captionFrame = ui.find("LeagueProfile." + fact + "Caption")->convertToWindow({0, 0});
        const auto value = ui.find("LeagueProfile." + fact);
        EXPECT_NEAR(value->convertToWindow({0, value->bounds().height() / 2}).y,
                    captionFrame.y + ui.find("LeagueProfile." + fact + "Caption")->bounds().height() / 2, 1)
            << fact << " beside its caption";
    }
    const auto screenBounds = ui::Screen::main().bounds();
    // One phone size and one tablet size, laid out in turn in the same window, so the second round
    // also proves that the screen adapts when its size changes while it is open.
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        window->setFrame({0, 0, size.width, size.height});
        window->layoutIfNeeded();
        const auto root = profile->view();
        const auto facts = ui.find("LeagueProfile.facts")->frame();
        EXPECT_NEAR(facts.midX(), size.width / 2, 0.5);
        // At 390 points the side margins rule: 16 on each side leave at most 358. At 820 the cap
        // rules: a centred card of at most 520 leaves 150 or more on each side.
        EXPECT_LE(facts.width(), 520);
        EXPECT_GE(facts.minX(), 16);
        const auto logo = profile->imageContainerView.lock()->frame();
        const auto band = profile->gradientView.lock()->frame();
        EXPECT_DOUBLE_EQ(band.width(), root->bounds().width());
        EXPECT_GT(logo.maxY(), band.maxY()) << "the logo over the band's lower edge";
        const auto edit = profile->editButton.lock()->frame();
        const auto share = profile->shareButton.lock()->frame();
        EXPECT_DOUBLE_EQ(edit.minY(), share.minY()) << "the two buttons side by side";
        EXPECT_LT(profile->leagueNameLabel.lock()->frame().maxY(), ui.find("LeagueProfile.actions")->frame().minY());
        EXPECT_LT(ui.find("LeagueProfile.actions")->frame().maxY(), facts.minY());
    }
    window->setFrame(screenBounds);
}

// A composed logo of a square shape shows whole inside the round frame, at
// both sizes: each of its four corners is drawn (in the logo's colour, not
// cut away by the circle), and the frame's circle still rounds it off.
TEST_F(LeagueProfileScreenTest, ASquareLogoShowsWholeInsideItsRoundFrame) {
    // The flat colour makes a pixel's origin readable: red 0.9 passes the 0.7 limit and green 0.1
    // stays under 0.3, so a white or grey background fails on green even though its red is high.
    auto square = std::make_shared<ui::Bitmap>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) square->setPixel(x, y, ui::RGBA{0.9, 0.1, 0.1, 1});
    auto logo = profile->leagueImageView.lock();
    ASSERT_TRUE(logo);
    const auto screenBounds = ui::Screen::main().bounds();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        window->setFrame({0, 0, size.width, size.height});
        logo->image = ui::Image::withBitmap(square);
        window->layoutIfNeeded();
        const auto frame = profile->imageContainerView.lock();
        // Drawn at scale 1, so one point of the window is one pixel and converted coordinates can
        // index the picture directly.
        const auto picture = ui::renderWindow(*window, size, 1.0);
        // The rectangle the picture really fills within the image view under its content mode. The
        // corners tested are those of the drawn logo, which need not be the corners of the view.
        const auto drawn = ui::placedContent(logo->image->size(), logo->bounds(), logo->contentMode);
        const auto at = [&](double x, double y) {
            const auto p = logo->convertToWindow({x, y});
            return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // Three points inside each corner, clear of the blended pixels along the edge. The square
        // must fit within the circle: in a frame 100 across, for example, its side can be at most
        // 70.7 before the corners are cut.
        for (const auto& [x, y] :
             {std::pair{drawn.minX() + 3, drawn.minY() + 3}, std::pair{drawn.maxX() - 3, drawn.minY() + 3},
              std::pair{drawn.minX() + 3, drawn.maxY() - 3}, std::pair{drawn.maxX() - 3, drawn.maxY() - 3}}) {
            const auto p = at(x, y);
            EXPECT_GT(p.red, 0.7) << "the logo's corner at " << x << ", " << y << " is cut away";
            EXPECT_LT(p.green, 0.3);
        }
        // Outside the logo but inside the frame's box, at its corner: not drawn.
        const auto corner = frame->convertToWindow({2, 2});
        // In a frame 100 across, the point 2, 2 lies 67.9 from the centre, beyond the radius of
        // 50, so the logo's red must not appear there.
        EXPECT_LT(picture.pixel(static_cast<int>(corner.x), static_cast<int>(corner.y)).red, 0.7);
    }
    window->setFrame(screenBounds);
}

TEST_F(LeagueProfileScreenTest, ComposeOpensTheLogoEditorAndCancelLeavesTheProfile) {
    ASSERT_TRUE(driver().tap("LeagueProfile.edit"));
    settle();
    auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction("Annulla"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(top(), profile);

    // The sheet is opened a second time after the cancel, which also shows that cancelling leaves
    // the edit button working. The editor is then expected on the navigation stack with nothing
    // left presented over it.
    ASSERT_TRUE(driver().tap("LeagueProfile.edit"));
    settle();
    sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction("Componi"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(std::dynamic_pointer_cast<LogoEditorController>(top())) << (top() ? top()->className() : "none");
}

TEST_F(LeagueProfileScreenTest, AConfirmedPhotoBecomesTheLeaguesLogoAndTheProfileShowsIt) {
    auto confirmation = pickAndCrop();
    ASSERT_TRUE(confirmation);
    // The first upload is made to fail, so that the second tap has to start from a screen that has
    // already been through an error.
    server.route("/v3_lega/logo", Route(500, {}, "", "application/json"));
    confirm(confirmation, 1);
    EXPECT_NE(toastText(), "") << "a failure shows its toast";
    EXPECT_EQ(picker, navigation->presentedViewController()) << "the flow stays after a failure";

    // The successful upload goes to a server that keeps the raw form.
    const std::string reply = R"({"success":true,"update":true,"data":"new.png"})";
    // Answers every request with the same success, whose data field carries the stored file's
    // name. The length is computed from the reply, so the client knows where the body ends.
    RawHttpServer raw([reply](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                           std::to_string(reply.size()) + "\r\n\r\n" + reply);
    });
    // The host changes while the confirmation is open, so the next upload must look it up when it
    // is sent. The tap is made by hand below because the confirm helper counts the requests of the
    // first server.
    setHosts(raw.url("/"), std::nullopt);
    ASSERT_TRUE(UIDriver(confirmation->view()).tap("LPLoadPhoto.confirm"));
    pumpUntil([&] { return !raw.requests().empty() && overlayCount() == 0; });
    settle();
    // Still the one failed upload: opening the profile sent nothing to this server, and the retry
    // went to the other one.
    EXPECT_EQ(server.requestCount(), 1u);
    auto sent = raw.requests();
    ASSERT_EQ(sent.size(), 1u) << "confirm uploads again after a failure";
    EXPECT_EQ(sent[0].path, "/v3_lega/logo");
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].body.find(R"(name="Logo"; filename="Logo.png")"), std::string::npos);
    EXPECT_NE(sent[0].body.find("Content-Type: image/png"), std::string::npos);
    // The stored name is the one from the reply, not the "Logo.png" that was sent.
    EXPECT_EQ(RLM_Lega::current()->logo(), "new.png");
    EXPECT_FALSE(navigation->presentedViewController()) << "the picking flow is closed";
    ASSERT_FALSE(shownLogos.empty());
    EXPECT_NE(shownLogos.back().find("new.png"), std::string::npos) << "the open profile follows the record";
}

} // namespace
} // namespace drovo::test
