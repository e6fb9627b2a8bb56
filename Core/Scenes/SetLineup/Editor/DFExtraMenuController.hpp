#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class SetLineupViewModel;

// The host of the extra menu: the menu signals its entries on the host's model.
class DFExtraMenuDelegate {
public:
    virtual ~DFExtraMenuDelegate() = default;
    virtual const std::shared_ptr<SetLineupViewModel>& viewModel() const = 0;
};

// The editor's "more" menu in a bottom sheet: probable line-ups, suggested
// formation, comparator. A tap closes the sheet and tells the host's model;
// with the host gone it does nothing. Identifiers "DFExtraMenuController.<outlet>".
class CORE_EXPORT DFExtraMenuController : public BaseViewController {
public:
    static constexpr const char* typeName = "DFExtraMenuController";
    explicit DFExtraMenuController(std::weak_ptr<DFExtraMenuDelegate> delegate);
    ~DFExtraMenuController() override;
    std::optional<std::string> screenName() const override { return "lineup_creation_menu"; }
    void loadView() override;

    std::weak_ptr<ui::View> probableFormationsView, suggestedFormationView, comparatorView;
    std::weak_ptr<DFExtraMenuDelegate> delegate;

    void probableFormationsViewTapped();
    void suggestedFormationViewTapped();
    void comparatorViewTapped();

private:
    void choose(rx::PublishRelay<rx::Void> (SetLineupViewModel::*input)() const);
};

} // namespace drovo
