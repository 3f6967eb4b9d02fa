#include "screens/QDT.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(QDT) {}

void QDT::showEnemyBlood(float val) { eng::Log("QDT: enemy health " + std::to_string(val)); }
void QDT::ShowHeadShot() { eng::Log("QDT: head shot"); }
void QDT::ShowRounds(const std::string& str) { eng::Log("QDT: round " + str); }
void QDT::ShowCoins(int coins) { eng::Log("QDT: +" + std::to_string(coins) + " Coins"); }
void QDT::ShowWarning() { eng::Log("QDT: warning"); }
void QDT::showWave(const std::string& str) { eng::Log("QDT: wave " + str); }
void QDT::changeColor() {}
void QDT::showWaveFinish() {}
void QDT::ShowBreakBomb(bool bShow, eng::Transform* bomb) {
    curBreakBomb = bShow ? bomb : nullptr;
    eng::Log(std::string("QDT: defuse bar ") + (bShow ? "on" : "off"));
}
void QDT::ShowRescueHostage(bool bShow, eng::Transform* hostage) {
    curRescueHostage = bShow ? hostage : nullptr;
    eng::Log(std::string("QDT: rescue bar ") + (bShow ? "on" : "off"));
}

void QDT::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("qdt", &qdt);
    f.Field("defuseTime", &defuseTime, 0.0f);
}
