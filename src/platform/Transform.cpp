// Parent-relative placement of objects.
#include "platform/Transform.h"

namespace varenda {

Vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

Quat Transform::Rotation() const {
    return parent_ ? (parent_->Rotation() * localRotation).Normalized() : localRotation;
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Quat inv = parent_->Rotation();
    inv = {inv.w, -inv.x, -inv.y, -inv.z};
    localPosition = inv.Rotate(world - parent_->Position());
}

void Transform::SetRotation(Quat world) {
    if (!parent_) {
        localRotation = world.Normalized();
        return;
    }
    Quat p = parent_->Rotation();
    localRotation = (Quat{p.w, -p.x, -p.y, -p.z} * world).Normalized();
}

void Transform::Rotate(Vec3 localAxis, float degrees) {
    localRotation = (localRotation * Quat::AngleAxis(degrees, localAxis)).Normalized();
}

void Transform::Rotate(Vec3 eulerDegrees) {
    localRotation = (localRotation * Quat::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z)).Normalized();
}

void Transform::Translate(Vec3 localDelta) { localPosition = localPosition + localRotation.Rotate(localDelta); }

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation().Rotate(local);
}

}  // namespace varenda
