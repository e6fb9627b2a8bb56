#pragma once
// The base of screens whose layout is the layout file named after their class
// (the name the class states, else its dynamic type's read when the view
// loads), with the target actions layouts connect to buttons.
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT BaseXIBController : public BaseViewController {
public:
    BaseXIBController();
    explicit BaseXIBController(ClassName name);

    // The layout registered under the class name (or the one given at
    // construction), its outlets connected to this screen; a plain view when
    // none is registered.
    void loadView() override;

    // Dismisses the screen, animated.
    void dismissController();
    // Pops the top screen of the owning stack, animated; nothing without one.
    void popController();
    // Ends editing in the screen's view, the first responder resigning.
    void endEditing();

protected:
    // A layout file of another name (a base class's layout shared by its subclasses).
    explicit BaseXIBController(std::string nibName);
    BaseXIBController(ClassName name, std::string nibName);
};

} // namespace drovo
