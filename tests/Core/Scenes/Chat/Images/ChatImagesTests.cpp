// The photo preview and the full-screen image as a person uses them,
// presented through the chat coordinator: the caption handed on after the
// preview is gone, the growing caption bar, cancel; the surround that
// contrasts with the picture, zooming and closing.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Images/ChatDetailImageController.hpp"
#include "Core/Scenes/Chat/Images/ChatDetailImageViewModel.hpp"
#include "Core/Scenes/Chat/Images/ChatImagePreviewController.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/TextView.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"

namespace drovo::test {
namespace {

// Builds an opaque picture of one colour, so its average colour is known in advance. The fixture's
// photo and the brightness cases both come from here.
ui::ImagePtr chatImagesSolid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto bitmap = std::make_shared<ui::Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Points at the pixel's four bytes, written as red, green, blue and alpha; 255 in the
            // last makes it opaque.
            auto* p = bitmap->at(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return ui::Image::withBitmap(bitmap);
}

// Opens the preview through the coordinator, as the app does, and records each confirmation along
// with what was on screen at that moment.
class ChatImagesTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        // The coordinator is made on the base fixture's navigation, so the base has to be set up
        // first.
        coordinator = ChatCoordinator::make(navigation);
    }
    void TearDown() override {
        coordinator.reset();
        ChatScreenTest::TearDown();
    }
    // Returns the preview once it is presented, or null if something else is. The callback stores
    // into this fixture, so the results of a tap appear in `confirmations` after the next settle.
    std::shared_ptr<ChatImagePreviewController> openPreview() {
        coordinator->trigger(
            ChatRoute::preview(photo, [this](const ui::ImagePtr& image, const std::optional<std::string>& caption) {
                confirmations.push_back({image, caption});
                // Taken inside the callback because the order is what matters: read after
                // settling, it would be null even if the caption had been handed on too early.
                presentedAtConfirmation = navigation->presentedViewController();
            }));
        settle();
        return std::dynamic_pointer_cast<ChatImagePreviewController>(navigation->presentedViewController());
    }

    struct Confirmation {
        ui::ImagePtr image;
        std::optional<std::string> caption;
    };
    std::shared_ptr<ChatCoordinator> coordinator;
    // Kept so that a test can compare the image handed on with the one given to the preview.
    ui::ImagePtr photo = chatImagesSolid(4, 3, 10, 20, 30);
    std::vector<Confirmation> confirmations;
    // Null before a confirmation as well as when nothing was presented, so it only means something
    // once `confirmations` has an entry.
    std::shared_ptr<ui::ViewController> presentedAtConfirmation;
};

TEST_F(ChatImagesTest, SendingWithoutTypingHandsAnEmptyCaptionAfterThePreviewIsGone) {
    auto preview = openPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    // Laid out on the screen it is shown on: the picture fills it, the caption
    // bar spans it at the foot of the safe area with the send button inside.
    const auto bounds = preview->view()->bounds();
    // Without a real width, the equalities below could hold between empty frames and prove
    // nothing.
    ASSERT_GT(bounds.width(), 0);
    EXPECT_EQ(preview->imageView->frame(), bounds);
    const auto bar = preview->messageInputContainerView->frame();
    EXPECT_EQ(bar.width(), bounds.width());
    EXPECT_EQ(bar.maxY(), bounds.height() - preview->view()->safeAreaInsets().bottom);
    EXPECT_GT(preview->messageTextView->frame().width(), 0);
    EXPECT_LE(preview->sendButton->frame().maxX(), bar.width());
    ASSERT_TRUE(preview->sendButton->tap());
    settle();
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(confirmations[0].image, photo) << "the image unchanged";
    ASSERT_TRUE(confirmations[0].caption.has_value()) << "an empty text, not an absent one";
    EXPECT_EQ(*confirmations[0].caption, "");
    EXPECT_FALSE(presentedAtConfirmation) << "handed on once the preview is gone";
}

