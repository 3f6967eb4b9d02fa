/*
 * Holds the player profile in memory and mirrors it to the ProfilePrefs store. The constructor
 * loads it through initPlayer; after that the fields are what readers see, and the setters update
 * a field, write its key and flush. Weapon indexes pass IsCatalogueGun both when loaded and when
 * set. Competitive, sniper and knife results share AddResult, which saves four counters at once.
 * The weapon and map managers in GameR may be null, so code here checks them before use.
 */
#include "core/PlayerR.h"

#include "core/GameR.h"
#include "core/ProfilePrefs.h"
#include "engine/log/Log.h"
#include "player/PlayerRManager.h"

namespace {
void StoreInt(const std::string& key, int value) {
    ProfilePrefs::SetInt(key, value);
    ProfilePrefs::Flush();
}

void StoreString(const std::string& key, const std::string& value) {
    ProfilePrefs::SetString(key, value);
    ProfilePrefs::Flush();
}

// The new value arrives by copy, so a caller may compute it from the same field, as AddKillCount
// does with allKillCount + kc.
void SetStat(int& field, const std::string& key, int value) {
    field = value;
    StoreInt(key, value);
}

// One mode's four counters and their keys ("P.SWin" ... for the mode letter S).
struct ModeStats {
    // References to PlayerR's own members: AddResult changes the profile directly through them, so
    // the struct must not outlive the player it was built from.
    int& win;
    int& lost;
    int& kills;
    int& headShots;
};

// Builds each key as prefix, counter name, suffix: "P.C", "Win" and "Map3" give "P.CWinMap3",
// while an empty suffix gives "P.SWin". The fields must already hold the stored totals, because
// the sums are written over the old entries. One flush covers all four writes.
void AddResult(const ModeStats& s, const std::string& prefix, const std::string& suffix, bool bWin, int kills,
               int headShots) {
    (bWin ? s.win : s.lost) += 1;
    s.kills += kills;
    s.headShots += headShots;
    ProfilePrefs::SetInt(prefix + "Win" + suffix, s.win);
    ProfilePrefs::SetInt(prefix + "Lost" + suffix, s.lost);
    ProfilePrefs::SetInt(prefix + "Kills" + suffix, s.kills);
    ProfilePrefs::SetInt(prefix + "HeadShots" + suffix, s.headShots);
    ProfilePrefs::Flush();
}

// These texts name entries in existing profiles; a changed key would no longer find its entry, and
// the load would fall back to the default. Note the lower-case p in the last one.
const std::string kCoins = "P.coins";
const std::string kDefense = "P.defense";
const std::string kGun = "P.curSelectedGun";
const std::string kMainGun = "P.curSelectedMainGun";
const std::string kSubGun = "P.curSelectedSubGun";
const std::string kData = "p.bdata";
}  // namespace

PlayerR::PlayerR() : playerManager(std::make_unique<PlayerRManager>()) {
    blood = 100.0f;
    data = true;
    // The mask must be in place before coins(0), which XORs the balance with it; changing the mask
    // later without re-masking would change the balance that coins() returns.
    coinsjm = Mask::kInt;
    coins(0);
    initPlayer();
}

// Defined here, where PlayerRManager is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
PlayerR::~PlayerR() = default;

// Can run again at any time: unsaved changes to the loaded fields are lost, while health, the shot
// counters and the player manager stay as they are.
void PlayerR::initPlayer() {
    data = ProfilePrefs::GetBool(kData, true);
    // The masking property is used instead of setCoins, so loading does not write to the store. A
    // profile without the key starts with 15000 coins.
    coins(ProfilePrefs::GetInt(kCoins, kStartCoins));
    defense(ProfilePrefs::GetFloat(kDefense, 0.0f));
    curSelectedGun = ValidGunFromStore(kGun);
    // The main slot is not read back: it starts as the weapon that was last stored in hand.
    curSelectedMainGun = curSelectedGun;
    curSelectedSubGun = ValidGunFromStore(kSubGun);
    level = ProfilePrefs::GetInt("P.level", 0);
    levelUpgrade = ProfilePrefs::GetFloat("P.levelUpgrade", 0.0f);
    // The C fields get the keys without a map suffix here; getCTJ replaces them with one map's
    // figures.
    for (const auto& [field, key] : {std::pair<int*, const char*>{&CWin, "P.CWin"},
                                     {&CLost, "P.CLost"},
                                     {&CKills, "P.CKills"},
                                     {&CHeadShots, "P.CHeadShots"},
                                     {&EWin, "P.EWin"},
                                     {&ELost, "P.ELost"},
                                     {&EKills, "P.EKills"},
                                     {&EHeadShots, "P.EHeadShots"},
                                     {&SWin, "P.SWin"},
                                     {&SLost, "P.SLost"},
                                     {&SKills, "P.SKills"},
                                     {&SHeadShots, "P.SHeadShots"},
                                     {&KWin, "P.KWin"},
                                     {&KLost, "P.KLost"},
                                     {&KKills, "P.KKills"},
                                     {&KHeadShots, "P.KHeadShots"}})
        *field = ProfilePrefs::GetInt(key, 0);
    head = ProfilePrefs::GetInt("P.head", 0);
    name = ProfilePrefs::GetString("P.name", "");
    devn = ProfilePrefs::GetString("P.devn", "");
    pid = ProfilePrefs::GetString("P.pid", "pid");
    rateCount = ProfilePrefs::GetInt("P.RateCount", 0);
    allKillCount = ProfilePrefs::GetInt("P.CKillCount", 0);
}

