#include "content/Content.h"

namespace content {

void RegisterAll(platform::Runtime&) {}

}  // namespace content
