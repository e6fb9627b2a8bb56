#pragma once
// An administrator writes a communication: a title and a text (the text view
// shows a placeholder while empty). Save sends the insert once at a time; a
// success tells the delegate (the list), which closes this screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Communications/Board/CommunicationsFormController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CommunicationNewControllerDelegate;

class CORE_EXPORT CommunicationNewController : public CommunicationsFormController {
public:
    explicit CommunicationNewController(std::weak_ptr<CommunicationNewControllerDelegate> delegate);
    ~CommunicationNewController() override;

    std::optional<std::string> screenName() const override { return "communication_league_new"; }
    void setupViews() override;

    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::Label> authorHeader;
    std::weak_ptr<ui::Label> authorLabel;
    std::weak_ptr<ui::Label> titleHeader;
    std::weak_ptr<ui::Label> textHeader;
    std::weak_ptr<CommunicationNewControllerDelegate> delegate;

protected:
    std::vector<std::shared_ptr<ui::View>> formRows(const std::shared_ptr<ui::TextField>& title,
                                                    const std::shared_ptr<ui::TextView>& text) override;
    void send() override;
    void saved() override;
    void lookFor(const Sent& sent, std::function<void(fnd::Result<bool>)> done) override;
};

} // namespace drovo
