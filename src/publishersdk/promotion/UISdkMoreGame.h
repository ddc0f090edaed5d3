#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// The more-games list: one entry per catalogue game (children "Icon", "Title" and "Des"), filled once
// when the list starts; entries past the catalogue are hidden. A click opens the entry's store page.
class UISdkMoreGame : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> allIconObj;  // list entries, in catalogue order

  // The clicked object's name carries the entry index after its first 4 ("Item3") or 6 ("Banner2")
  // characters; a name whose tail is not a decimal integer does nothing.
  void ClickIconURL(platform::GameObject* obj);
  void ClickBannerURL(platform::GameObject* obj);
  void OnBtnCloseClick();

  // The decimal integer after the first `skip` characters of `name`, if it is one.
  static std::optional<int> IndexInName(const std::string& name, size_t skip);

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;

 private:
  void InitUI();
  void InitPage();
  void UpdateBanner() {}
  void CheckDot() {}
};
