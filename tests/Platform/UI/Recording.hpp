#pragma once
// A controller that writes its life-cycle calls into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/ViewController.hpp"

namespace drovo::test {

using Journal = std::shared_ptr<std::vector<std::string>>;

class RecordingController : public ui::ViewController {
public:
    RecordingController(std::string name, Journal journal) : name_(std::move(name)), journal_(std::move(journal)) {}
    void viewDidLoad() override { note("viewDidLoad"); }
    void viewWillAppear(bool) override { note("viewWillAppear"); }
    void viewDidAppear(bool) override { note("viewDidAppear"); }
    void viewWillDisappear(bool) override { note("viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("viewDidDisappear"); }
    const std::string& name() const { return name_; }

private:
    void note(const char* what) { journal_->push_back(name_ + "." + what); }
    std::string name_;
    Journal journal_;
};

inline Journal makeJournal() { return std::make_shared<std::vector<std::string>>(); }

} // namespace drovo::test
