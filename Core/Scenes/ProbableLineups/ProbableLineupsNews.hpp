#pragma once
// The last-match news of a probable line-up: its text converted from HTML
// (black, scaled for the body style) and its publication time, and the
// modal screen that shows both.
#include <memory>
#include <optional>
#include <string>

#include "Core/Network/Services/ProbableLineups.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace ui {
class Label;
}

namespace drovo {

struct CORE_EXPORT ProbableLineupsNewsViewModel {
    std::optional<ui::AttributedString> content;
    std::string date; // "dd MMM yyyy - HH:mm", device time zone
    explicit ProbableLineupsNewsViewModel(const ProbableLineupsNews& news);
};

class CORE_EXPORT ProbableLineupsNewsController : public BaseViewController {
public:
    static constexpr const char* typeName = "ProbableLineupsNewsController";
    explicit ProbableLineupsNewsController(ProbableLineupsNewsViewModel viewModel);
    ~ProbableLineupsNewsController() override;

    std::optional<std::string> screenName() const override { return "probable_starters_last_match_news"; }
    void loadView() override;
    void bindOutputs() override;

    std::shared_ptr<ui::Label> contentLabel, dateLabel;
    const ProbableLineupsNewsViewModel viewModel;
};

} // namespace drovo
