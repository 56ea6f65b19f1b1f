/*
 * Registers the component and exposes its one shared mesh to content as "mesh".
 */
#include "platform/render/MeshFilter.h"

#include "platform/engine/ComponentRegistry.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::MeshFilter, "MeshFilter")

void MeshFilter::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("mesh", &MeshFilter::mesh);
}

}  // namespace Engine
