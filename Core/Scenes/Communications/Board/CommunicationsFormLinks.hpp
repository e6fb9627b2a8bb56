#pragma once
// The publish forms' delegates: the title's return key and the body text's
// editing hooks, forwarded to the form while it lives. For the forms' .cpp
// files.
#include <memory>
#include <utility>

#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

template <class Form>
class CommunicationsFormTitleLink : public ui::TextFieldDelegate {
public:
    explicit CommunicationsFormTitleLink(std::weak_ptr<Form> owner) : owner_(std::move(owner)) {}
    bool textFieldShouldReturn(ui::TextField&) override {
        auto owner = owner_.lock();
        return owner ? owner->titleShouldReturn() : true;
    }

private:
    std::weak_ptr<Form> owner_;
};

template <class Form>
class CommunicationsFormTextLink : public ui::TextViewDelegate {
public:
    explicit CommunicationsFormTextLink(std::weak_ptr<Form> owner) : owner_(std::move(owner)) {}
    void textViewDidBeginEditing(ui::TextView&) override {
        if (auto owner = owner_.lock()) owner->textViewDidBeginEditing();
    }
    void textViewDidEndEditing(ui::TextView&) override {
        if (auto owner = owner_.lock()) owner->textViewDidEndEditing();
    }
    void textViewDidChange(ui::TextView&) override {
        if (auto owner = owner_.lock()) owner->textViewDidChange();
    }

private:
    std::weak_ptr<Form> owner_;
};

} // namespace drovo
