// The kit's templates load without a complaint and carry the pieces the enemies' shots rely on.

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "fpkit/Projectile.h"
#include "fpkit/TracerLine.h"
#include "tests/fpkit/KitTest.h"
#include "tests/support/LogCapture.h"

namespace {

class KitContentTest : public fpkittest::KitTest {};

TEST_F(KitContentTest, TheTracerAndProjectileTemplatesLoadCleanly) {
    // Starts before the templates are loaded, so messages from loading, instantiating and the
    // first frame are all held against them.
    testsupport::LogCapture log;
    eng::GameObject* tracer = eng::Instantiate(eng::LoadTemplate("templates/TracerLine.json"));
    eng::GameObject* projectile = eng::Instantiate(eng::LoadTemplate("templates/Projectile.json"));
    // One frame lets the new components run, so complaints that only appear then are caught too.
    Frames(1);
    // Any line at all fails the test, not just errors.
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    ASSERT_NE(tracer, nullptr);
    ASSERT_NE(projectile, nullptr);
    EXPECT_NE(tracer->GetComponent<TracerLine>(), nullptr);
    EXPECT_NE(tracer->GetComponent<eng::LineRenderer>(), nullptr);
    EXPECT_NE(projectile->GetComponent<Projectile>(), nullptr);
    // The renderer may sit on a child, so the whole projectile is searched.
    const auto* streak = projectile->GetComponentInChildren<eng::MeshRenderer>();
    ASSERT_NE(streak, nullptr);
    EXPECT_NE(streak->sharedMaterial(), nullptr);
}

}  // namespace