// Accepts 0 to count - 1: with the twenty table weapons 19 passes, while 20 and -1 are logged and
// refused. The text in `what` only labels the log line.
bool PlayerR::IsCatalogueGun(int index, const char* what) const {
    // Before the catalogue exists, the twenty weapons of the class tables are the valid ones.
    const int count = GameR::weaponManager ? GameR::weaponManager->WeaponCount()
                                           : static_cast<int>(WeaponManagerR::wpAll.size());
    if (index >= 0 && index < count) return true;
    eng::LogError(std::string("PlayerR: ") + what + " " + std::to_string(index) +
                  " is not a catalogue weapon (0.." + std::to_string(count - 1) + ")");
    return false;
}

// A bad index is replaced in memory only; the stored entry stays until a setter overwrites it, so
// the same log lines appear at the next load.
int PlayerR::ValidGunFromStore(const std::string& key) const {
    const int stored = ProfilePrefs::GetInt(key, 0);
    if (IsCatalogueGun(stored, key.c_str())) return stored;
    eng::LogError("PlayerR: using weapon 0 instead");
    return 0;
}

// Only the copy in memory is masked; the store receives the plain number.
void PlayerR::setCoins(int value) {
    coins(value);
    StoreInt(kCoins, value);
}

void PlayerR::setDefense(float value) {
    defense(value);
    ProfilePrefs::SetFloat(kDefense, value);
    ProfilePrefs::Flush();
}

// The weapon in hand changes even when nothing is stored, so a weapon that is not active can be
// used now and is gone after the next initPlayer. Without a weapon manager the choice is not
// stored either.
void PlayerR::setCurSelectedGun(int index) {
    if (!IsCatalogueGun(index, "weapon in hand")) return;
    curSelectedGun = index;
    const WeaponR* weapon = GameR::weaponManager ? GameR::weaponManager->GetWeapon(index) : nullptr;
    if (weapon && weapon->active) StoreInt(kGun, index);
}

void PlayerR::setCurSelectedMainGun(int index) {
    if (!IsCatalogueGun(index, "main-slot weapon")) return;
    curSelectedMainGun = index;
    StoreInt(kMainGun, index);
}

void PlayerR::setCurSelectedSubGun(int index) {
    if (!IsCatalogueGun(index, "secondary-slot weapon")) return;
    curSelectedSubGun = index;
    StoreInt(kSubGun, index);
}

void PlayerR::setLevel(int value) { SetStat(level, "P.level", value); }

void PlayerR::setLevelUpgrade(float value) {
    levelUpgrade = value;
    ProfilePrefs::SetFloat("P.levelUpgrade", value);
    ProfilePrefs::Flush();
}

void PlayerR::AddKillCount(int kc) { SetStat(allKillCount, "P.CKillCount", allKillCount + kc); }
void PlayerR::AddRateCount() { SetStat(rateCount, "P.RateCount", rateCount + 1); }

