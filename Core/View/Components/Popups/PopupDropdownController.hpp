#pragma once
// A small list that drops down under the point a person tapped, with a
// white caret at the tapped x, for one choice; optionally a reorder mode
// whose saved order goes to the delegate. The scene "PopupDropdown" of the
// layout file "General", presented over the full screen with a
// cross-dissolve. With a completion a choice runs it and closes the popup;
// with only a delegate the delegate hears it and closes the popup itself; a
// tap beside the card closes it and tells no one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/Forms/DropdownItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {
class Button;
class GestureRecognizer;
class Label;
class LayoutConstraint;
class ShapeLayer;
} // namespace ui

namespace drovo {

class PopupDropdownDelegate;

class CORE_EXPORT PopupDropdownController : public ui::ViewController, public ui::TableViewDelegate {
public:
    static constexpr const char* storyboard = "General";
    static constexpr const char* sceneIdentifier = "PopupDropdown";
    static constexpr const char* defaultHeaderTitle = "SELEZIONA UNA COMPETIZIONE";
    using Completion = std::function<void(const DropdownItemPtr&)>;

    PopupDropdownController();
    ~PopupDropdownController() override;

    // Loads the scene and presents it, animated, from `presenter`, anchored at
    // `point` of the presenter's view (converted into the key window's root
    // view; the presenter's own view when there is none). An empty title
    // keeps the default. Nothing happens when the scene is missing.
    static void present(const std::shared_ptr<ui::ViewController>& presenter, ui::Point point, std::vector<DropdownItemPtr> items,
                        std::optional<std::string> selected, bool editable, const std::string& title, Completion completion);

    std::string headerTitle = defaultHeaderTitle;
    bool isEditable = false;
    Completion completion;

    // Outlets of the scene.
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> triangleContainerView;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::LayoutConstraint> topAnchorConstraint;
    std::weak_ptr<ui::LayoutConstraint> tableHeight;
    std::weak_ptr<ui::Button> reorderButton;
    std::weak_ptr<ui::View> bottomView;

    std::weak_ptr<PopupDropdownDelegate> delegate;
    ui::Point currentOffsetPoint;
    std::vector<DropdownItemPtr> dataModel;
    // The working order while reordering; empty until the first move.
    std::vector<DropdownItemPtr> reorderDataModel;
    std::optional<std::string> selectedItemIdentifier;
    const std::shared_ptr<ui::ShapeLayer>& triangleLayer() const { return triangleLayer_; }
    bool isEditing() const { return editing_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Actions of the scene.
    void reorderButtonPressed();
    void resetButtonPressed();
    void saveButtonPessed();
    void handleTapGesture(ui::GestureRecognizer& recognizer);

    // The list (its rows are the shown entries).
    void didSelectRow(ui::TableView&, ui::IndexPath indexPath) override;
    ui::TableViewCellEditingStyle editingStyleForRow(ui::TableView&, ui::IndexPath) override {
        return ui::TableViewCellEditingStyle::none;
    }
    bool shouldIndentWhileEditingRow(ui::TableView&, ui::IndexPath) override { return false; }

    // The scene and its layout.
    static void registerLayout();

private:
    struct Rows;
    // The shown entries into the table's rows.
    void showRows();
    // A row the person dragged in the reorder mode.
    void rowMoved(ui::IndexPath from, ui::IndexPath to);
    void setEditingState(bool editing);
    void placeCard();
    const std::vector<DropdownItemPtr>& shownItems() const { return reorderDataModel.empty() ? dataModel : reorderDataModel; }
    std::shared_ptr<ui::ShapeLayer> triangleLayer_;
    std::shared_ptr<Rows> rows_;
    bool editing_ = false;
};

} // namespace drovo
