#pragma once
// A titled page listing a few facts, standing for the markets screens whose
// modules are not built yet (the play hub, the creation wizard). Its labels
// are "<identifier>.title" and "<identifier>.line<N>".
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaceholderController : public BaseViewController {
public:
    MarketsPlaceholderController(std::string identifier, std::string title, std::vector<std::string> lines);
    void loadView() override;

    const std::string identifier;
    const std::vector<std::string> lines;
    // Whatever the page stands in for keeps (a container, an item).
    std::shared_ptr<void> holds;
};

} // namespace drovo
