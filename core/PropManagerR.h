#pragma once
// The prop catalogue (read once from the "props" resource plus each prop's stored count and
// wear), sorted by class, with the selected gloves, armour and grenade and the equip rules.

#include <memory>
#include <vector>

#include "core/PropR.h"

namespace eng {
class Template;
}

class PropManagerR {
public:
    /// Reads the catalogue, loads the stored state of every classed prop and the selections.
    PropManagerR();
    PropManagerR(const PropManagerR&) = delete;
    PropManagerR& operator=(const PropManagerR&) = delete;

    /// Appends the file's props; a faulty file is reported item by item and read as far as possible.
    void ParsePropsXml();

    // Lists and singles
    const std::vector<std::unique_ptr<PropR>>& getAllProps() const { return allProps; }
    const std::vector<PropR*>& getGloves() const { return gloves; }
    const std::vector<PropR*>& getArmors() const { return armors; }
    const std::vector<PropR*>& getGrenades() const { return grenades; }
    PropR* getMedical() const { return medical; }
    PropR* getDecoy() const { return decoy; }
    PropR* getRadar() const { return radar; }

    // Selections (stored at once; an index outside its list is refused with a log line)
    void setCurSelectedGlove(int value);
    void setCurSelectedArmor(int value);
    void setCurSelectedGrenade(int value);
    /// The selected item; absent when its list is empty.
    PropR* getCurSelectedGloves() const;
    PropR* getCurSelectedArmor() const;
    PropR* getCurSelectedGrenades() const;
    /// The selected item's count; 0 when its list is empty.
    int getCurSelectedGlovesCount() const;
    int getCurSelectedArmorCount() const;
    int getCurSelectedGrenadesCount() const;
    /// The item at a position of its list; absent outside the list.
    PropR* getGlove(int i) const;
    PropR* getArmor(int i) const;
    PropR* getGrenade(int i) const;

    // Equip rules
    void EquipProp(const PropR& prop);
    /// Whether the equipment screens mark the prop as equipped.
    bool IfEquipThisProp(const PropR& prop) const;
    static bool ifNeedEquipBtn(const PropR& prop);
    void SetDecoyPref(std::shared_ptr<const eng::Template> prefab) { decoy->pref = std::move(prefab); }

    inline static const std::string kResource = "props";

    std::vector<std::unique_ptr<PropR>> allProps;  // owns every file entry, in file order
    std::vector<PropR*> gloves;
    std::vector<PropR*> armors;
    std::vector<PropR*> grenades;
    PropR* medical = nullptr;  // an empty prop until the file supplies one
    PropR* decoy = nullptr;
    PropR* radar = nullptr;
    int curSelectedGlove = 0;
    int curSelectedArmor = 0;
    int curSelectedGrenade = 0;

private:
    void ApplyClass(PropR& prop, const std::string& classText);
    void LoadSelections();

    PropR emptyMedical;
    PropR emptyDecoy;
    PropR emptyRadar;
};
