/*
 * Turns objects a little each frame, scaled by the frame's time so that the speed does not depend
 * on the frame rate. One component swings a follower round a centre and adds up the degrees, while
 * another spins its own object.
 */
#include "game/ui/utilities/rotators.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Game::DontRotate);
REGISTER_TYPE(Game::TrackRotate);
REGISTER_TYPE(Game::RotateGameObject);

namespace Game {

void TrackRotate::Describe(Reflect<TrackRotate>& type) {
    type.Field("LookAtObject", &TrackRotate::LookAtObject).Required();
    type.Field("followObject", &TrackRotate::followObject).Required();
    type.Field("speed", &TrackRotate::speed);
}

void TrackRotate::OnEnable() {
    // Only the rotation is reset; the circle starts from wherever the follower stands.
    followObject->SetLocalRotation({});
    rotation = 0;
}

void TrackRotate::OnFrame() {
    const float degrees = speed * Engine::Time::Delta();
    const Quaternion turn = AngleAxis(degrees, Direction::up);
    const Vector3 centre = LookAtObject->Position();
    // Turning the offset from the centre keeps radius and height.
    followObject->SetPosition(centre + turn * (followObject->Position() - centre));
    followObject->SetRotation(glm::normalize(turn * followObject->Rotation()));
    rotation += degrees;
}

void RotateGameObject::Describe(Reflect<RotateGameObject>& type) {
    type.Field("xSpeed", &RotateGameObject::xSpeed);
    type.Field("ySpeed", &RotateGameObject::ySpeed);
    type.Field("zSpeed", &RotateGameObject::zSpeed);
}

void RotateGameObject::OnFrame() {
    const Quaternion turn = FromEuler(Vector3(xSpeed, ySpeed, zSpeed) * Engine::Time::Delta());
    // The turn stands on the right to act about the object's own axes; on the left it would use
    // the parent's. Normalising stops rounding errors from building up.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

}
