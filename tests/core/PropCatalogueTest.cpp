// The prop catalogue: sorting by class, stored counts winning over the file, selections and
// the equipped test.

#include "CoreTestSupport.h"
#include "core/PropManagerR.h"
#include "engine/store/KeyValueStore.h"

namespace {
using coretest::Catalogue;
using coretest::CoreTest;
using coretest::LogCapture;
using coretest::TempDataDir;

// Builds one prop element for a fixture catalogue. The class word goes in unchecked, so a test can
// pass one the parser does not know. The sprite name also ends the prop's store keys, for example
// "P.countfrag", so props in one catalogue need different sprites to keep separate counts.
std::string Prop(const std::string& pc, const std::string& sprite, int count = 0, int power = 0) {
    return "<prop><name>N" + sprite + "</name><pc>" + pc + "</pc><spriteName>" + sprite +
           "</spriteName><count>" + std::to_string(count) + "</count><price>50</price><power>" +
           std::to_string(power) + "</power></prop>";
}

class PropCatalogueTest : public CoreTest {};

TEST_F(PropCatalogueTest, PackagedCatalogueHasEveryClass) {
    const PropManagerR pm;
    EXPECT_EQ(pm.getGloves().size(), 3u);
    EXPECT_EQ(pm.getArmors().size(), 3u);
    EXPECT_EQ(pm.getGrenades().size(), 3u);
    // Three gloves, three armours and three grenades, plus one medical, one decoy and one radar,
    // make 12.
    EXPECT_EQ(pm.getAllProps().size(), 12u);
    EXPECT_EQ(pm.getMedical()->pc, PropsClassify::Medical);
    EXPECT_EQ(pm.getDecoy()->pc, PropsClassify::Decoy);
    EXPECT_EQ(pm.getRadar()->pc, PropsClassify::Radar);
    for (const auto& prop : pm.getAllProps()) {
        EXPECT_FALSE(prop->spriteName.empty());
        EXPECT_GT(prop->price(), 0) << prop->name;
        EXPECT_GT(prop->power, 0) << prop->name;
    }
    // Gloves tighten the crosshair (spread 20 without them), so every pair must be below 20.
    for (const PropR* glove : pm.getGloves()) EXPECT_LT(glove->power, 20);
    EXPECT_EQ(pm.getCurSelectedGrenades()->count, 3);
}

class PropFixtureTest : public PropCatalogueTest {
protected:
    // The catalogue is read when a PropManagerR is constructed, so each test writes props.xml here
    // first and creates the manager afterwards.
    TempDataDir data;
};

// index is the place within the class, not in the file: the gloves stand at file positions 0, 3
// and 7 and get 0, 1 and 2.
TEST_F(PropFixtureTest, ClassListsKeepFileOrderWhateverLiesBetween) {
    data.Write("props.xml",
               Catalogue("props", {Prop("Gloves", "g0"), Prop("Armor", "a0"), Prop("Medical", "m"),
                                   Prop("Gloves", "g1"), Prop("Grenade", "n0"), Prop("Armor", "a1"),
                                   Prop("Radar", "r"), Prop("Gloves", "g2")}));
    const PropManagerR pm;
    ASSERT_EQ(pm.getGloves().size(), 3u);
    ASSERT_EQ(pm.getArmors().size(), 2u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pm.getGlove(i)->index, i);
        EXPECT_EQ(pm.getGlove(i)->spriteName, "g" + std::to_string(i));
    }
    EXPECT_EQ(pm.getArmor(1)->spriteName, "a1");
    EXPECT_EQ(pm.getArmor(1)->index, 1);
    EXPECT_EQ(pm.getMedical()->index, 0);
    // Compares pointers, because a count changed through a class list must also show in the full
    // list.
    EXPECT_EQ(pm.getAllProps()[3].get(), pm.getGlove(1)) << "the lists share the catalogue's props";
}

TEST_F(PropFixtureTest, ClassWordsAreCaseSensitive) {
    data.Write("props.xml", Catalogue("props", {Prop("gloves", "lower", 4), Prop("Gloves", "real")}));
    // The stored 7 is there to be ignored. The unknown word "gloves" gives class ALL, and the prop
    // ends with count 0, taking neither the 7 nor the 4 from the file.
    eng::Store().SetInt("P.countlower", 7);
    const PropManagerR pm;
    ASSERT_EQ(pm.getAllProps().size(), 2u);
    const PropR& lower = *pm.getAllProps()[0];
    EXPECT_EQ(lower.pc, PropsClassify::ALL);
    EXPECT_EQ(lower.count, 0) << "a prop of class ALL does not load its stored count";
    ASSERT_EQ(pm.getGloves().size(), 1u);
    EXPECT_EQ(pm.getGlove(0)->spriteName, "real");
}

// Only one medical prop can be current, and the last in the file takes the place. The earlier one
// stays in the full list, hence the size of 2.
TEST_F(PropFixtureTest, LaterSingleReplacesEarlier) {
    data.Write("props.xml", Catalogue("props", {Prop("Medical", "m1", 1), Prop("Medical", "m2", 2)}));
    const PropManagerR pm;
    EXPECT_EQ(pm.getAllProps().size(), 2u);
    EXPECT_EQ(pm.getMedical()->spriteName, "m2");
    EXPECT_EQ(pm.getMedical()->count, 2);
}

