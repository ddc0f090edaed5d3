#pragma once
// The two remote documents as the scenario tests serve them: every required row, with the values a test
// is about given by name.
#include <string>

namespace scenario {

inline constexpr const char* kShareLink = "https://share.test/app";

// `extra`: further elements, e.g. <moregames .../>.
inline std::string CommonDocument(const std::string& urlFB = kShareLink, const std::string& rateLevels = "3",
                                  const std::string& extra = "") {
  return R"(<GameData>
  <PopUpLvls RateInLvls=")" + rateLevels + R"(" ShareInLvls="90"/>
  <Coins RateCoins="100" ShareCoins="200"/>
  <DiscountPop Menu="10_20" UPLS="30_40"/>
  <AdType RotationType="1_2" RotationRewardType="1_2"/>
  <Desc RateDesc="Rate us" ShareDesc="Share us"/>
  <Addelay lcaddelay="30" lfaddelay="30" prelfdelay="30" upldelay="30" Addelay="90"/>
  <shareLink urlFB=")" + urlFB + R"("/>
  <AdIn pages="1_0_0_4_0_6"/>)" + extra + "\n</GameData>";
}

inline std::string MenuDocument(const std::string& mgLink = "", const std::string& exitLink = "") {
  return R"(<games><common mimg="" linkto="https://store.test/menu" MgLink=")" + mgLink + R"(" exitLink=")" +
         exitLink + R"("/></games>)";
}

}  // namespace scenario
