// The visual projectile: flies along its forward, passes through its sender, stops at the first other
// collider or at the end of its life, and goes back to the pool either way.

#include <gtest/gtest.h>

#include "fpkit/ObjectPool.h"
#include "fpkit/Projectile.h"
#include "tests/fpkit/KitTest.h"
#include "tests/support/LogCapture.h"

namespace {

const glm::quat kAlongZ(1, 0, 0, 0);

class ProjectileTest : public fpkittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        shot = eng::LoadTemplate("templates/Projectile.json");
        ASSERT_NE(shot, nullptr);
    }
    eng::GameObject* Fire(const glm::vec3& from = {0, 1, 0}, const glm::quat& rotation = kAlongZ) {
        eng::GameObject* p = ObjectPool::Instantiate(shot, from, rotation);
        p->GetComponent<Projectile>()->speed = 30.0f;
        return p;
    }
    /// A shooter standing in the projectile's path: a box on its root (front face at z 1.7) and one
    /// on a child (front face at z 3.75).
    static eng::GameObject* Shooter() {
        eng::GameObject* root = Wall({0, 1, 2}, {0.6f, 2.0f, 0.6f}, "Terrorist");
        eng::GameObject* arm = eng::GameObject::Create("Arm");
        arm->transform()->SetParent(root->transform(), false);
        arm->transform()->localPosition = {0, 0, 2};
        arm->AddComponent<eng::BoxCollider>()->size = {1, 1, 0.5f};
        return root;
    }
    eng::TemplateRef shot;
};

TEST_F(ProjectileTest, FliesAlongItsForwardAsItIsTurnedAfterPlacing) {
    eng::GameObject* p = Fire();
    // The shooter spreads the shot after placing it: the flight follows the turned forward.
    p->transform()->Rotate(glm::vec3(0, 1, 0), 90.0f);
    Run(0.5f);
    const glm::vec3 at = p->transform()->position();
    EXPECT_NEAR(at.x, 15.0f, 0.6f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_TRUE(p->GetComponent<Projectile>()->IsFlying());
}

TEST_F(ProjectileTest, StopsAtTheWallFaceAndGoesBackToThePool) {
    Wall({0, 1, 10}, {4, 4, 1});
    Frames(2);
    eng::GameObject* p = Fire();
    Run(0.5f);
    EXPECT_NEAR(p->transform()->position().z, 9.5f, 0.01f);
    EXPECT_FALSE(p->activeSelf());
    EXPECT_FALSE(p->GetComponent<Projectile>()->IsFlying());
    EXPECT_EQ(ObjectPool::CountOut(shot), 0);
    EXPECT_EQ(Fire(), p);  // the next shot reuses it
}

TEST_F(ProjectileTest, EndsItsFlightWhenItsLifeRunsOut) {
    eng::GameObject* p = Fire();
    p->GetComponent<Projectile>()->lifeTime = 0.3f;
    Run(0.25f);
    EXPECT_TRUE(p->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(p->activeSelf());
    EXPECT_LT(p->transform()->position().z, 30.0f * 0.3f + 0.6f);
}

// Each shooter's colliders, its own and its children's, let its shot through; anyone else's stop it,
// and a reused projectile forgets the previous sender.
TEST_F(ProjectileTest, PassesThroughItsSenderOnly) {
    eng::GameObject* shooter = Shooter();
    Wall({0, 1, 12}, {4, 4, 1});
    Frames(2);

    eng::GameObject* p = Fire({0, 1, 0.5f});
    p->SendMessage("SetSender", shooter->transform());
    EXPECT_EQ(p->GetComponent<Projectile>()->sender(), shooter->transform());
    Run(0.6f);
    EXPECT_NEAR(p->transform()->position().z, 11.5f, 0.01f);

    eng::GameObject* again = Fire({0, 1, 0.5f});
    ASSERT_EQ(again, p);
    EXPECT_EQ(again->GetComponent<Projectile>()->sender(), nullptr);
    Run(0.6f);
    EXPECT_NEAR(again->transform()->position().z, 1.7f, 0.01f);  // stopped by the shooter's body
}

TEST_F(ProjectileTest, SetSenderWithTheWrongKindIsLoggedAndChangesNothing) {
    eng::GameObject* p = Fire();
    testsupport::LogCapture log;
    p->SendMessage("SetSender", std::string("Terrorist"));
    p->SendMessage("SetSender", 3);
    EXPECT_EQ(p->GetComponent<Projectile>()->sender(), nullptr);
    EXPECT_GE(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("SetSender")) << log.All();
    // A null reference (a shooter already gone) is no sender at all.
    p->SendMessage("SetSender", static_cast<eng::GameObject*>(nullptr));
    EXPECT_EQ(p->GetComponent<Projectile>()->sender(), nullptr);
    Run(0.2f);
    EXPECT_TRUE(p->GetComponent<Projectile>()->IsFlying());
}

}  // namespace
