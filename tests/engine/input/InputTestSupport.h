#pragma once
// Shared fixture of the input tests: a clean engine and input state, and the log lines at warning or
// error level the test caused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace inputtest {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// One engine frame of `dt` real seconds (the input hook runs first).
    void Frame(double dt = 1.0 / 60.0);
    void Frames(int count, double dt = 1.0 / 60.0);
    bool Logged(const std::string& part) const;
    int CountLogged(const std::string& part) const;

    std::vector<std::string> problems;

private:
    eng::LogSink previousSink;
};

}  // namespace inputtest
