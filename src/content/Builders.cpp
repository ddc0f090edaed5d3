#include "content/Builders.h"

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace content {
using namespace platform;

GameObject* Child(GameObject* parent, const std::string& name, const Vector3& local) {
  GameObject* g = GameObject::Create(name);
  if (parent) g->transform()->SetParent(parent->transform(), false);
  g->transform()->SetLocalPosition(local);
  return g;
}

void BoxLook(GameObject* go, const Vector3& size, const Color& color) {
  go->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box(size));
  go->AddComponent<MeshRenderer>()->material().color = color;
}

}  // namespace content