// These setters take the new total, not an increment. The C ones write the keys without a map
// suffix, apart from the per-map entries of setCTJ.
void PlayerR::setCWin(int v) { SetStat(CWin, "P.CWin", v); }
void PlayerR::setCLost(int v) { SetStat(CLost, "P.CLost", v); }
void PlayerR::setCKills(int v) { SetStat(CKills, "P.CKills", v); }
void PlayerR::setCHeadShots(int v) { SetStat(CHeadShots, "P.CHeadShots", v); }
void PlayerR::setEWin(int v) { SetStat(EWin, "P.EWin", v); }
void PlayerR::setELost(int v) { SetStat(ELost, "P.ELost", v); }
void PlayerR::setEKills(int v) { SetStat(EKills, "P.EKills", v); }
void PlayerR::setEHeadShots(int v) { SetStat(EHeadShots, "P.EHeadShots", v); }
void PlayerR::setSWin(int v) { SetStat(SWin, "P.SWin", v); }
void PlayerR::setSLost(int v) { SetStat(SLost, "P.SLost", v); }
void PlayerR::setSKills(int v) { SetStat(SKills, "P.SKills", v); }
void PlayerR::setSHeadShots(int v) { SetStat(SHeadShots, "P.SHeadShots", v); }
void PlayerR::setKWin(int v) { SetStat(KWin, "P.KWin", v); }
void PlayerR::setKLost(int v) { SetStat(KLost, "P.KLost", v); }
void PlayerR::setKKills(int v) { SetStat(KKills, "P.KKills", v); }
void PlayerR::setKHeadShots(int v) { SetStat(KHeadShots, "P.KHeadShots", v); }

void PlayerR::setCTJ(bool bWin, int kills, int headShots) {
    if (!GameR::mapManager) {
        eng::LogError("PlayerR: setCTJ without a map registry; the result is not recorded");
        return;
    }
    const int mapNumber = GameR::mapManager->curMapIndex1;
    // Loads this map's totals first, since the C fields may hold another map's. With 9 wins in
    // memory from map 1 and 4 stored for map 2, a win on map 2 must store 5, not 10.
    getCTJ(mapNumber);
    AddResult(ModeStats{CWin, CLost, CKills, CHeadShots}, "P.C", "Map" + std::to_string(mapNumber), bWin,
              kills, headShots);
}

void PlayerR::getCTJ(int mapIndex) {
    const std::string suffix = "Map" + std::to_string(mapIndex);
    CWin = ProfilePrefs::GetInt("P.CWin" + suffix, 0);
    CLost = ProfilePrefs::GetInt("P.CLost" + suffix, 0);
    CKills = ProfilePrefs::GetInt("P.CKills" + suffix, 0);
    CHeadShots = ProfilePrefs::GetInt("P.CHeadShots" + suffix, 0);
}

// Needs no reload first: with the empty suffix the keys are the ones initPlayer read, so the
// fields already hold the totals. setKTJ works the same way.
void PlayerR::setSTJ(bool bWin, int kills, int headShots) {
    AddResult(ModeStats{SWin, SLost, SKills, SHeadShots}, "P.S", "", bWin, kills, headShots);
}

void PlayerR::setKTJ(bool bWin, int kills, int headShots) {
    AddResult(ModeStats{KWin, KLost, KKills, KHeadShots}, "P.K", "", bWin, kills, headShots);
}

void PlayerR::setETJ(bool bWin, int kills, int headShots) {
    // Only a strictly higher count is written: with a best of 15, a result of 12 or 15 leaves it
    // alone. The flush below runs either way and also saves writes still pending from elsewhere.
    if (kills > EKills) {
        EKills = kills;
        ProfilePrefs::SetInt("P.EKills", kills);
    }
    ProfilePrefs::Flush();
}

void PlayerR::setHead(int value) { SetStat(head, "P.head", value); }

void PlayerR::setName(const std::string& value) {
    name = value;
    StoreString("P.name", value);
}

void PlayerR::setPid(const std::string& value) {
    pid = value;
    StoreString("P.pid", value);
}

void PlayerR::setDevn(const std::string& value) {
    devn = value;
    StoreString("P.devn", value);
}

void PlayerR::setData(bool value) {
    data = value;
    ProfilePrefs::SetBool(kData, value);
    ProfilePrefs::Flush();
}

// Writes the fields and keys directly because setPid, setName, setHead and setData each flush,
// which could save a new pid beside the old name.
void PlayerR::setLoginIdentity(const std::string& newPid, const std::string& newName, int newHead,
                               bool newData) {
    pid = newPid;
    name = newName;
    head = newHead;
    data = newData;
    ProfilePrefs::SetString("P.pid", newPid);
    ProfilePrefs::SetString("P.name", newName);
    ProfilePrefs::SetInt("P.head", newHead);
    ProfilePrefs::SetBool(kData, newData);
    ProfilePrefs::Flush();
}

// Takes ownership and destroys the previous manager, so raw pointers to that one become invalid;
// passing null leaves the player without a manager.
void PlayerR::SetPlayerManager(std::unique_ptr<PlayerRManager> pm) { playerManager = std::move(pm); }
