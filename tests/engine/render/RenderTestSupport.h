#pragma once
// Shared fixture of the render tests: a fresh engine with the null renderer installed, a scratch data
// folder for material files, and a capture of warning and error lines.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/ScratchDataDir.h"

namespace rendertest {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteFile(const std::string& name, const std::string& text) const;
    bool Logged(const std::string& part) const;
    int CountLogged(const std::string& part) const;
    void Frames(int count, double dt = 1.0 / 60.0);

    eng::NullRenderer* renderer = nullptr;
    std::vector<std::string> problems;

private:
    std::optional<testsupport::ScratchDataDir> scratch;
    eng::LogSink previousSink;
};

}  // namespace rendertest
