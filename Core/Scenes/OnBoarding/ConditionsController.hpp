#pragma once
// The terms-of-use page: the configured "termini" address in a web view
// (blank when it is missing or no address), pushed from the settings or
// presented in its own navigation stack with a close button.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class WebView;
}

namespace drovo {

class CORE_EXPORT ConditionsController : public BaseXIBController {
public:
    explicit ConditionsController(bool isPresented);
    ~ConditionsController() override;

    std::optional<std::string> screenName() const override { return "condizioni_di_utilizzo"; }
    void loadView() override;
    void viewDidLoad() override;

    std::weak_ptr<ui::WebView> webView;
    bool isPresented = false;
};

} // namespace drovo
