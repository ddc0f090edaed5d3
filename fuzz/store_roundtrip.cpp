// The key-value store over typed round trips: every value written reads back as written, a key of
// another type reads as the default, and deletes forget. Keys and values are any bytes.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "FuzzInput.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {
using Value = std::variant<int32_t, float, std::string>;

// NaN differs from itself under ==, yet a stored NaN has to count as read back; 0.0 and -0.0 pass
// as equal.
bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// A null v means the key must be absent. With int 5 stored, GetInt gives 5 while the float and
// string reads give -7.5 and "default". A stored -7 looks like the int default, so HasKey is
// compared on its own.
void Check(const platform::KeyValueStore& store, const std::string& key, const Value* v) {
  if (store.HasKey(key) != (v != nullptr)) std::abort();
  int32_t i = store.GetInt(key, -7);
  float f = store.GetFloat(key, -7.5f);
  std::string s = store.GetString(key, "default");
  const int32_t* vi = v ? std::get_if<int32_t>(v) : nullptr;
  const float* vf = v ? std::get_if<float>(v) : nullptr;
  const std::string* vs = v ? std::get_if<std::string>(v) : nullptr;
  if (i != (vi ? *vi : -7)) std::abort();
  if (!SameFloat(f, vf ? *vf : -7.5f)) std::abort();
  if (s != (vs ? *vs : std::string("default"))) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetStderrEnabled(false), true);
  (void)quiet;
  static std::unique_ptr<platform::KeyValueStore> store = platform::KeyValueStore::InMemory();
  // The store outlives one input, so it is emptied to match the new, empty model.
  store->DeleteAll();
  std::map<std::string, Value> model;
  FuzzInput in(data, size);
  for (int step = 0; step < 64 && !in.empty(); ++step) {
    uint8_t op = in.Byte();
    std::string key = in.Text(16);
    switch (op % 6) {
      case 0: {
        int32_t v = in.Value<int32_t>();
        // The model follows only writes that report success, so a refused write must leave the old
        // value readable.
        if (store->SetInt(key, v)) model[key] = v;
        break;
      }
      case 1: {
        float v = in.Value<float>();
        if (store->SetFloat(key, v)) model[key] = v;
        break;
      }
      case 2: {
        std::string v = in.Text(200);
        if (store->SetString(key, v)) model[key] = v;
        break;
      }
      case 3:
        if (store->DeleteKey(key)) model.erase(key);
        break;
      case 4:
        // Only the byte 4 itself wipes the store; 10 or 16 also land here and do nothing, which
        // lets keys pile up.
        if (op == 4 && store->DeleteAll()) model.clear();
        break;
      default:
        break;
    }
    auto it = model.find(key);
    Check(*store, key, it == model.end() ? nullptr : &it->second);
  }
  // The loop checks just the key it touched; this pass finds changes that spilled over to other
  // keys.
  for (auto& [k, v] : model) Check(*store, k, &v);
  return 0;
}
