// The component base: access to the scene and engine, and routines.
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda {

Scene& Component::scene() const { return owner_->GetScene(); }

Engine& Component::engine() const { return scene().GetEngine(); }

void Component::StartRoutine(std::string name, Routine routine) {
    scene().StartRoutine(*this, std::move(name), std::move(routine));
}

void Component::StopRoutines(std::string_view name) { scene().StopRoutines(*this, name); }

}  // namespace varenda
