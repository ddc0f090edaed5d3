#pragma once
#include <string>

// Opens a promotion link (a store page, a downloaded tile or popup link) with the platform's address
// opener. Only http, https and market addresses are handed on; anything else is refused with a warning,
// since downloaded links are outside input. An empty address goes to the opener, which ignores it.
// Returns whether the address was handed to a browser.
bool OpenPromotionLink(const std::string& url);
