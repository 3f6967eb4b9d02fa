/*
 * Builds the prop lists from an XML catalogue and keeps a selected position for gloves, armour and
 * grenades. The constructor fixes the order: parsing creates and sorts the props, initProp then
 * reads their stored state, and selections come last because they are checked against the filled
 * lists. allProps owns the parsed props, while the class lists and single pointers only refer to
 * them or to the manager's own empty props. Selection setters change memory and ProfilePrefs
 * together, and the getters turn a position back into a prop or null.
 */
#include "core/PropManagerR.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/CatalogueReader.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"

namespace {
// The stored values are positions within a class list, so reordering the catalogue changes which
// item a stored number selects.
const std::string kGloveKey = "P.curSelectedGlove";
const std::string kArmorKey = "P.curSelectedArmor";
const std::string kGrenadeKey = "P.curSelectedGrenade";

struct ClassWord {
    std::string_view text;
    int pc;
};
constexpr std::array<ClassWord, 6> kClassWords = {{{"Gloves", PropsClassify::Gloves},
                                                   {"Armor", PropsClassify::Armor},
                                                   {"Medical", PropsClassify::Medical},
                                                   {"Grenade", PropsClassify::Grenade},
                                                   {"Decoy", PropsClassify::Decoy},
                                                   {"Radar", PropsClassify::Radar}}};

// Holds references to the caller's locals, so it must not outlive the handler call it is built
// for.
struct FieldContext {
    PropR& prop;
    const std::string& text;
    int item;
    const std::string& field;
};

int Int(const FieldContext& f) {
    return CatalogueReader::ReadInt(PropManagerR::kResource, f.item, f.field, f.text);
}

struct PropField {
    std::string_view name;
    void (*apply)(const FieldContext&);
};

// "pc" is handled by the manager (it sorts the prop into its class); "count" builds its stored
// key from the sprite name read so far.
constexpr std::array<PropField, 7> kFields = {{
    {"name", [](const FieldContext& f) { f.prop.name = f.text; }},
    {"spriteName", [](const FieldContext& f) { f.prop.spriteName = f.text; }},
    {"desc", [](const FieldContext& f) { f.prop.desc = f.text; }},
    {"count", [](const FieldContext& f) { f.prop.setCount(Int(f), true); }},
    {"price", [](const FieldContext& f) { f.prop.price(Int(f)); }},
    {"power", [](const FieldContext& f) { f.prop.power = Int(f); }},
    {"resistance", [](const FieldContext& f) { f.prop.resistance = Int(f); }},
}};

// Gives null outside the list, so the selection 0 of an empty list reads as no item.
PropR* At(const std::vector<PropR*>& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<size_t>(i)];
}

// A stored or requested selection must name an item of its list.
bool IsValidSelection(const std::vector<PropR*>& list, int i, const std::string& key) {
    // The sign is tested first because a negative int cast to size_t would become a huge number.
    if (i >= 0 && static_cast<size_t>(i) < list.size()) return true;
    eng::LogError("PropManagerR: " + key + " " + std::to_string(i) + " is outside its list of " +
                  std::to_string(list.size()) + " items");
    return false;
}

int LoadSelection(const std::vector<PropR*>& list, const std::string& key, const char* className) {
    if (list.empty()) {
        // The mission start and the HUD read these selections; they find them absent.
        eng::LogError(PropManagerR::kResource + ": the catalogue has no " + className + "; " + key +
                      " selects nothing");
        return 0;
    }
    // With three items, a stored 5 is logged and gives 0; the stored 5 itself stays until a setter
    // writes a valid position.
    const int stored = ProfilePrefs::GetInt(key, 0);
    if (IsValidSelection(list, stored, key)) return stored;
    eng::LogError("PropManagerR: using item 0 instead");
    return 0;
}

// A refused value leaves both the field and the stored setting as they were.
void StoreSelection(int& field, const std::vector<PropR*>& list, const std::string& key, int value) {
    if (!IsValidSelection(list, value, key)) return;
    field = value;
    ProfilePrefs::SetInt(key, value);
    ProfilePrefs::Flush();
}

int CountOf(const PropR* prop) { return prop ? prop->count : 0; }
}  // namespace

// The single pointers start at the manager's own empty props, so they can be followed even when
// the catalogue has no such entry.
PropManagerR::PropManagerR() : medical(&emptyMedical), decoy(&emptyDecoy), radar(&emptyRadar) {
    ParsePropsXml();
    // Must follow parsing, because initProp builds its keys from spriteName. It also fills in a
    // count that parsing left at 0 because one was already stored.
    for (const auto* list : {&gloves, &armors, &grenades})
        for (PropR* prop : *list) prop->initProp();
    for (PropR* prop : {medical, decoy, radar}) prop->initProp();
    LoadSelections();
}

