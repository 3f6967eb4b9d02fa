/*
 * Builds the weapon catalogue from XML and applies the rules that move weapons between the
 * player's slots and hand. Parsing fills the vector, initWeapon then runs on each entry, and the
 * two starting weapons are activated last. The manager keeps no selection of its own: the selected
 * indices are read from and written to the current player, so the selection and equip methods need
 * a player to exist. Class membership is decided by searching small index tables.
 */
#include "core/WeaponManagerR.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "core/CatalogueReader.h"
#include "core/PlayerR.h"
#include "engine/log/Log.h"
#include "player/PlayerRManager.h"

namespace {
// These count as catalogue weapons: a file of 20 gives a WeaponCount of 23, and indices 20 to 22
// pass IsValidIndex.
constexpr int kEmptyEntries = 3;  // entries appended after the file's weapons

struct FieldContext {
    WeaponR& weapon;
    const std::string& text;
    int item;
    const std::string& field;
};

int Int(const FieldContext& f) {
    return CatalogueReader::ReadInt(WeaponManagerR::kResource, f.item, f.field, f.text);
}
float Float(const FieldContext& f) {
    return CatalogueReader::ReadFloat(WeaponManagerR::kResource, f.item, f.field, f.text);
}

struct WeaponField {
    std::string_view name;
    void (*apply)(const FieldContext&);
};

// "clips" and "active" build their stored key from the sprite name read so far.
constexpr std::array<WeaponField, 10> kFields = {{
    {"name", [](const FieldContext& f) { f.weapon.name = f.text; }},
    {"spriteName", [](const FieldContext& f) { f.weapon.spriteName = f.text; }},
    {"initAttackPower", [](const FieldContext& f) { f.weapon.initAttackPower = Float(f); }},
    {"bulletsPerClip", [](const FieldContext& f) { f.weapon.bulletsPerClip = Int(f); }},
    {"clipPrice", [](const FieldContext& f) { f.weapon.clipPrice = Int(f); }},
    {"price", [](const FieldContext& f) { f.weapon.price(Int(f)); }},
    {"clips", [](const FieldContext& f) { f.weapon.setClips(Int(f), true); }},
    {"active",
     [](const FieldContext& f) {
         // The text goes to the log only; the value passed on is false whatever the file says.
         eng::Log("active:" + f.text);
         f.weapon.setActive(false, true);
     }},
    {"FRATES", [](const FieldContext& f) { f.weapon.FRATES = Float(f); }},
    {"RELOAD", [](const FieldContext& f) { f.weapon.RELOAD = Float(f); }},
}};

void ApplyField(WeaponR& weapon, int item, const pugi::xml_node& element) {
    const std::string field = element.name();
    const auto it = std::ranges::find(kFields, std::string_view(field), &WeaponField::name);
    if (it == kFields.end()) return;  // other children are free for tools and comments
    const std::string text = element.text().get();
    it->apply(FieldContext{weapon, text, item, field});
}

// Reads the id attribute. A missing one gives 0, which the caller turns into index -1, found in no
// class table.
int ReadId(int item, const pugi::xml_node& element) {
    const pugi::xml_attribute id = element.attribute("id");
    if (!id) {
        eng::LogError(WeaponManagerR::kResource + ": item " + std::to_string(item) +
                      ": attribute id is missing; using 0");
        return 0;
    }
    return CatalogueReader::ReadInt(WeaponManagerR::kResource, item, "id", id.value());
}

// A linear search through a table of any size; N is deduced from the argument.
template <size_t N>
bool InTable(const std::array<int, N>& table, int index) {
    return std::ranges::find(table, index) != table.end();
}

// Fetched anew on each call, so the rules act on whichever player is current.
PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
}  // namespace

WeaponManagerR::WeaponManagerR() {
    ParseWeaponsXml();
    for (WeaponR& weapon : weapons) weapon.initWeapon();
    // Done after initWeapon so that loaded state cannot undo it. GetWeapon gives null when the
    // catalogue is too short to hold index 4, and that weapon is then skipped.
    for (const int owned : {static_cast<int>(GUNS::M4), static_cast<int>(GUNS::Trg42)}) {
        if (WeaponR* weapon = GetWeapon(owned)) weapon->setActive(true, false);
    }
}

void WeaponManagerR::ParseWeaponsXml() {
    pugi::xml_document doc;
    const pugi::xml_node root = CatalogueReader::LoadRoot(kResource, "weapons", doc);
    int node = 0;
    for (const pugi::xml_node& child : root.children()) {
        if (!CatalogueReader::IsItem(kResource, node++, child)) continue;
        // The size before push_back is the index this weapon will get.
        const int item = WeaponCount();
        WeaponR weapon;
        for (const pugi::xml_node& element : child.children()) {
            if (element.type() == pugi::node_element) ApplyField(weapon, item, element);
        }
        // Ids start at 1 and table indices at 0, so id 8 becomes 7, which is in the sniper table.
        // The subtraction is done in long long so that the lowest int cannot overflow. The flag
        // follows the id, not the weapon's position in the file.
        weapon.bSniper = isSniper(static_cast<int>(static_cast<long long>(ReadId(item, child)) - 1));
        weapons.push_back(std::move(weapon));
    }
    // Runs at the end of every parse, so a second call would put its weapons after these empty
    // entries. Growing the vector also invalidates pointers handed out by GetWeapon.
    weapons.resize(weapons.size() + kEmptyEntries);
}

