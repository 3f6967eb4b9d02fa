// Faulty catalogue files: every fault is reported with the resource, the item and the value,
// the readable part is kept in place, and nothing crashes.

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "engine/store/KeyValueStore.h"

namespace {
using coretest::Catalogue;
using coretest::CoreTest;
using coretest::LogCapture;
using coretest::TempDataDir;

// Builds one item with valid defaults and puts `extra` after them. Because a repeated field
// overrides the earlier one, Weapon(1, "a", "<price>12a</price>") holds price 100 first and the
// faulty price second, and the faulty one decides the result.
std::string Weapon(int id, const std::string& sprite, const std::string& extra = "") {
    return "<weapon id=\"" + std::to_string(id) + "\"><name>W" + sprite + "</name><spriteName>" + sprite +
           "</spriteName><price>100</price><clips>2</clips><active>false</active>" + extra + "</weapon>";
}

// Writes a catalogue into a private data folder, builds the manager and compares its entries and
// the captured log with the faults planted in the text. The managers read their file while they
// are constructed, so each test must write the file, and start any LogCapture, before it creates
// one. GoogleTest constructs the fixture, and with it `data`, before SetUp runs.
class CatalogueFaultTest : public CoreTest {
protected:
    TempDataDir data;
};

// Three empty entries follow the items of the file, so 17 weapons give 20. Ids start at 1 and
// indices at 0, which puts sprite s17 at index 16 and the empty entries at 17 to 19.
TEST_F(CatalogueFaultTest, SeventeenWeaponsGiveTwentyEntries) {
    std::vector<std::string> items;
    for (int id = 1; id <= 17; ++id) items.push_back(Weapon(id, "s" + std::to_string(id)));
    data.Write("Weapons.xml", Catalogue("weapons", items));
    const WeaponManagerR wm;
    ASSERT_EQ(wm.WeaponCount(), 20);
    EXPECT_EQ(wm.GetWeapon(16)->spriteName, "s17");
    for (int i = 17; i < 20; ++i) {
        EXPECT_EQ(wm.GetWeapon(i)->spriteName, "");
        EXPECT_EQ(wm.GetWeapon(i)->clips, 0);
    }
    // Every item in the file says active=false, so the true values at indices 0 and 4 come from
    // the manager and not from the catalogue. The sniper flag at index 3 has no field in these
    // items either.
    EXPECT_TRUE(wm.GetWeapon(0)->active);
    EXPECT_TRUE(wm.GetWeapon(4)->active);
    EXPECT_TRUE(wm.GetWeapon(3)->bSniper);
    EXPECT_FALSE(wm.GetWeapon(4)->bSniper);
}

struct WeaponFault {
    const char* label;
    std::string file;    // absent file when empty
    int weapons;         // catalogue size after the three empty entries
    std::string logged;  // part of the error line
};

// The second base supplies GetParam, the first the data folder and the store set-up; TEST_P needs
// both in one class.
class WeaponFaultTest : public CatalogueFaultTest, public ::testing::WithParamInterface<WeaponFault> {};

TEST_P(WeaponFaultTest, IsReportedAndTheRestIsRead) {
    const WeaponFault& f = GetParam();
    // An empty text means that no file is written at all, which is a different case from an empty
    // file.
    if (!f.file.empty()) data.Write("Weapons.xml", f.file);
    LogCapture log;
    const WeaponManagerR wm;
    EXPECT_EQ(wm.WeaponCount(), f.weapons);
    EXPECT_TRUE(log.Contains(f.logged)) << log.All();
}

// A fault of the whole document (missing, not XML, wrong root) leaves only the three empty
// entries. A fault inside an item costs just the field, so badPrice with two weapons still gives 2
// + 3 = 5. In textChild the stray text is skipped and its one weapon gives 4. The value in
// hugeClips is all digits but too large for a 32-bit int, and it is reported like any other bad
// number. The labels become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponFaultTest,
    ::testing::Values(
        WeaponFault{"missing", "", 3, "Weapons: catalogue not found"},
        WeaponFault{"notXml", "<weapons><weapon id=\"1\">", 3, "Weapons: not valid XML"},
        WeaponFault{"wrongRoot", Catalogue("weaponz", {Weapon(1, "a")}), 3,
                    "document element is <weaponz>, expected <weapons>"},
        WeaponFault{"textChild",
                    "<weapons>stray<weapon id=\"1\"><spriteName>a</spriteName></weapon></weapons>", 4,
                    "Weapons: node 0 under the document element is \"stray\", expected an element; skipped"},
        WeaponFault{"badPrice", Catalogue("weapons", {Weapon(1, "a", "<price>12a</price>"), Weapon(2, "b")}),
                    5, "Weapons: item 0 <price>: \"12a\" is not a whole number; using 0"},
        WeaponFault{"badFloat",
                    Catalogue("weapons", {Weapon(1, "a"), Weapon(2, "b", "<FRATES>fast</FRATES>")}), 5,
                    "Weapons: item 1 <FRATES>: \"fast\" is not a decimal number; using 0"},
        WeaponFault{"badId", Catalogue("weapons", {"<weapon id=\"x1\"><spriteName>a</spriteName></weapon>"}),
                    4, "Weapons: item 0 <id>: \"x1\" is not a whole number"},
        WeaponFault{"noId", Catalogue("weapons", {"<weapon><spriteName>a</spriteName></weapon>"}), 4,
                    "Weapons: item 0: attribute id is missing"},
        WeaponFault{"hugeClips", Catalogue("weapons", {Weapon(1, "a", "<clips>99999999999</clips>")}), 4,
                    "\"99999999999\" is not a whole number"}),
    [](const auto& info) { return std::string(info.param.label); });

