// The turning planet.
#include "extras/PlanetMegaSena.h"

#include "platform/GameObject.h"

namespace varenda::extras {

void PlanetMegaSena::Update() {
    if (Letras) Letras->transform.Rotate({0, 1, 0}, kLetrasStep);
    if (Planet) Planet->transform.Rotate({0, 1, 0}, kPlanetStep);
}

}  // namespace varenda::extras
