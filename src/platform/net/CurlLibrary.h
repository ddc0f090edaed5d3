#pragma once
// libcurl, loaded the first time a transfer starts rather than with the game: with the TLS, Kerberos and
// LDAP libraries it brings it keeps about 5 MB resident, and most runs (a level in particular) never
// fetch anything.
#include <curl/curl.h>

#include <string>

namespace platform {

class CurlLibrary {
 public:
  // The loaded library, its global set-up done; null with the reason in `error` when it cannot be had.
  // Safe from any thread; the library stays loaded.
  static const CurlLibrary* Get(std::string* error);

  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;

 private:
  bool Load(std::string* error);
};

}  // namespace platform