// The XML comment between the two weapons takes no index, so weapon b is at 1. In the first item
// the bad price replaces the default 100 with 0, a lone minus sign counts as no number, and clips
// keeps the 2 that was read before the faults.
TEST_F(CatalogueFaultTest, BadFieldReadsAsZeroAndTheItemKeepsItsIndex) {
    data.Write("Weapons.xml",
               Catalogue("weapons", {Weapon(1, "a", "<price>oops</price><bulletsPerClip>-</bulletsPerClip>"),
                                     "<!-- a note -->", Weapon(2, "b")}));
    const WeaponManagerR wm;
    EXPECT_EQ(wm.GetWeapon(0)->spriteName, "a");
    EXPECT_EQ(wm.GetWeapon(0)->price(), 0);
    EXPECT_EQ(wm.GetWeapon(0)->bulletsPerClip, 0);
    EXPECT_EQ(wm.GetWeapon(0)->clips, 2);
    EXPECT_EQ(wm.GetWeapon(1)->spriteName, "b");
    EXPECT_EQ(wm.GetWeapon(1)->price(), 100);
}

// Blanks around a number may include line breaks, and a leading plus is accepted: "\n  +250 "
// reads as 250. The attribute id follows the same rule.
TEST_F(CatalogueFaultTest, NumbersAllowBlanksAndASign) {
    data.Write("Weapons.xml",
               Catalogue("weapons", {"<weapon id=\" 1 \"><spriteName>a</spriteName>"
                                     "<price>\n  +250 </price><initAttackPower> 12.5</initAttackPower>"
                                     "<RELOAD>-1</RELOAD></weapon>"}));
    LogCapture log;
    const WeaponManagerR wm;
    EXPECT_EQ(wm.GetWeapon(0)->price(), 250);
    EXPECT_FLOAT_EQ(wm.GetWeapon(0)->initAttackPower, 12.5f);
    EXPECT_FLOAT_EQ(wm.GetWeapon(0)->RELOAD, -1.0f);
    EXPECT_TRUE(wm.GetWeapon(0)->bSniper);
    // The number faults all contain "is not", so this pair also catches a value that was read
    // correctly but reported by mistake.
    EXPECT_FALSE(log.Contains("error")) << log.All();
    EXPECT_FALSE(log.Contains("is not")) << log.All();
}

// The last <name> in the document wins. Neither the unknown <colour> nor <Name>, which differs
// only in case, disturbs the result.
TEST_F(CatalogueFaultTest, UnknownAndRepeatedFieldsFollowDocumentOrder) {
    data.Write(
        "Weapons.xml",
        Catalogue("weapons", {"<weapon id=\"5\"><Name>x</Name><name>first</name><spriteName>s</spriteName>"
                              "<name>second</name><colour>red</colour></weapon>"}));
    const WeaponManagerR wm;
    EXPECT_EQ(wm.GetWeapon(0)->name, "second");
}

