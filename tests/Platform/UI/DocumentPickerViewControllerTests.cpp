// The document picker stand-in as the screens use it: presented, a file picked
// (in import mode a copy in the program's temporary folder is handed over,
// never the original), or cancelled; it goes away after either.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPickerViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/TempDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace {

class DocumentPickerListener : public ui::DocumentPickerDelegate {
public:
    void documentPickerDidPickDocument(ui::DocumentPickerViewController&, const std::filesystem::path& url) override {
        picked.push_back(url);
    }
    void documentPickerWasCancelled(ui::DocumentPickerViewController&) override { ++cancelled; }
    std::vector<std::filesystem::path> picked;
    int cancelled = 0;
};

class DocumentPickerTest : public drovo::test::DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        previous = fnd::FileManager::defaultManager().dataFolder();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(data.path()).isSuccess());
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        if (!previous.empty()) (void)fnd::FileManager::defaultManager().setDataFolder(previous);
        DispatchTestMode::TearDown();
    }
    std::shared_ptr<ui::DocumentPickerViewController> present(ui::DocumentPickerViewController::Mode mode) {
        auto picker = std::make_shared<ui::DocumentPickerViewController>(std::vector<std::string>{"com.adobe.pdf"}, mode);
        picker->delegate = listener;
        root->present(picker, false);
        return picker;
    }
    std::filesystem::path file(const std::string& name, const std::string& bytes) {
        auto path = files.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path previous;
    drovo::test::TempDir data;
    drovo::test::TempDir files;
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    std::shared_ptr<DocumentPickerListener> listener = std::make_shared<DocumentPickerListener>();
};

TEST_F(DocumentPickerTest, ImportHandsOverACopyInTheTemporaryFolderAndGoesAway) {
    auto picker = present(ui::DocumentPickerViewController::Mode::import);
    EXPECT_EQ(picker->documentTypes(), std::vector<std::string>{"com.adobe.pdf"});
    const auto original = file("Regole.pdf", "%PDF-1");
    ASSERT_TRUE(picker->pick(original));
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(1);
    ASSERT_EQ(listener->picked.size(), 1u);
    const auto copy = listener->picked[0];
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy.filename(), "Regole.pdf");
    const auto temporary = fnd::FileManager::defaultManager().temporaryDirectory();
    EXPECT_EQ(std::mismatch(temporary.begin(), temporary.end(), copy.begin()).first, temporary.end()) << copy;
    EXPECT_EQ(read(copy), "%PDF-1");
    EXPECT_FALSE(root->presentedViewController());

    // A second file of the same name never overwrites the first copy.
    auto again = present(ui::DocumentPickerViewController::Mode::import);
    ASSERT_TRUE(again->pick(file("Regole.pdf", "%PDF-2")));
    ASSERT_EQ(listener->picked.size(), 2u);
    EXPECT_NE(listener->picked[1], copy);
    EXPECT_EQ(read(copy), "%PDF-1");
    EXPECT_EQ(read(listener->picked[1]), "%PDF-2");
}

TEST_F(DocumentPickerTest, OpenModeHandsOverTheFileItselfAndAFolderIsNoPick) {
    auto picker = present(ui::DocumentPickerViewController::Mode::open);
    EXPECT_FALSE(picker->pick(files.path())) << "a folder";
    EXPECT_FALSE(picker->pick(files.path() / "missing.pdf"));
    EXPECT_TRUE(listener->picked.empty());
    EXPECT_TRUE(root->presentedViewController()) << "still up after a refused pick";
    const auto original = file("a.pdf", "x");
    ASSERT_TRUE(picker->pick(original));
    ASSERT_EQ(listener->picked.size(), 1u);
    EXPECT_EQ(listener->picked[0], original);
}

TEST_F(DocumentPickerTest, CancellingIsHeardAndThePickerGoesAway) {
    auto picker = present(ui::DocumentPickerViewController::Mode::import);
    picker->cancel();
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(1);
    EXPECT_EQ(listener->cancelled, 1);
    EXPECT_TRUE(listener->picked.empty());
    EXPECT_FALSE(root->presentedViewController());
}

// The device's files of the asked types stand as buttons: tapping one picks
// it, a file of another type is not offered, "Annulla" cancels.
TEST_F(DocumentPickerTest, ItOffersTheDevicesFilesOfTheAskedTypesToTap) {
    const auto folder = ui::DocumentPickerViewController::filesFolder();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Regole.pdf", std::ios::binary) << "%PDF-R";
    std::ofstream(folder / "foto.png", std::ios::binary) << "png";
    auto picker = present(ui::DocumentPickerViewController::Mode::import);
    picker->loadViewIfNeeded();
    std::vector<std::string> offered;
    for (const auto& sub : picker->view()->subviews())
        if (auto button = std::dynamic_pointer_cast<ui::Button>(sub);
            button && button->accessibilityIdentifier == "DocumentPicker.file")
            offered.push_back(button->title(ui::controlStateNormal).value_or(""));
    EXPECT_EQ(offered, std::vector<std::string>{"Regole.pdf"});
    ASSERT_TRUE(drovo::test::UIDriver(picker->view()).tap("DocumentPicker.file"));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(listener->picked.size(), 1u);
    EXPECT_EQ(read(listener->picked[0]), "%PDF-R");

    auto again = present(ui::DocumentPickerViewController::Mode::import);
    again->loadViewIfNeeded();
    ASSERT_TRUE(drovo::test::UIDriver(again->view()).tap("DocumentPicker.cancel"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(listener->cancelled, 1);
}

} // namespace