void PropManagerR::ParsePropsXml() {
    pugi::xml_document doc;
    // The document owns the nodes, so doc has to live as long as root and its children are in use.
    const pugi::xml_node root = CatalogueReader::LoadRoot(kResource, "props", doc);
    int node = 0;
    for (const pugi::xml_node& child : root.children()) {
        // node counts every child, item only the accepted ones: on a first parse with the second
        // of three children rejected, the third has node 2 but item 1.
        if (!CatalogueReader::IsItem(kResource, node++, child)) continue;
        const int item = static_cast<int>(allProps.size());
        // Each prop gets its own allocation, so the raw pointers in the class lists stay valid
        // while allProps grows.
        allProps.push_back(std::make_unique<PropR>());
        PropR& prop = *allProps.back();
        for (const pugi::xml_node& element : child.children()) {
            if (element.type() != pugi::node_element) continue;
            const std::string field = element.name();
            const std::string text = element.text().get();
            if (field == "pc") {
                ApplyClass(prop, text);
                continue;
            }
            const auto it = std::ranges::find(kFields, std::string_view(field), &PropField::name);
            if (it != kFields.end()) it->apply(FieldContext{prop, text, item, field});
        }
    }
}

// Gloves, armour and grenades are appended to their lists; the other three classes replace a
// single pointer, so the last such entry in the file wins.
void PropManagerR::ApplyClass(PropR& prop, const std::string& classText) {
    const auto it = std::ranges::find(kClassWords, std::string_view(classText), &ClassWord::text);
    if (it == kClassWords.end()) return;  // class words are exact; anything else stays ALL
    prop.pc = it->pc;
    std::vector<PropR*>* list = nullptr;
    switch (it->pc) {
        case PropsClassify::Gloves:
            list = &gloves;
            break;
        case PropsClassify::Armor:
            list = &armors;
            break;
        case PropsClassify::Grenade:
            list = &grenades;
            break;
        case PropsClassify::Medical:
            medical = &prop;
            return;
        case PropsClassify::Decoy:
            decoy = &prop;
            return;
        case PropsClassify::Radar:
            radar = &prop;
            return;
        default:
            return;
    }
    // Taken before push_back, so the size is the prop's own position: the third Gloves prop finds
    // size 2 and gets index 2.
    prop.index = static_cast<int>(list->size());
    list->push_back(&prop);
}

void PropManagerR::LoadSelections() {
    curSelectedGlove = LoadSelection(gloves, kGloveKey, "gloves");
    curSelectedArmor = LoadSelection(armors, kArmorKey, "armour");
    curSelectedGrenade = LoadSelection(grenades, kGrenadeKey, "grenade");
}

void PropManagerR::setCurSelectedGlove(int value) {
    StoreSelection(curSelectedGlove, gloves, kGloveKey, value);
}
void PropManagerR::setCurSelectedArmor(int value) {
    StoreSelection(curSelectedArmor, armors, kArmorKey, value);
}
void PropManagerR::setCurSelectedGrenade(int value) {
    StoreSelection(curSelectedGrenade, grenades, kGrenadeKey, value);
}

PropR* PropManagerR::getCurSelectedGloves() const { return At(gloves, curSelectedGlove); }
PropR* PropManagerR::getCurSelectedArmor() const { return At(armors, curSelectedArmor); }
PropR* PropManagerR::getCurSelectedGrenades() const { return At(grenades, curSelectedGrenade); }
int PropManagerR::getCurSelectedGlovesCount() const { return CountOf(getCurSelectedGloves()); }
int PropManagerR::getCurSelectedArmorCount() const { return CountOf(getCurSelectedArmor()); }
int PropManagerR::getCurSelectedGrenadesCount() const { return CountOf(getCurSelectedGrenades()); }
PropR* PropManagerR::getGlove(int i) const { return At(gloves, i); }
PropR* PropManagerR::getArmor(int i) const { return At(armors, i); }
PropR* PropManagerR::getGrenade(int i) const { return At(grenades, i); }

// Relies on the index given by ApplyClass. Props of the other classes change nothing.
void PropManagerR::EquipProp(const PropR& prop) {
    if (prop.pc == PropsClassify::Gloves) setCurSelectedGlove(prop.index);
    if (prop.pc == PropsClassify::Armor) setCurSelectedArmor(prop.index);
    if (prop.pc == PropsClassify::Grenade) setCurSelectedGrenade(prop.index);
}

// Gloves, armour and grenades must be both selected and owned, so a selected grenade with count 0
// is not equipped. For the other classes owning one is enough.
bool PropManagerR::IfEquipThisProp(const PropR& prop) const {
    const PropR* selected = nullptr;
    if (prop.pc == PropsClassify::Gloves)
        selected = getCurSelectedGloves();
    else if (prop.pc == PropsClassify::Armor)
        selected = getCurSelectedArmor();
    else if (prop.pc == PropsClassify::Grenade)
        selected = getCurSelectedGrenades();
    else
        return prop.count > 0;
    // Compares addresses, so a copy of the selected prop does not match.
    return &prop == selected && prop.count > 0;
}

bool PropManagerR::ifNeedEquipBtn(const PropR& prop) {
    return prop.pc == PropsClassify::Gloves || prop.pc == PropsClassify::Armor ||
           prop.pc == PropsClassify::Grenade;
}
