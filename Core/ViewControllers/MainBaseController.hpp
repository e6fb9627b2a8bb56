#pragma once
// The base of the main tab bar's five tab roots: the header with the current
// competition's name and a chevron (shown only when the league has more than
// one competition), refreshed whenever the tab shows and whenever the current
// competition changes; interstitials allowed over the tabs; and, on a memory
// warning, the views of the hidden tabs released.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class RLM_Calendario;
class RLM_CompetizioniDettaglio;

class CORE_EXPORT MainBaseController : public BaseViewController {
public:
    explicit MainBaseController(ClassName name);
    ~MainBaseController() override;

    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::ImageView> competitionChevronImageView;
    // An unmanaged copy of the current competition's stored detail, made when
    // the competition is read while the tab is on screen or appearing (a
    // hidden tab holds none until it is shown).
    std::shared_ptr<RLM_CompetizioniDettaglio> currentCompetitionDetail;
    // The current competition's calendar, kept by the subclasses.
    std::shared_ptr<RLM_Calendario> currentCalendar;

    bool canPresentInterstitial() const override { return true; }

    // Forgets the competition; the selected tab reloads at once, a hidden one when shown.
    virtual void invalidateData();
    // Fills the header from storage.
    virtual void reloadCompetition();
    // The competition switch, when the league has more than one competition.
    virtual void showCompetitionSwitch();
    void competitionButtonPressed();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Closes the competition switch it opened.
    void viewWillDisappear(bool animated) override;
    void didReceiveMemoryWarning() override;

    // The screen that opens the competition switch (the competitions feature
    // sets it; none: the switch is not in the build yet).
    using CompetitionSwitchFactory = std::shared_ptr<ui::ViewController> (*)();
    static void setCompetitionSwitchFactory(CompetitionSwitchFactory factory);

private:
    static std::size_t competitionCount();
    std::weak_ptr<ui::ViewController> competitionSwitch_;
};

} // namespace drovo