// Follows the bar through one line, two lines, the cap and back to one line, then moves the
// keyboard in and out under it.
TEST_F(ChatImagesTest, TheCaptionBarGrowsWithTheTextAndTheKeyboardLiftsIt) {
    auto preview = openPreview();
    ASSERT_TRUE(preview);
    auto text = preview->messageTextView;
    // 40 is the height of a single line and the value the bar must return to at the end.
    EXPECT_EQ(preview->messageInputContainerView->frame().size.height, 40);
    ASSERT_TRUE(text->becomeFirstResponder());
    ASSERT_TRUE(text->type("una\ndue"));
    settle(0.1);
    const double two = preview->messageInputContainerView->frame().size.height;
    EXPECT_GT(two, 40);
    EXPECT_LT(two, 90);
    // Five lines in all would need more than the cap, so the height stops at exactly 90.
    ASSERT_TRUE(text->type("\ntre\nquattro\ncinque"));
    settle(0.1);
    EXPECT_EQ(preview->messageInputContainerView->frame().size.height, 90) << "at most 90; the text scrolls inside";
    // Replaces the whole text, from 0 to its full length, so only one line is left.
    ASSERT_TRUE(text->replace({0, text->text().size()}, "una"));
    settle(0.1);
    EXPECT_EQ(preview->messageInputContainerView->frame().size.height, 40) << "and shrinks back";

    // Measured after the bar has shrunk back, so the positions below differ through the keyboard
    // alone and not through the bar's height.
    const auto restingBottom = preview->messageInputContainerView->frame().maxY();
    // The keyboard is played by posting its notification: a frame from 512 down, 300 high, with an
    // animation of 0.25 seconds. The settle of 0.5 seconds outlasts the animation.
    fnd::NotificationCenter::defaultCenter().post(ui::Notifications::keyboardWillShow,
                                                  {{ui::Notifications::keyboardFrameEndX, 0.0},
                                                   {ui::Notifications::keyboardFrameEndY, 512.0},
                                                   {ui::Notifications::keyboardFrameEndWidth, 375.0},
                                                   {ui::Notifications::keyboardFrameEndHeight, 300.0},
                                                   {ui::Notifications::keyboardAnimationDuration, 0.25}});
    settle(0.5);
    // The bar rises by 270, which is 30 less than the keyboard's height.
    EXPECT_EQ(preview->messageInputContainerViewBottomConstant, -270);
    EXPECT_EQ(preview->messageInputContainerView->frame().maxY(), restingBottom - 270);
    fnd::NotificationCenter::defaultCenter().post(ui::Notifications::keyboardWillHide,
                                                  {{ui::Notifications::keyboardAnimationDuration, 0.25}});
    settle(0.5);
    EXPECT_EQ(preview->messageInputContainerView->frame().maxY(), restingBottom);

    ASSERT_TRUE(preview->sendButton->tap());
    settle();
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(confirmations[0].caption, "una") << "the caption as typed";
}

TEST_F(ChatImagesTest, CancelClosesThePreviewAndSendsNothing) {
    auto preview = openPreview();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->messageTextView->becomeFirstResponder());
    // Text is typed first so that cancelling has something to discard.
    ASSERT_TRUE(preview->messageTextView->type("no"));
    ASSERT_TRUE(preview->cancelButton->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(confirmations.empty());
}

TEST(ChatImageSurround, DarkAndLightByWeightedBrightness) {
    struct Case {
        std::uint8_t r, g, b;
        bool dark;
        const char* what;
    } cases[] = {{0, 0, 0, true, "black"},
                 {255, 255, 255, false, "white"},
                 {0, 204, 68, false, "brightness exactly one half counts as light"},
                 {0, 204, 67, true, "just below one half"},
                 {255, 0, 0, true, "red weighs 0.299"}};
    // Each case passes through the averaging too; on a single-colour picture the average is that
    // colour.
    for (const auto& c : cases) EXPECT_EQ(chatIsDark(chatAverageColor(chatImagesSolid(3, 2, c.r, c.g, c.b))), c.dark) << c.what;

    // Half black, half white: the box average is mid grey (128), light.
    auto bitmap = std::make_shared<ui::Bitmap>(2, 1);
    bitmap->setPixel(0, 0, ui::RGBA{0, 0, 0, 1});
    bitmap->setPixel(1, 0, ui::RGBA{1, 1, 1, 1});
    // Each channel averages 0 and 255 to 127.5, which becomes 128, and 128 / 255 is about 0.502,
    // just on the light side.
    const auto average = chatAverageColor(ui::Image::withBitmap(bitmap));
    EXPECT_NEAR(average.red, 128 / 255.0, 1e-9);
    EXPECT_FALSE(chatIsDark(average));
    EXPECT_TRUE(chatIsDark(chatAverageColor(nullptr))) << "no bitmap counts as black";
}

