#pragma once
// The selection screen's rows and headers, built in code: a player view
// (mirrored on the right), the two-player cell, the field header with the
// modules and the bench header.
#include <memory>
#include <optional>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class InsetLabel;
class VelandraSimRolesView;
class VelandraSimSelectionPlayerViewModel;
struct VelandraSimSelectionFieldHeaderViewModel;

class CORE_EXPORT VelandraSimSelectionPlayerView : public ui::View {
public:
    static constexpr const char* typeName = "VelandraSimSelectionPlayerView";
    explicit VelandraSimSelectionPlayerView(bool isMirrored = false, ui::Rect frame = {0, 0, 187, 48});
    std::string className() const override { return typeName; }

    void configure(const VelandraSimSelectionPlayerViewModel& model);
    // Mirrored: the content and its parts flipped, so the arrangement reads
    // right to left while texts and badges read normally.
    void applyMirroring();

    std::shared_ptr<ui::View> content;
    std::weak_ptr<VelandraSimRolesView> rolesView;
    std::weak_ptr<ui::Label> nameLabel;
    std::weak_ptr<ui::Button> selectButton;
    std::optional<std::vector<std::shared_ptr<ui::View>>> redactingViews;
    bool isMirrored = false;
    rx::DisposeBag disposeBag;
};

class CORE_EXPORT VelandraSimSelectionCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "VelandraSimSelectionCell";
    VelandraSimSelectionCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    // The content fills the cell, so its player views take the touches.
    void layoutSubviews() override;

    std::weak_ptr<VelandraSimSelectionPlayerView> leftPlayerView;
    std::weak_ptr<VelandraSimSelectionPlayerView> rightPlayerView;
};

class CORE_EXPORT VelandraSimSelectionFieldHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "VelandraSimSelectionFieldHeader";
    VelandraSimSelectionFieldHeader();
    std::string className() const override { return typeName; }
    void configure(const VelandraSimSelectionFieldHeaderViewModel& model);

    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<InsetLabel> homeLabel;
    std::shared_ptr<InsetLabel> awayLabel;
    std::shared_ptr<ui::View> dividerView;
};

class CORE_EXPORT VelandraSimSelectionBenchHeader : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "VelandraSimSelectionBenchHeader";
    VelandraSimSelectionBenchHeader();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::Label> benchLabel;
};

} // namespace drovo
