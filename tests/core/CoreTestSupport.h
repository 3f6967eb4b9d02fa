#pragma once
// Shared set-up of the core tests: a fresh in-memory store and first-start statics per test,
// a captured log, and a throw-away data folder for catalogue fixtures.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace coretest {

using LogCapture = testsupport::LogCapture;

/// A data folder of its own for one test; the engine reads resources from it while it lives.
class TempDataDir : public testsupport::ScratchDataDir {
public:
    TempDataDir() : ScratchDataDir("core_test") {}
};

/// Wraps item bodies into a catalogue document: Catalogue("weapons", {"<weapon id=\"1\">...</weapon>"}).
std::string Catalogue(const std::string& root, const std::vector<std::string>& items);

/// Every core test starts from a fresh, empty in-memory store and first-start statics.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Simulates a new process on the same store: drops every class-level field, keeps the store.
    static void Restart();
};

}  // namespace coretest
