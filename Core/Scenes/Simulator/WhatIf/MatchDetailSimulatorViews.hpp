#pragma once
// The views of the what-if lists, made in code: the header of both screens,
// the bench header, the results row and the edit row. Registered and
// dequeued under their class names (supplementary views: kind = class name).
// Outlets carry the identifiers "<class>.<outlet>".
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace ui {
class Button;
class Label;
class ImageView;
class TapGestureRecognizer;
class View;
} // namespace ui

namespace drovo {

class MatchDetailRolesCompactView;
class MatchDetailRolesView;
class MatchDetailSimulatorHeaderViewModel;
class VelandraSimRolesView;
struct MatchDetailSimulatorBenchHeaderViewModel;
struct MatchDetailSimulatorEditPlayerViewModel;
struct MatchDetailSimulatorEditPlayersCellViewModel;
struct MatchDetailSimulatorPlayerCellViewModel;
struct MatchDetailSimulatorPlayersCellViewModel;

class CORE_EXPORT MatchDetailSimulatorHeaderView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorHeaderView";
    // The strip with the back button and the sponsor, the teams' info under it.
    static constexpr double stripHeight = 50;
    static constexpr double infoHeight = 170;
    // The info's first row, with the formations.
    static constexpr double formationRowHeight = 30;
    // A team's column is no wider than this on a wide screen.
    static constexpr double maxColumnWidth = 220;
    // The height the header is drawn at, with the strip (the results) or
    // without it (the editor, which shows no formations either); the list
    // gives it all of it.
    static double height(bool strip);
    MatchDetailSimulatorHeaderView();
    std::string className() const override { return typeName; }
    void configure(const MatchDetailSimulatorHeaderViewModel& model);
    void prepareForReuse() override;
    void layoutSubviews() override;

    std::shared_ptr<ui::View> sponsorContainer, infoContainer, awayTeamContainer, middleContainer, resultLabelsContainer,
        versusView, checkContainer, editButtonContainer;
    std::shared_ptr<pictoran::DownloadableImageView> sponsorImageView, homeLogoImageView, awayLogoImageView;
    std::shared_ptr<ui::Button> sponsorBackButton, editButton;
    std::shared_ptr<ui::Label> homeModuleLabel, homeTeamNameLabel, awayModuleLabel, awayTeamNameLabel, goalsLabel, pointsLabel;
    std::shared_ptr<ui::TapGestureRecognizer> sponsorTapRecognizer;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> sponsorTaps_;
};

class CORE_EXPORT MatchDetailSimulatorBenchHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorBenchHeader";
    MatchDetailSimulatorBenchHeader();
    std::string className() const override { return typeName; }
    void configure(const MatchDetailSimulatorBenchHeaderViewModel& model);
    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::Label> label;
};

// One half of a row: the player's view, name, captain mark, vote box.
struct MatchDetailSimulatorRowHalf {
    std::shared_ptr<ui::View> playerView;
    std::shared_ptr<ui::Label> playerLabel;
    std::shared_ptr<ui::ImageView> captainImageView;
    std::shared_ptr<ui::View> voteView;
    std::shared_ptr<ui::Label> voteLabel;
};

// A results half adds match detail's role strip (its first role as one
// coloured mark), the compact role view it hides, and the malus marker.
struct MatchDetailSimulatorResultRowHalf : MatchDetailSimulatorRowHalf {
    std::shared_ptr<MatchDetailRolesView> role;
    std::shared_ptr<MatchDetailRolesCompactView> compactRole;
    std::shared_ptr<ui::View> malus;
};

// An edit half shows the player's role badges.
struct MatchDetailSimulatorEditRowHalf : MatchDetailSimulatorRowHalf {
    std::shared_ptr<VelandraSimRolesView> roles;
};

class CORE_EXPORT MatchDetailSimulatorPlayerCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorPlayerCell";
    MatchDetailSimulatorPlayerCell();
    std::string className() const override { return typeName; }
    void configure(const MatchDetailSimulatorPlayersCellViewModel& model);
    MatchDetailSimulatorResultRowHalf left, right;
    // 54 in a Velandra league, else 40 (set when the cell is made).
    double height = 40;
};

class CORE_EXPORT MatchDetailSimulatorEditPlayersCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorEditPlayersCell";
    MatchDetailSimulatorEditPlayersCell();
    std::string className() const override { return typeName; }
    void configure(const MatchDetailSimulatorEditPlayersCellViewModel& model);
    void prepareForReuse() override;
    MatchDetailSimulatorEditRowHalf left, right;
    std::shared_ptr<ui::Button> homePlayerButton, awayPlayerButton;
    double leftHeight = 32;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
