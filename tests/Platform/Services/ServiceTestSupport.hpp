#pragma once
// Shared by the service stand-in tests: the deterministic dispatch mode, a log
// file in a temporary folder to read the program bindings' lines back, and a
// probe that notes on which queue an answer arrived.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/LogFile.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {

class ServiceTest : public DispatchTestMode {
protected:
    std::shared_ptr<services::LogFile> logFile() {
        if (!file_) {
            auto opened = services::LogFile::open(dir_.path() / "drovo.log");
            EXPECT_TRUE(opened);
            file_ = opened.value();
        }
        return file_;
    }
    // The lines written so far, without their time stamps.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::ifstream in(dir_.path() / "drovo.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ') + 1));
        return lines;
    }
    std::string logText() const {
        std::string all;
        for (auto& line : logLines()) all += line + "\n";
        return all;
    }
    static void drain() { dispatch::TestMode::runUntilIdle(); }
    static bool onMain() { return dispatch::Queue::main()->isCurrent(); }

private:
    TempDir dir_;
    std::shared_ptr<services::LogFile> file_;
};

} // namespace drovo::test
