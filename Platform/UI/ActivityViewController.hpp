#pragma once
// The share sheet: the items and the application's own activities are kept;
// it offers those of the application's activities that can perform the items
// and are not excluded. Its view shows the first item and one row an
// activity: the system's copy (text, links or an image onto the program's
// pasteboard) and save to the data folder's "Files" folder, then the offered
// application activities, then cancel. It is presented as a popover: on a
// tablet it stands beside what its popover points at (a caller sets the
// source view, rectangle or bar button item), without a cancel row; on a
// phone it is a card at the bottom of the screen, which stays in view above
// it, dimmed. A row, or a test, completes it (a system activity or cancel)
// or performs one of the offered activities, and the completion handler runs
// as on the platform; so does a tap beside it (cancel).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

using ActivityItem = std::variant<std::string, fnd::URL, ImagePtr>;

// Where the sheet shows an activity: among the actions, or among the
// applications it shares to.
enum class ActivityCategory { action, share };

class UI_EXPORT Activity {
public:
    virtual ~Activity() = default;
    virtual std::string activityType() const = 0;
    virtual std::optional<std::string> activityTitle() const { return std::nullopt; }
    virtual ImagePtr activityImage() const { return nullptr; }
    virtual ActivityCategory activityCategory() const { return ActivityCategory::action; }
    virtual bool canPerform(const std::vector<ActivityItem>& items) const {
        (void)items;
        return true;
    }
    virtual void prepare(const std::vector<ActivityItem>& items) { (void)items; }
    // Call activityDidFinish when done.
    virtual void perform() { activityDidFinish(true); }
    void activityDidFinish(bool completed);

private:
    friend class ActivityViewController;
    std::function<void(bool)> finished_;
};

class UI_EXPORT ActivityViewController : public ViewController {
public:
    using CompletionHandler =
        std::function<void(std::optional<std::string> activityType, bool completed,
                           const std::vector<ActivityItem>& returnedItems, const std::optional<fnd::Error>& error)>;

    ActivityViewController(std::vector<ActivityItem> items, std::vector<std::shared_ptr<Activity>> applicationActivities = {});

    const std::vector<ActivityItem>& activityItems() const { return items_; }
    const std::vector<std::shared_ptr<Activity>>& applicationActivities() const { return activities_; }
    std::vector<std::string> excludedActivityTypes;
    CompletionHandler completionWithItemsHandler;

    // The system's own activities.
    static constexpr const char* copyToPasteboard = "com.apple.UIKit.activity.CopyToPasteboard";
    static constexpr const char* saveToFiles = "com.apple.DocumentManagerUICore.SaveToFiles";

    // The sheet closes after a system activity (or cancel, with none and false).
    void complete(std::optional<std::string> activityType, bool completed);
    // The system activities the sheet shows (those not excluded), in order.
    std::vector<std::string> offeredSystemActivities() const;
    // Runs a system activity as its row does: copy, or save (the file's
    // folder is the data folder's "Files"); the sheet closes, the handler
    // hears it (a failed save with its error). False when it is not offered.
    bool performSystemActivity(const std::string& activityType);
    // Where saved items go.
    static std::filesystem::path filesFolder();

    void loadView() override;
    // The application's activities the sheet shows, in their order.
    std::vector<std::shared_ptr<Activity>> offeredActivities() const;
    // Runs one of the offered activities (prepare, perform); the sheet closes
    // when it finishes. False when none of that type is offered.
    bool performActivity(const std::string& activityType);

    // Closed by anything but its rows (a tap beside the popover, the window's
    // back): the handler hears a cancel, as for the cancel row.
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void finish(std::optional<std::string> activityType, bool completed, const std::optional<fnd::Error>& error);
    std::vector<ActivityItem> items_;
    std::vector<std::shared_ptr<Activity>> activities_;
    bool finished_ = false;
    bool closedBeside_ = false;
};

} // namespace ui
