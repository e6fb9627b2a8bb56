// The pasteboard, the mail composer and the share sheet's offered activities.
#include <gtest/gtest.h>

#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/MailComposeViewController.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

class Sharing : public drovo::test::DispatchTestMode {
protected:
    void TearDown() override {
        ui::Pasteboard::general().reset();
        ui::Application::shared().reset();
        ui::MailComposeViewController::setCanSendMail(false);
        DispatchTestMode::TearDown();
    }
};

TEST_F(Sharing, APasteboardItemExpiringIn300SecondsReadsAt299NotAt300) {
    auto& board = ui::Pasteboard::general();
    ui::PasteboardItem sticker{{"com.example.sticker.image", fnd::Data{0x89, 0x50, 0x4e, 0x47}},
                               {"com.example.sticker.topColor", std::string("#3e72cc")}};
    const auto changes = board.changeCount(); // the board is the process's: earlier tests may have used it
    board.setItems({sticker}, {fnd::Date::now().addingTimeInterval(300)});
    EXPECT_EQ(board.changeCount(), changes + 1);
    dispatch::TestMode::advance(299);
    ASSERT_EQ(board.numberOfItems(), 1u);
    EXPECT_EQ(std::get<fnd::Data>(board.items()[0].at("com.example.sticker.image")), (fnd::Data{0x89, 0x50, 0x4e, 0x47}));
    dispatch::TestMode::advance(1);
    EXPECT_EQ(board.numberOfItems(), 0u) << "expired exactly at its expiry date";
}

TEST_F(Sharing, ThePasteboardStringIsTheFirstItemsText) {
    auto& board = ui::Pasteboard::general();
    EXPECT_FALSE(board.hasStrings());
    board.setString(std::string("Lega Amici 2024: codice ABC123"));
    EXPECT_EQ(board.string(), std::optional<std::string>("Lega Amici 2024: codice ABC123"));
    board.setItems({{{"public.png", fnd::Data{1}}}});
    EXPECT_EQ(board.string(), std::nullopt) << "an item without text";
    board.setString(std::nullopt);
    EXPECT_EQ(board.numberOfItems(), 0u);
    EXPECT_EQ(board.changeCount(), 3);
}

struct MailProbe : ui::MailComposeViewControllerDelegate {
    std::vector<std::string> heard;
    void mailComposeControllerDidFinish(ui::MailComposeViewController&, ui::MailComposeResult result,
                                        const std::optional<fnd::Error>& error) override {
        heard.push_back(std::to_string(static_cast<int>(result)) + (error ? " error " + std::to_string(error->code()) : ""));
    }
};

TEST_F(Sharing, TheMailComposerTellsItsDelegateTheResultOnce) {
    EXPECT_FALSE(ui::MailComposeViewController::canSendMail()) << "no mail account unless a test sets one";
    ui::MailComposeViewController::setCanSendMail(true);
    EXPECT_TRUE(ui::MailComposeViewController::canSendMail());

    auto mail = std::make_shared<ui::MailComposeViewController>();
    auto delegate = std::make_shared<MailProbe>();
    mail->mailComposeDelegate = delegate;
    mail->setToRecipients({"supporto@drovo.example"});
    mail->setSubject("Feedback Drovo");
    mail->setMessageBody("Versione 2.4", false);
    EXPECT_EQ(mail->toRecipients(), std::vector<std::string>{"supporto@drovo.example"});
    EXPECT_FALSE(mail->isBodyHTML());

    EXPECT_TRUE(mail->finish(ui::MailComposeResult::failed, fnd::Error("mail", 1)));
    EXPECT_FALSE(mail->finish(ui::MailComposeResult::sent));
    EXPECT_EQ(delegate->heard, std::vector<std::string>{"3 error 1"});
    EXPECT_TRUE(mail->isFinished());
}

// An application activity that hands an image to another application: it can
// perform only when that application is installed and an item is an image.
class ImageToAppActivity : public ui::Activity {
public:
    std::string activityType() const override { return "com.drovo.imageToApp"; }
    ui::ActivityCategory activityCategory() const override { return ui::ActivityCategory::share; }
    bool canPerform(const std::vector<ui::ActivityItem>& items) const override {
        auto app = fnd::URL::fromString("imageapp://share");
        if (!app || !ui::Application::shared().canOpenURL(*app)) return false;
        for (const auto& item : items)
            if (std::holds_alternative<ui::ImagePtr>(item)) return true;
        return false;
    }
};

TEST_F(Sharing, OfferedActivities) {
    auto image = std::make_shared<ui::Image>("share", ui::Size{100, 100});
    struct Case {
        const char* name;
        std::vector<ui::ActivityItem> items;
        bool installed;
        std::vector<std::string> excluded;
        bool offered;
    };
    const std::vector<Case> cases{
        {"no items", {}, true, {}, false},
        {"text", {std::string("Unisciti alla lega")}, true, {}, false},
        {"text and image", {std::string("Risultato"), image}, true, {}, true},
        {"excluded type", {image}, true, {"com.drovo.imageToApp"}, false},
        {"cannot perform", {image}, false, {}, false},
    };
    for (const auto& c : cases) {
        ui::Application::shared().setOpenableSchemes(c.installed ? std::set<std::string>{"imageapp"} : std::set<std::string>{});
        auto activity = std::make_shared<ImageToAppActivity>();
        auto sheet = std::make_shared<ui::ActivityViewController>(c.items, std::vector<std::shared_ptr<ui::Activity>>{activity});
        sheet->excludedActivityTypes = c.excluded;
        EXPECT_EQ(sheet->offeredActivities().size(), c.offered ? 1u : 0u) << c.name;
        EXPECT_EQ(sheet->performActivity(activity->activityType()), c.offered) << c.name;
    }
    EXPECT_EQ(ImageToAppActivity().activityCategory(), ui::ActivityCategory::share);
}

} // namespace
