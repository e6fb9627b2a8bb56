#pragma once
// The search controller of the screens on the brand-coloured bar: an opaque
// white-tinted bar, a blue field with white "Lato-Medium" 17 text, the
// application's magnifier and a placeholder in white at 70 %, kept so when the
// platform greys it again. Made with make(); the plain form has the platform's
// look.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/SearchController.hpp"

namespace ui {
class Label;
class TextField;
} // namespace ui

namespace drovo {

class CORE_EXPORT MainSearchController : public ui::SearchController {
public:
    static constexpr const char* logFile = "Core/Components/MainSearchController";
    static constexpr const char* typeName = "MainSearchController";

    // Styled, with the results controller.
    static std::shared_ptr<MainSearchController> make(std::shared_ptr<ui::ViewController> searchResultsController);
    // The platform's default look.
    static std::shared_ptr<MainSearchController> makePlain();
    ~MainSearchController() override;

    std::string className() const override { return typeName; }

    std::weak_ptr<ui::TextField> searchBarTextField;
    std::weak_ptr<ui::Label> searchBarPlaceholderLabel;
    rx::DisposeBag disposeBag;

    virtual void applySearchBarStyle();
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    explicit MainSearchController(std::shared_ptr<ui::ViewController> searchResultsController);
    void setUpStyle();
    std::shared_ptr<void> placeholderObservation_;
};

} // namespace drovo
