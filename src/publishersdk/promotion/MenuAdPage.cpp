#include "publishersdk/promotion/MenuAdPage.h"

void MenuAdPage::Open() {}
void MenuAdPage::showMenuAd() {}
void MenuAdPage::MenuAdClick() {}
void MenuAdPage::Close() {}
void MenuAdPage::SetMenuAdTexture() {}