// Initial values go to the store while the item is still being parsed, under a key that ends in
// the sprite name known at that moment. Here <clips> comes first, so 4 lands under "W.clips" with
// no name after it. The finished weapon looks under its full name, finds nothing and reports 0
// clips. In a catalogue, <spriteName> therefore has to stand before the fields that are stored.
TEST_F(CatalogueFaultTest, InitWritesUseTheSpriteNameReadSoFar) {
    data.Write(
        "Weapons.xml",
        Catalogue("weapons", {"<weapon id=\"1\"><clips>4</clips><spriteName>late</spriteName></weapon>"}));
    const WeaponManagerR wm;
    EXPECT_EQ(eng::Store().GetInt("W.clips"), 4);
    EXPECT_FALSE(eng::Store().HasKey("W.clipslate"));
    EXPECT_EQ(wm.GetWeapon(0)->clips, 0);
}

// Two counters appear in the messages. The stray text is node 1 under the document element, but it
// is no item, so the armor after it is item 1 although it is node 2. The getters count separately
// within each kind, which is why glove, armor and grenade are all at index 0.
TEST_F(CatalogueFaultTest, PropFaultsAreReportedAndTheRestIsRead) {
    data.Write(
        "props.xml",
        Catalogue("props", {"<prop><name>G</name><pc>Gloves</pc><spriteName>g</spriteName>"
                            "<count>many</count><power>12</power></prop>",
                            "text", "<prop><pc>Armor</pc><spriteName>a</spriteName><price>1.5</price></prop>",
                            "<prop><pc>Grenade</pc><spriteName>n</spriteName><count>2</count></prop>"}));
    LogCapture log;
    const PropManagerR pm;
    // Exactly the three props of the file: unlike the weapons, this list gets no empty entries at
    // the end.
    ASSERT_EQ(pm.getAllProps().size(), 3u);
    EXPECT_EQ(pm.getGlove(0)->count, 0);
    EXPECT_EQ(pm.getGlove(0)->power, 12);
    EXPECT_EQ(pm.getArmor(0)->price(), 0);
    EXPECT_EQ(pm.getGrenade(0)->count, 2);
    EXPECT_TRUE(log.Contains("props: item 0 <count>: \"many\" is not a whole number; using 0")) << log.All();
    EXPECT_TRUE(log.Contains("props: item 1 <price>: \"1.5\" is not a whole number")) << log.All();
    EXPECT_TRUE(log.Contains("props: node 1 under the document element")) << log.All();
}

// The document is well-formed but has the wrong root, so the lists stay empty. Selections then
// answer null and the armor count answers 0.
TEST_F(CatalogueFaultTest, MissingPropsLeaveEmptyListsAndAbsentSelections) {
    data.Write("props.xml", "<nothing/>");
    LogCapture log;
    PropManagerR pm;
    EXPECT_TRUE(pm.getAllProps().empty());
    EXPECT_EQ(pm.getCurSelectedGloves(), nullptr);
    EXPECT_EQ(pm.getCurSelectedArmor(), nullptr);
    EXPECT_EQ(pm.getCurSelectedGrenades(), nullptr);
    EXPECT_EQ(pm.getCurSelectedArmorCount(), 0);
    // The medical prop is the exception to the null answers: it exists without a catalogue, with a
    // count of 0.
    ASSERT_NE(pm.getMedical(), nullptr);
    EXPECT_EQ(pm.getMedical()->count, 0);
    // Selecting from an empty list must not write an index that points at nothing, so no key
    // appears and the refusal is logged.
    pm.setCurSelectedGlove(0);
    EXPECT_FALSE(eng::Store().HasKey("P.curSelectedGlove"));
    EXPECT_TRUE(log.Contains("document element is <nothing>, expected <props>")) << log.All();
    EXPECT_TRUE(log.Contains("props: the catalogue has no gloves")) << log.All();
}

}  // namespace
