#pragma once
// The modal screen that shows a probable line-up's last-match news: its text
// and its publication time, under a title and a close button.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/ProbableLineups/News/ProbableLineupsNewsViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT ProbableLineupsNewsController : public BaseViewController {
public:
    static constexpr const char* typeName = "ProbableLineupsNewsController";
    explicit ProbableLineupsNewsController(ProbableLineupsNewsViewModel viewModel);
    ~ProbableLineupsNewsController() override;

    std::optional<std::string> screenName() const override { return "probable_starters_last_match_news"; }
    void loadView() override;
    void bindOutputs() override;

    std::shared_ptr<ui::Label> contentLabel, dateLabel, titleLabel;
    std::shared_ptr<ui::Button> closeButton;
    const ProbableLineupsNewsViewModel viewModel;
};

} // namespace drovo
