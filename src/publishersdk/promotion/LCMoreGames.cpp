#include "publishersdk/promotion/LCMoreGames.h"

void LCMoreGames::CreateMGList(int) {}
void LCMoreGames::Open() {}
void LCMoreGames::Close() {}
void LCMoreGames::MGBtnClick(int) {}