// Loads two pictures over HTTP from a local server and checks surround, button tint, zoom and
// closing. The pictures are fully black and fully white, so the choice of surround is never close.
TEST_F(ChatImagesTest, TheDetailLoadsTheImageAndContrastsWithIt) {
    LoopbackServer server;
    // Encodes a grey picture as the body of a route. The level runs from 0 to 255 and is divided
    // by 255 because the pixel's components run from 0 to 1.
    auto png = [](std::uint8_t level) {
        ui::Bitmap bitmap(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) bitmap.setPixel(x, y, ui::RGBA{level / 255.0, level / 255.0, level / 255.0, 1});
        auto data = ui::ImageCodec::encodePNG(bitmap).value();
        return fnd::stringFromData(data);
    };
    server.route("/dark.png", Route(200, {}, png(0), "image/png"));
    server.route("/light.png", Route(200, {}, png(255), "image/png"));
    // Presents the detail for a path and returns it once its spinner has stopped, or null if
    // another controller is shown.
    auto open = [&](const std::string& path) {
        coordinator->trigger(ChatRoute::imageDetail(*fnd::URL::fromString(server.url(path))));
        settle();
        auto detail = std::dynamic_pointer_cast<ChatDetailImageController>(navigation->presentedViewController());
        EXPECT_TRUE(detail);
        // The fatal checks can't be used in a lambda that returns a value, so null is returned by
        // hand and the callers assert on it.
        if (!detail) return detail;
        // The request goes through a real server, so moving the virtual clock isn't enough: the
        // loop waits for the answer and runs the queued work until loading has ended.
        EXPECT_TRUE(pumpUntil([&] {
            dispatch::TestMode::runUntilIdle();
            return !detail->activityIndicator->isAnimating();
        }));
        settle();
        return detail;
    };
    auto dark = open("/dark.png");
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    ASSERT_TRUE(dark->imageView->image);
    EXPECT_EQ(dark->view()->backgroundColor(), ui::Color::white()) << "a dark picture gets the white surround";
    EXPECT_EQ(dark->dismissButton->tintColor(), ui::Color::black());

    ASSERT_EQ(dark->scrollView->zoomScale(), 1);
    // The double tap is expected to be the scroll view's first recognizer; one added ahead of it
    // would be picked up here instead.
    auto doubleTap = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(dark->scrollView->gestureRecognizers().front());
    ASSERT_TRUE(doubleTap);
    ASSERT_TRUE(doubleTap->tap({100, 100}));
    // The double tap toggles: from 1 to 6, then back to 1.
    EXPECT_EQ(dark->scrollView->zoomScale(), 6);
    ASSERT_TRUE(doubleTap->tap({100, 100}));
    EXPECT_EQ(dark->scrollView->zoomScale(), 1);

    // Closed before the light picture is opened, because `open` takes whatever the navigation
    // presents at the time.
    ASSERT_TRUE(dark->dismissButton->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "the close button dismisses";

    auto light = open("/light.png");
    ASSERT_TRUE(light);
    EXPECT_EQ(light->view()->backgroundColor(), ui::Color::black()) << "a light picture keeps the black surround";
    EXPECT_EQ(light->dismissButton->tintColor(), ui::Color::white());
    // Leaves nothing presented when the fixture tears down.
    navigation->dismiss(false);
    settle();
}

} // namespace
} // namespace drovo::test
