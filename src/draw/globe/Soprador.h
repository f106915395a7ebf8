// Air jets of the globe, as in a lottery machine. Two kinds sit in a globe:
// - at the exit, every so often each ball in the component's trigger volume, just above the exit
//   hole, gets a small upward push, so balls that wedge each other above the hole come loose and
//   the next one drops in;
// - the blower under the drum, which works only while the drum turns: each ball in its volume
//   (the lower part of the drum, where the pile lies) gets puffs at moments of its own, of a
//   strength and slant of its own, so the pile is churned and no ball keeps the place it fell
//   into.
#pragma once

#include "platform/Component.h"

namespace varenda::draw::globe {

class GloboController;

class Soprador : public Component {
public:
    /// Seconds between two puffs. Long enough for the balls to settle in between: the globe's
    /// exit uses 0.5. With `aoAcaso`, the mean time between two puffs on one ball.
    float intervalo = 0.35f;
    /// The upward speed a puff gives (unit: meter per second); the globe's exit uses 2, a hop of
    /// about 20 cm.
    float impulso = 2.0f;
    /// The largest sideways part of a puff, along each horizontal axis, as a share of `impulso`.
    float espalhamento = 0.1f;
    /// With `aoAcaso`, how much farther the sideways part reaches along the drum's axis (world X)
    /// than across it. The balls fall in at the front and roll back toward the exit at the back
    /// end wall, so the first ones in lie nearest the exit; puffs that reached along the axis a
    /// third as far as across it left that layering in the pile after a spin, and the balls drawn
    /// second to tenth were the early ones several per cent more often. The speed stays capped,
    /// so no ball is thrown at an end wall faster than the air drives it.
    float aoLongoDoEixo = 1.0f;
    /// Each ball gets its puffs at random moments and with a random strength (between half and
    /// all of `impulso`), instead of all balls at once and alike.
    bool aoAcaso = false;
    /// The jets blow only while at least this many balls are in the volume: at the exit a lone
    /// ball cannot wedge over the hole, and a puff would only throw it back off it.
    int minimoBolas = 1;
    /// When set, the jets blow only while this globe turns.
    const GloboController* SoEnquantoGira = nullptr;

    void Update() override;

private:
    double proximo_ = 0;
};

}  // namespace varenda::draw::globe

namespace varenda::draw::globe {

/// The air jet in the exit chute past the outer valve, turning with it: every ball in the trigger
/// volume is blown outward along the volume's own -Y axis (away from the drum) at least at
/// `velocidade`, so a ball let out leaves the mouth for good and never falls back into the chute,
/// whichever way the chute points. It blows before every physics step, whatever the frame rate.
class Ejetor : public Component {
public:
    /// The least outward speed (unit: meter per second).
    float velocidade = 2.0f;
    /// When set, it blows only while this globe turns.
    const GloboController* SoEnquantoGira = nullptr;
    /// When set, it blows only while this valve is open (hidden).
    const GameObject* SoComValvulaAberta = nullptr;

    void FixedUpdate() override;
};

}  // namespace varenda::draw::globe

namespace varenda::draw::globe {

/// Shows `Peca` exactly while `Modelo` is shown: the plate that closes the loading tube below
/// comes and goes with the globe's lid.
class MesmaVisibilidade : public Component {
public:
    const GameObject* Modelo = nullptr;
    GameObject* Peca = nullptr;

    void Update() override;
};

}  // namespace varenda::draw::globe
