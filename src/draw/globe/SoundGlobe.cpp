// The globe's sound.
#include "draw/globe/SoundGlobe.h"

namespace varenda::draw::globe {

void SoundGlobe::Girar() {
    if (Source) Source->PlayOneShot(Globo, 0.5f);
}

}  // namespace varenda::draw::globe
