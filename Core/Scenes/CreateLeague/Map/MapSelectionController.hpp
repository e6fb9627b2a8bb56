#pragma once
// The map picker screen, over the whole form: the map, a search field with
// the list of places it found, the location, close and confirm buttons, and
// the settings alert when location access was refused. The list's bottom
// inset follows the keyboard.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class MapView;
class TableView;
class TextField;
} // namespace ui

namespace drovo {

class MapSelectionViewModel;

class CORE_EXPORT MapSelectionController : public BaseViewController {
public:
    explicit MapSelectionController(std::shared_ptr<MapSelectionViewModel> viewModel);
    ~MapSelectionController() override;

    std::optional<std::string> screenName() const override { return "maps"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::defaultStyle; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    void setupViews();
    void setPlacesHidden(bool hidden, bool animated);
    void showLocationDisabledAlert();

    std::weak_ptr<ui::MapView> mapView;
    std::weak_ptr<ui::View> bottomContainerView;
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<ui::Button> closeSearchButton;
    std::weak_ptr<ui::Button> confirmButton;
    std::weak_ptr<ui::Button> locationButton;
    std::weak_ptr<ui::View> placesContainer;
    std::weak_ptr<ui::TableView> placesTableView;
    std::weak_ptr<ui::View> searchContainerView;
    std::weak_ptr<ui::TextField> searchTextField;
    std::weak_ptr<ui::Button> selectPositionButton;
    std::shared_ptr<MapSelectionViewModel> viewModel;

private:
    struct Delegates;
    std::shared_ptr<Delegates> delegates_;
};

} // namespace drovo
