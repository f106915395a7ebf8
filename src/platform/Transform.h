// Where an object sits: a local position and rotation under an optional parent.
#pragma once

#include "platform/Math.h"

namespace varenda {

class Transform {
public:
    /// Position relative to the parent (unit: meter).
    Vec3 localPosition;
    /// Rotation relative to the parent.
    Quat localRotation;

    Transform* Parent() const { return parent_; }

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);

    /// Turns the object about one of its own axes (in its own frame, not the world's).
    void Rotate(Vec3 localAxis, float degrees);
    /// Turns the object in its own frame by Euler angles (degrees) applied as one rotation in
    /// the Z-X-Y order.
    void Rotate(Vec3 eulerDegrees);
    /// Moves the object along its own axes (unit: meter).
    void Translate(Vec3 localDelta);
    /// Euler angles of the world rotation in degrees, Z-X-Y convention, each in [0, 360).
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// A point given in this object's frame, in world coordinates.
    Vec3 TransformPoint(Vec3 local) const;

private:
    friend class GameObject;
    Transform* parent_ = nullptr;
};

}  // namespace varenda
