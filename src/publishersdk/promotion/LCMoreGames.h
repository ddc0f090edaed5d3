#pragma once
// The level-complete promotion strip: one downloaded tile at a time, in a rotation kept across runs.
#include "platform/core/Behaviour.h"

class LCMoreGames : public platform::Behaviour {
 public:
  static inline platform::Ref<LCMoreGames> instance;
  bool IsCreatedMGList = false;

  void Awake() override { instance = this; }
  void CreateMGList(int count);
  void Open();
  void Close();
  void MGBtnClick(int index);
};
