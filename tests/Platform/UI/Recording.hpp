/*
 * Lets a test check the order of calls across several controllers: they append "name.call" to one
 * vector held by shared pointer, so their entries interleave as they happened. A test hands the
 * fixture's journal to its controllers, acts on the window and compares what `take` returns.
 */
#pragma once
// A controller that writes its life-cycle calls into a shared journal, and a
// fixture with a fresh window and journal per test.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {

using Journal = std::shared_ptr<std::vector<std::string>>;

class RecordingController : public ui::ViewController {
public:
    RecordingController(std::string name, Journal journal) : name_(std::move(name)), journal_(std::move(journal)) {}
    // The overrides note the call and do not pass it on to the base class.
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

class JournalWindowTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        ui::Application::shared().reset();
        window = std::make_shared<ui::Window>();
    }
    void TearDown() override {
        // An empty sink takes the place of one a test may have set, before the window and the
        // shared state go.
        fnd::LogSink::set({});
        window.reset();
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
    // The journal so far, emptied.
    std::vector<std::string> take() {
        auto out = *journal;
        // The vector is emptied and not replaced, because the controllers hold the same one.
        journal->clear();
        return out;
    }
    Journal journal = makeJournal();
    std::shared_ptr<ui::Window> window;
};

} // namespace drovo::test