WeaponR* WeaponManagerR::GetWeapon(int wpIndex) {
    // as_const selects the const overload, without which this would call itself forever. Casting
    // const away is allowed because this object is not const here.
    return const_cast<WeaponR*>(std::as_const(*this).GetWeapon(wpIndex));
}

const WeaponR* WeaponManagerR::GetWeapon(int wpIndex) const {
    if (IsValidIndex(wpIndex)) return &weapons[static_cast<size_t>(wpIndex)];
    eng::LogWarning("WeaponManagerR: weapon index " + std::to_string(wpIndex) +
                    " is outside the catalogue (0.." + std::to_string(WeaponCount() - 1) + ")");
    return nullptr;
}

WeaponR* WeaponManagerR::GetCurSelectWeapon() { return GetWeapon(getCurSelectedGun()); }

int WeaponManagerR::getCurSelectedGun() const { return Player().getCurSelectedGun(); }
int WeaponManagerR::getCurSelectedMainGun() const { return Player().getCurSelectedMainGun(); }
int WeaponManagerR::getCurSelectedSubGun() const { return Player().getCurSelectedSubGun(); }

bool WeaponManagerR::isSniper(int wpIndex) { return InTable(wpSniperIndex, wpIndex); }
bool WeaponManagerR::isKnife(int gunIndex) { return InTable(wpKnifeIndex, gunIndex); }
bool WeaponManagerR::CheckBMainGun(int gunindex) { return InTable(mainGunIndex, gunindex); }

bool WeaponManagerR::CheckCurGunEquiped(int gunIndex) const {
    return gunIndex == getCurSelectedMainGun() || gunIndex == getCurSelectedSubGun();
}

// Weapons in mainGunIndex go to the main slot and every other valid index to the secondary slot: 7
// becomes the main gun, 5 the secondary one. The slot is set before the weapon is put in hand.
void WeaponManagerR::EquipeGun(int indexGun) {
    if (!IsValidIndex(indexGun)) {
        eng::LogError("WeaponManagerR: EquipeGun(" + std::to_string(indexGun) +
                      "): not a catalogue weapon; ignored");
        return;
    }
    PlayerR& player = Player();
    if (CheckBMainGun(indexGun))
        player.setCurSelectedMainGun(indexGun);
    else
        player.setCurSelectedSubGun(indexGun);
    player.setCurSelectedGun(indexGun);
}

void WeaponManagerR::EquipeCurSelectedGun() {
    PlayerR& player = Player();
    const int inHand = player.getCurSelectedGun();
    // With main 0, secondary 4 and 8 in hand, the hand switches to 0; with 4 in hand nothing
    // changes.
    if (inHand == player.getCurSelectedSubGun() || inHand == player.getCurSelectedMainGun()) return;
    player.setCurSelectedGun(player.getCurSelectedMainGun());
}

// Table order is the priority: if weapons 2 and 7 are the active snipers, 2 is chosen. If none is
// active the slot keeps its weapon. Only the slot changes, so the weapon in hand may afterwards be
// in neither slot; EquipeCurSelectedGun settles that.
template <size_t N>
void WeaponManagerR::EquipFirstOwnedAsSub(const std::array<int, N>& table) {
    PlayerR& player = Player();
    if (InTable(table, player.getCurSelectedSubGun())) return;
    for (const int index : table) {
        // The knife table names weapons a twenty-weapon catalogue lacks; those are skipped.
        if (!IsValidIndex(index)) continue;
        if (!weapons[static_cast<size_t>(index)].active) continue;
        player.setCurSelectedSubGun(index);
        return;
    }
}

void WeaponManagerR::EquipSniperWp() { EquipFirstOwnedAsSub(wpSniperIndex); }
void WeaponManagerR::EquipKnifeWp() { EquipFirstOwnedAsSub(wpKnifeIndex); }

// An index outside the catalogue only logs a warning, through GetWeapon.
void WeaponManagerR::SetGunActive(int gun) {
    if (WeaponR* weapon = GetWeapon(gun)) weapon->setActive(true, false);
}

void WeaponManagerR::SetWeaponsPref(const std::vector<std::shared_ptr<const eng::Template>>& wpo) {
    if (wpo.size() > weapons.size())
        eng::LogWarning("WeaponManagerR: " + std::to_string(wpo.size()) + " weapon templates for " +
                        std::to_string(weapons.size()) + " catalogue weapons; the extra ones are ignored");
    // The smaller size bounds the loop for both vectors. With fewer templates than weapons, the
    // remaining weapons keep the pref they had.
    const size_t count = std::min(wpo.size(), weapons.size());
    for (size_t i = 0; i < count; ++i) weapons[i].pref = wpo[i];
}
