#pragma once
// The level-complete promotion strip: one downloaded tile at a time, in a rotation kept across runs.
#include <vector>

#include "common/ClassState.h"
#include "platform/core/GameObject.h"

class LCMoreGames : public platform::Behaviour {
 public:
  static inline platform::Ref<LCMoreGames> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  // The strip's tile entries, in order; each carries an Image.
  std::vector<platform::Ref<platform::GameObject>> MGList;
  bool IsCreatedMGList = false;
  int MgListCount = 0;  // tiles in the rotation

  // Key of the entry shown last, kept across runs.
  static constexpr const char* kLastShownKey = "LastShownMGIndex";

  void Awake() override;
  // Puts the downloaded tile images on the entries.
  void CreateMGList(int count);
  // Shows the strip with the tile after the one shown last.
  void Open();
  void Close();
  // Opens the link of tile `index`.
  void MGBtnClick(int index);

  static void RegisterMethods(platform::MethodTable& m);

 private:
  void SetMGList();
  // Entry `entry` carries its downloaded picture.
  bool HasPicture(size_t entry) const;
};