TEST_F(PropFixtureTest, StoredCountWinsInTheNextProcess) {
    data.Write("props.xml", Catalogue("props", {Prop("Grenade", "frag", 3), Prop("Medical", "kit", 2)}));
    {
        const PropManagerR first;
        EXPECT_EQ(first.getGrenade(0)->count, 3);
        first.getGrenade(0)->setCount(9, false);
        // A negative count is raised to 0 before it is stored. The second manager then reads 0 and
        // not the file's 2, so a stored zero counts as a value and not as a missing entry.
        first.getMedical()->setCount(-4, false);
        EXPECT_EQ(first.getMedical()->count, 0);
        EXPECT_EQ(eng::Store().GetInt("P.countkit"), 0);
    }
    // A new manager over the same store stands in for the next process; it reads the same file
    // again, but the stored 9 wins over the file's 3.
    const PropManagerR second;
    EXPECT_EQ(second.getGrenade(0)->count, 9);
    EXPECT_EQ(second.getMedical()->count, 0);
}

TEST_F(PropFixtureTest, WearCounterFollowsTheInitRule) {
    data.Write("props.xml", Catalogue("props", {Prop("Armor", "vest", 1)}));
    PropManagerR pm;
    PropR& vest = *pm.getArmor(0);
    // With true as the second argument, the first call sets 3 and the later 8 does not replace it.
    // With false the value is written as given, even below zero, unlike setCount.
    vest.setDamage(3, true);
    vest.setDamage(8, true);
    EXPECT_EQ(vest.damage, 3);
    vest.setDamage(-2, false);
    EXPECT_EQ(eng::Store().GetInt("P.damagevest"), -2);
}

// Selections start at 0, so armour a0 and glove g0 are the selected ones. The glove still does not
// count as equipped because its count is 0. The medical prop has no selection and needs only to be
// owned.
TEST_F(PropFixtureTest, EquippedMeansSelectedAndOwned) {
    data.Write("props.xml",
               Catalogue("props", {Prop("Armor", "a0", 1), Prop("Armor", "a1", 1), Prop("Medical", "m", 2),
                                   Prop("Gloves", "g0", 0), Prop("Grenade", "n0", 1)}));
    PropManagerR pm;
    EXPECT_TRUE(pm.IfEquipThisProp(*pm.getMedical()));
    EXPECT_TRUE(pm.IfEquipThisProp(*pm.getArmor(0)));
    EXPECT_FALSE(pm.IfEquipThisProp(*pm.getArmor(1))) << "owned but not the selected armour";
    EXPECT_FALSE(pm.IfEquipThisProp(*pm.getGlove(0))) << "selected but none owned";
    pm.EquipProp(*pm.getArmor(1));
    EXPECT_EQ(pm.curSelectedArmor, 1);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedArmor"), 1);
    EXPECT_TRUE(pm.IfEquipThisProp(*pm.getArmor(1)));
    EXPECT_EQ(pm.getCurSelectedArmorCount(), 1);
    pm.EquipProp(*pm.getMedical());  // not a wearable: nothing is selected
    EXPECT_EQ(pm.curSelectedArmor, 1);
    EXPECT_TRUE(PropManagerR::ifNeedEquipBtn(*pm.getGrenade(0)));
    EXPECT_FALSE(PropManagerR::ifNeedEquipBtn(*pm.getMedical()));
}

TEST_F(PropFixtureTest, SelectionsOutsideTheirListsAreRefused) {
    data.Write("props.xml", Catalogue("props", {Prop("Gloves", "g0"), Prop("Gloves", "g1"),
                                                Prop("Armor", "a0"), Prop("Grenade", "n0")}));
    // Both bad indices are stored before the manager exists, because it checks them while loading.
    // 2 is one past the end of the two gloves, and -1 is below the start.
    eng::Store().SetInt("P.curSelectedGlove", 2);
    eng::Store().SetInt("P.curSelectedArmor", -1);
    LogCapture log;
    PropManagerR pm;
    EXPECT_EQ(pm.curSelectedGlove, 0);
    EXPECT_EQ(pm.curSelectedArmor, 0);
    EXPECT_TRUE(log.Contains("P.curSelectedGlove 2 is outside its list of 2 items")) << log.All();
    pm.setCurSelectedGlove(1);
    // A refused setter keeps the last valid choice, 1, in memory and in the store, while a bad
    // stored index falls back to 0.
    pm.setCurSelectedGlove(5);
    pm.setCurSelectedGrenade(-1);
    EXPECT_EQ(pm.curSelectedGlove, 1);
    EXPECT_EQ(pm.curSelectedGrenade, 0);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedGlove"), 1);
    EXPECT_EQ(pm.getGlove(2), nullptr);
    EXPECT_EQ(pm.getArmor(-1), nullptr);
    pm.curSelectedGrenade = 4;  // written directly, as other subsystems may
    // The getters check the index again on each call, so 4 in a list of one grenade gives null and
    // a count of 0 instead of reading past the end. Callers have to expect the null.
    EXPECT_EQ(pm.getCurSelectedGrenades(), nullptr);
    EXPECT_EQ(pm.getCurSelectedGrenadesCount(), 0);
}

TEST_F(PropFixtureTest, DecoyTemplateIsLinked) {
    data.Write("props.xml", Catalogue("props", {Prop("Decoy", "d", 1)}));
    PropManagerR pm;
    const auto owner = std::make_shared<int>(1);
    // The aliasing constructor shares ownership of the int but carries a Template pointer. No
    // Template exists behind it, so the link may only be compared, never dereferenced.
    const std::shared_ptr<const eng::Template> link(owner,
                                                    reinterpret_cast<const eng::Template*>(owner.get()));
    pm.SetDecoyPref(link);
    EXPECT_EQ(pm.getDecoy()->pref, link);
    // The decoy and the first catalogue entry are the same prop, so a link set through
    // SetDecoyPref shows in both.
    EXPECT_EQ(pm.getAllProps()[0]->pref, link);
}

}  // namespace
