// The physical lottery globe and its controls.
#include "screens/globe/Globo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "draw/globe/Soprador.h"
#include "draw/globe/SoltarAutomatico.h"
#include "draw/globe/SoundGlobe.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "screens/Celebracao.h"
#include "screens/Ui.h"
#include "screens/globe/DicaGlobo.h"

namespace varenda::screens::globe {
namespace {

using physics::Material;
using physics::Motion;

constexpr float Rad(float degrees) { return degrees * kPi / 180.0f; }

// The drum's wall is a ring of plates: kSegmentos around, plus the exit hole's segment at the
// bottom. It narrows a little from the back end to the front (a cone of kInclinacao), so that at
// rest every ball rolls back and down to the exit hole, which lies at the bottom against the
// back end wall.
constexpr int kSegmentos = 24;
constexpr float kInclinacao = 12.0f;
constexpr float kMeiaEspessura = 0.025f;
// Half the side of the square exit hole and of the chute: room for one ball at a time.
constexpr float kMeioFuro = 0.06f;
// The chute's length below the hole's lowest edge: the outer valve, and past it room for a whole
// ball and the counter's volume inside the chute.
constexpr float kComprimentoCalha = 0.3f;
constexpr float kEspessuraValvula = 0.02f;
// The outer valve's middle below the hole's lowest edge: the ball that waits on it lies wholly in
// the chute, its top 5.5 cm below the drum's wall.
constexpr float kProfundidadeValvula = 0.165f;
constexpr float kVelocidadeMaximaBola = 6.0f;
// Half the thickness of the chute's side walls' colliders (see where the chute is built).
constexpr float kMeiaEspessuraLateral = 0.1f;
constexpr float kSobreposicao = 0.002f;
// The lower end of the loading tube, above the axis (see where the tube is built).
constexpr float kBaseTubo = kFimDaCalha + 3 * kRaioBola;
// Half the length of the exit hole and of the chute along the axis: a square chute keeps the
// balls in it one above the other, so the ball behind the one between the valves always rests
// above the inner valve when it closes.
constexpr float kMeioComprimentoFuro = kMeioFuro;
// The back end of the drum, and the middle of the exit hole along the axis.
constexpr float kFundo = -kComprimentoTambor / 2;
constexpr float kCentroFuro = kFundo + kMeioComprimentoFuro;

// The tray under the chute: half its floor's length (the hundred balls' tray, the others'), half
// its width; its middle lies a little off the exit hole's, toward the front.
constexpr float kMeioComprimentoBandejaLonga = 1.3f;
constexpr float kMeioComprimentoBandeja = 0.85f;
constexpr float kMeiaLarguraBandeja = 0.16f;
constexpr float kCentroBandeja = kCentroFuro + 0.04f;
// The camera's distance from the drum's middle plane, along its axis.
constexpr float kDistanciaCamera = 2.45f;

constexpr Material kBola{0.2f, 0.35f, 0.0005f};
constexpr Material kParede{0.8f, 0.3f, 0.0f};
constexpr Material kValvula{0.3f, 0.2f, 0.0f};
// The back end wall is slippery, so no ball hangs on it above the exit hole.
constexpr Material kLiso{0.0f, 0.2f, 0.0f};
constexpr Material kBandeja{0.5f, 0.1f, 0.002f};

constexpr Color kVidro{0.78f, 0.9f, 1.0f, 0.22f};
constexpr Color kMetal = Color::Hex(0x8A97A8, 0.85f);
constexpr Color kVermelho = Color::Hex(0xD64545);
constexpr Color kLaranja = Color::Hex(0xF2A93B);
constexpr Color kCinza = Color::Hex(0x5B6878);
constexpr Color kMadeira = Color::Hex(0x6B4A2E);

// The mixing blower: a puff about every `intervalo` seconds on each ball of the pile, of up to
// `impulso` upward (unit: meter per second) and up to `espalhamento` of that sideways.
struct Mistura {
    float intervalo;
    float impulso;
    float espalhamento;
    /// How much farther the sideways puff reaches along the drum's axis than across it.
    float aoLongoDoEixo;
};
constexpr Mistura kMistura{0.15f, 3.5f, 0.8f, 1.0f};
// A globe made for more than `kPilhaRasa` balls holds a pile twice as deep, and the same puffs
// left more of the order the balls fell in: after one revolution of a hundred balls, the rank
// correlation of spawn order against the place along the drum's axis stayed about +0.009
// (against ~0.002 with sixty), and the balls loaded first came out about 1.3 % more often than
// the last. Its puffs reach along the axis twice as far as across it, which left +0.005, within
// the same cap on a ball's speed. Stronger puffs did as well (+0.003) but threw a ball out of the
// drum at the top speed, and more frequent ones made it worse (+0.021): a ball already carried at
// the air's speed gains nothing from another puff.
constexpr int kPilhaRasa = 80;
constexpr Mistura kMisturaFunda{0.15f, 3.5f, 0.8f, 2.0f};

// The rotation whose columns are the unit axes x, y, z.
Quat FromBasis(Vec3 x, Vec3 y, Vec3 z) {
    float m00 = x.x, m10 = x.y, m20 = x.z, m01 = y.x, m11 = y.y, m21 = y.z, m02 = z.x, m12 = z.y, m22 = z.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {0.25f / s, (m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
    } else {
        float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
    }
    return q.Normalized();
}

// A point of the drum's inner surface in the rest frame (X the axis, Y up): `phi` from the
// bottom (unit: degree), `x` along the axis.
float RaioEm(float x) { return kRaioTambor - (x - kFundo) * std::tan(Rad(kInclinacao)); }
Vec3 Superficie(float phi, float x) {
    float r = RaioEm(x);
    return {x, -r * std::cos(Rad(phi)), r * std::sin(Rad(phi))};
}

GameObject& Caixa(Scene& scene, const std::string& nome, GameObject* pai, Vec3 centro, Quat rotacao, Vec3 meia,
                  Motion movimento, Material material, const Color* cor) {
    GameObject& o = scene.Create(nome, pai);
    o.transform.localPosition = centro;
    o.transform.localRotation = rotacao;
    physics::AddBox(o, meia, movimento, material);
    if (cor) o.render = RenderDesc{MeshKind::Box, meia * 2.0f, *cor, {}, Color::Black()};
    return o;
}

// The box of a wall plate whose inner face covers the quad a-b-c-d, its thickness outward from
// the axis.
physics::BoxPart PlacaCaixa(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Vec3 centro = (a + b + c + d) * 0.25f;
    Vec3 u = Normalize((b - a) + (c - d));
    Vec3 n = Normalize(Cross(u, (d - a) + (c - b)));
    if (Dot(n, {0, centro.y, centro.z}) < 0) n = n * -1.0f;
    Vec3 v = Cross(u, n);
    float hu = std::max(std::fabs(Dot(b - a, u)), std::fabs(Dot(c - d, u))) * 0.5f + kSobreposicao;
    float hv = std::max(std::fabs(Dot(d - a, v)), std::fabs(Dot(c - b, v))) * 0.5f + kSobreposicao;
    return {centro + n * kMeiaEspessura, FromBasis(u, n, v), {hu, kMeiaEspessura, hv}};
}

/// Whether a plate has a collider of its own, or is only drawn (its collider in a compound).
enum class Corpo { Proprio, SoDesenho };

// A wall plate of its own, drawn in `cor` when given.
GameObject& Placa(Scene& scene, const std::string& nome, GameObject* pai, const physics::BoxPart& caixa,
                  const Color* cor, Corpo corpo) {
    if (corpo == Corpo::Proprio) return Caixa(scene, nome, pai, caixa.center, caixa.rotation, caixa.halfExtents, Motion::Kinematic, kParede, cor);
    GameObject& o = scene.Create(nome, pai);
    o.transform.localPosition = caixa.center;
    o.transform.localRotation = caixa.rotation;
    if (cor) o.render = RenderDesc{MeshKind::Box, caixa.halfExtents * 2.0f, *cor, {}, Color::Black()};
    return o;
}

struct Pecas {
    GameObject* tampa;
    GameObject* valvula;
    GameObject* valvulaInterna;
    GameObject* valvulaStart;
    GameObject* contagem;
    /// The jet that clears the chute while the drum turns; it needs the drum's controller.
    draw::globe::Ejetor* retorno;
};

// The drum's wall of plates and the lid over its opening, which it returns.
GameObject& MontarParedes(Scene& scene, GameObject& estrutura, Color cor, float delta) {
    const float passo = (360.0f - 2 * delta) / kSegmentos;
    const float meio = kComprimentoTambor / 2;
    // Along the axis: the exit hole's column at the back, then the rest of the drum.
    const float colunas[3] = {kFundo, kFundo + 2 * kMeioComprimentoFuro, meio};

    GameObject& tampa = scene.Create("Tampa", &estrutura);
    tampa.SetActive(false);

    // The plates either as one compound body per part that moves as a whole (the wall, the lid),
    // each plate running the drum's whole length where no exit hole cuts it, or as one body per
    // plate and column.
    const bool composto = physics::CurrentTuning(scene.GetEngine()).compoundWalls;
    std::vector<physics::BoxPart> paredes, pedacosTampa;
    int parede = 0, pedacoTampa = 0;
    auto quad = [&](float phi0, float phi1, int de, int ate, bool naTampa) {
        float x0 = colunas[de], x1 = colunas[ate];
        physics::BoxPart caixa =
            PlacaCaixa(Superficie(phi0, x0), Superficie(phi1, x0), Superficie(phi1, x1), Superficie(phi0, x1));
        if (naTampa) {
            Placa(scene, "TampaPeca" + std::to_string(++pedacoTampa), &tampa, caixa, &cor, composto ? Corpo::SoDesenho : Corpo::Proprio);
            pedacosTampa.push_back(caixa);
        } else if (composto) {
            paredes.push_back(caixa);
        } else {
            Placa(scene, "Parede" + std::to_string(++parede), &estrutura, caixa, nullptr, Corpo::Proprio);
        }
    };
    for (int k = 0; k < kSegmentos; ++k) {
        float phi0 = delta + k * passo, phi1 = phi0 + passo;
        // The two segments either side of the top form the opening that the lid closes.
        bool abertura = k == kSegmentos / 2 - 1 || k == kSegmentos / 2;
        if (composto) {
            quad(phi0, phi1, 0, 2, abertura);
        } else {
            for (int coluna = 0; coluna < 2; ++coluna) quad(phi0, phi1, coluna, coluna + 1, abertura);
        }
    }
    // The exit hole's segment: the wall in front of the hole only.
    quad(-delta, delta, 1, 2, false);
    if (composto) {
        GameObject& casco = scene.Create("Paredes", &estrutura);
        physics::AddCompound(casco, paredes, Motion::Kinematic, kParede);
        physics::AddCompound(tampa, pedacosTampa, Motion::Kinematic, kParede);
    }
    return tampa;
}

void MontarTampos(Scene& scene, GameObject& estrutura) {
    const float meio = kComprimentoTambor / 2;
    const bool composto = physics::CurrentTuning(scene.GetEngine()).compoundWalls;
    // End walls, reaching past the plates' outer edges. Inside the drum only their flat faces
    // count, so a square plate does what a disc does, at the price of a closed-form contact; its
    // corners stay clear of the chute's inside and of the balls' way in and out.
    const float raioTampo = kRaioTambor + 3 * kMeiaEspessura;
    for (int lado : {-1, 1}) {
        GameObject& tampo = scene.Create(lado < 0 ? "TampoTras" : "TampoFrente", &estrutura);
        const Material material = lado < 0 ? kLiso : kParede;
        if (composto) {
            // Thick outward, as the chute's side walls, for the balls that the blower throws at
            // them; nothing else lies there, and the drum drawn is the same.
            tampo.transform.localPosition = {lado * (meio + kMeiaEspessuraLateral), 0, 0};
            physics::AddBox(tampo, {kMeiaEspessuraLateral, raioTampo, raioTampo}, Motion::Kinematic, material);
            continue;
        }
        tampo.transform.localPosition = {lado * (meio + kMeiaEspessura), 0, 0};
        physics::AddCylinderX(tampo, raioTampo, kMeiaEspessura, Motion::Kinematic, material);
    }
}

void MontarCalha(Scene& scene, GameObject& estrutura, float delta, float topo, float fim) {
    const float frente = -RaioEm(kFundo + 2 * kMeioComprimentoFuro) * std::cos(Rad(delta));
    const float centroCalha = (frente + fim) / 2;
    const float meiaCalha = (frente - fim) / 2;
    for (int lado : {-1, 1}) {
        Caixa(scene, lado < 0 ? "Calha1" : "Calha2", &estrutura,
              {kCentroFuro + lado * (kMeioComprimentoFuro + kMeiaEspessura), centroCalha, 0}, Quat::Identity(),
              {kMeiaEspessura, meiaCalha, kMeioFuro + 2 * kMeiaEspessura}, Motion::Kinematic, kParede, &kMetal);
        // The side walls across the drum's turn are the only ones that the turn drives against a
        // ball along their own normal: at speed 5 the chute's wall moves 5 cm in one physics step,
        // and a ball held back by the pile behind it could end a step with its centre past a thin
        // wall's middle and be pushed out through it. Their colliders are therefore thick,
        // outward from the same inner face, while the plate drawn keeps its thickness.
        // Their tops end at the hole's lowest edge: the drum's wall, sloping down to the back, lies
        // lower there than at the hole's front edge, and a thick top reaching to the front edge
        // stood out of the wall beside the hole as a flat shelf on which a lone ball came to rest.
        const float zInterno = lado * kMeioFuro;
        const float centroLateral = (topo + fim) / 2;
        GameObject& lateral = Caixa(scene, lado < 0 ? "Calha3" : "Calha4", &estrutura,
                                    {kCentroFuro, centroLateral, zInterno + lado * kMeiaEspessuraLateral}, Quat::Identity(),
                                    {kMeioComprimentoFuro, (topo - fim) / 2, kMeiaEspessuraLateral}, Motion::Kinematic,
                                    kParede, nullptr);
        GameObject& vista = scene.Create(lateral.Name() + "Placa", &lateral);
        vista.transform.localPosition = {0, centroCalha - centroLateral, lado * (kMeiaEspessura - kMeiaEspessuraLateral)};
        vista.render = RenderDesc{MeshKind::Box, Vec3{kMeioComprimentoFuro, meiaCalha, kMeiaEspessura} * 2.0f, kMetal, {},
                                  Color::Black()};
    }
}

void MontarSopradorDaSaida(Scene& scene, GameObject& estrutura, float topo, bool esvazia) {
    // Air jets at the exit: balls piled there wedge each other above the hole (over a hole just
    // wider than a ball, two balls from either side can lean on each other), and the puffs keep
    // lifting them until one drops in. The volume starts above a ball that waits on the closed
    // inner valve, so the puffs never lift a ball back out of the exit.
    GameObject& ar = scene.Create("Soprador", &estrutura);
    ar.transform.localPosition = {kFundo + 0.15f, topo + 0.085f + 0.1f, 0};
    physics::AddTrigger(ar, {0.15f, 0.1f, 0.2f});
    auto& sopro = ar.AddComponent<draw::globe::Soprador>();
    // All at once, so the pile over the hole lifts as a whole and a wedge comes apart (a puff on
    // one ball under a big pile is lost in it), and every half second: a puff lifts a ball about
    // 20 cm and it lands 0.4 s later, so it has time to roll into the hole before the next one.
    // Puffs every 0.35 s kept a small pile in the air for whole seconds, and no ball came out.
    sopro.intervalo = 0.5f;
    sopro.impulso = 2.0f;
    // A globe drawn down to its last balls (the generic globe's draw lets out every ball) puffs
    // only where two balls can wedge: a lone ball rolls into the hole by itself, and a puff
    // would only throw it back off it. The lottery globes keep a pile to the end.
    if (esvazia) sopro.minimoBolas = 2;
}

// The valves, the jets in the chute and the counter's volume; with the lid, the parts the
// globe works.
Pecas MontarValvulas(Scene& scene, GameObject& estrutura, GameObject& tampa, float topo, float fim) {
    // The inner valve closes through the point where the ball waiting on the outer valve touches
    // the ball behind it, so it cuts each of them by half its thickness, at their poles, and
    // pushes the first one out and the second one back. A valve closing higher up cut the ball
    // behind through its lower half: when a fast spin pressed the column into the chute, that
    // ball's centre came level with the valve, and the valve shot it out through the chute's side.
    const Vec3 meiaValvula{kMeioComprimentoFuro, kEspessuraValvula / 2, kMeioFuro};
    const float yStart = topo - kEspessuraValvula / 2;
    const float yExterna = topo - kProfundidadeValvula;
    const float yInterna = yExterna + kEspessuraValvula / 2 + 2 * kRaioBola;
    GameObject& start = Caixa(scene, "ValvulaStart", &estrutura, {kCentroFuro, yStart, 0}, Quat::Identity(), meiaValvula,
                              Motion::Kinematic, kValvula, &kCinza);
    GameObject& interna = Caixa(scene, "ValvulaInterna", &estrutura, {kCentroFuro, yInterna, 0}, Quat::Identity(), meiaValvula,
                                Motion::Kinematic, kValvula, &kLaranja);
    GameObject& externa = Caixa(scene, "Valvula", &estrutura, {kCentroFuro, yExterna, 0}, Quat::Identity(), meiaValvula,
                                Motion::Kinematic, kValvula, &kVermelho);
    // Closed outer valve, open inner valve: balls roll down to the outer valve.
    interna.SetActive(false);
    // While the drum turns with the inner valve open, a jet in the chute blows the balls in it
    // back into the drum: the ball that dropped into the exit when the spin began, from the
    // bottom of the pile where the first balls in lie, would otherwise ride the whole spin there
    // and be the first one drawn. When the drum stops, the next ball comes down from the mixed
    // pile. The jet turns with the chute; its volume's -Y points into the drum.
    GameObject& retorno = scene.Create("JatoRetorno", &estrutura);
    const float topoCamara = yStart - kEspessuraValvula / 2, fundoCamara = yExterna + kEspessuraValvula / 2;
    retorno.transform.localPosition = {kCentroFuro, (topoCamara + fundoCamara) / 2, 0};
    retorno.transform.localRotation = Quat::AngleAxis(180, {0, 0, 1});
    physics::AddTrigger(retorno, {kMeioComprimentoFuro, (topoCamara - fundoCamara) / 2, kMeioFuro});
    draw::globe::Ejetor& jatoRetorno = retorno.AddComponent<draw::globe::Ejetor>();
    jatoRetorno.velocidade = 1.5f;
    jatoRetorno.SoComValvulaAberta = &interna;

    // Where a ball let out counts as gone: 6.5 cm past where it waits on the closed outer valve.
    // A ball that falls onto the closed valve at up to 3.6 m/s (a faster one meets the contact
    // that the continuous collision test predicts for it) sinks into it by up to one physics
    // step, 6 cm, before the valve pushes it back, and that ball must be neither blown out nor
    // counted.
    const float soboValvula = yExterna - kEspessuraValvula / 2;
    const float saida = soboValvula - 0.045f;
    // From there on, a jet turning with the chute blows each ball away from the drum: a ball let
    // out leaves the mouth for good and never falls back into a chute that turns upward.
    GameObject& ejetor = scene.Create("Ejetor", &estrutura);
    ejetor.transform.localPosition = {kCentroFuro, (saida + fim - kRaioBola) / 2, 0};
    physics::AddTrigger(ejetor, {kMeioComprimentoFuro, (saida - fim + kRaioBola) / 2, kMeioFuro});
    ejetor.AddComponent<draw::globe::Ejetor>().velocidade = 2.0f;
    // The counter's volume inside the chute from there on, turning with it: every ball let out
    // passes it once on its way down the chute, whichever way the chute points, also while the
    // drum turns and throws it out. It ends a ball's radius inside the mouth, so that no ball
    // outside the chute ever touches it: a volume beyond the mouth swept round with the drum and
    // met the balls thrown out earlier as they fell past the drum, and counted them again.
    const float deContagem = saida, ateContagem = fim + kRaioBola;
    GameObject& contagem = scene.Create("ContagemVolume", &estrutura);
    contagem.transform.localPosition = {kCentroFuro, (deContagem + ateContagem) / 2, 0};
    physics::AddTrigger(contagem, {kMeioComprimentoFuro, (deContagem - ateContagem) / 2, kMeioFuro});
    return {&tampa, &externa, &interna, &start, &contagem, &jatoRetorno};
}

// The drum's colliders, the lid, the chute and its valves, in the rest frame `estrutura`.
Pecas MontarTambor(Scene& scene, GameObject& estrutura, Color cor, bool esvazia) {
    const float delta = std::asin(kMeioFuro / kRaioTambor) * 180.0f / kPi;
    GameObject& tampa = MontarParedes(scene, estrutura, cor, delta);
    MontarTampos(scene, estrutura);
    // The chute below the hole, fixed to the drum; its top meets the hole's front edge, the
    // highest point of the hole, and `topo` is the hole's lowest point, at the back.
    const float topo = -kRaioTambor * std::cos(Rad(delta));
    const float fim = topo - kComprimentoCalha;
    MontarCalha(scene, estrutura, delta, topo, fim);
    MontarSopradorDaSaida(scene, estrutura, topo, esvazia);
    return MontarValvulas(scene, estrutura, tampa, topo, fim);
}

// The blower that mixes the balls while the drum turns. Its volume stays put under the turning
// drum and covers the lower part of it, where the pile lies whichever way the drum points, from
// the bottom of the wall up to the axis, and not the exit chute below. The puffs lift the balls
// of the pile into the drum's upper part at moments of their own, so after one revolution the
// balls lie in an order that has nothing to do with the order they fell in.
void MontarSopradorDeMistura(Scene& scene, const draw::globe::GloboController& controlador, int bolas) {
    if (!scene.GetEngine().GetSettings().globeBlower) return;
    GameObject& ar = scene.Create("SopradorMistura");
    const float fundo = -(kRaioTambor - kMeiaEspessura);
    ar.transform.localPosition = {0, fundo / 2, 0};
    physics::AddTrigger(ar, {kComprimentoTambor / 2, -fundo / 2, kRaioTambor});
    auto& sopro = ar.AddComponent<draw::globe::Soprador>();
    sopro.SoEnquantoGira = &controlador;
    sopro.aoAcaso = true;
    const Mistura& mistura = bolas > kPilhaRasa ? kMisturaFunda : kMistura;
    sopro.intervalo = mistura.intervalo;
    sopro.impulso = mistura.impulso;
    sopro.espalhamento = mistura.espalhamento;
    sopro.aoLongoDoEixo = mistura.aoLongoDoEixo;
}

// A glass tube closed at the top around the spawner and the loader's volume, above the view. It
// is open below toward the drum's opening while the balls fall in, and a plate closes it with the
// lid: a ball thrown out of the chute during a spin cannot fly into the loader's volume and be
// counted as coming in. Its lower end lies more than a ball above the turning chute's mouth, so a
// ball that the chute throws straight up leaves the chute whole before it meets the plate: a
// plate just past the mouth held such a ball in it while the chute's walls dragged it round.
void MontarTuboDeCarga(Scene& scene, GameObject& tampa) {
    GameObject& tubo = scene.Create("TuboCarga");
    const float de = kBaseTubo, ate = kBaseTubo + 0.28f;
    const float meiaAltura = (ate - de) / 2, centro = (ate + de) / 2;
    const float mx = kComprimentoTambor / 2 - 0.01f, mz = 0.2f, e = 0.01f;
    tubo.transform.localPosition = {0, centro, 0};
    for (int lado : {-1, 1}) {
        Caixa(scene, lado < 0 ? "TuboTras" : "TuboFrente", &tubo, {lado * (mx + e), 0, 0}, Quat::Identity(),
              {e, meiaAltura, mz + 2 * e}, Motion::Static, kParede, lado < 0 ? &kVidro : nullptr);
        Caixa(scene, lado < 0 ? "TuboEsquerda" : "TuboDireita", &tubo, {0, 0, lado * (mz + e)}, Quat::Identity(),
              {mx, meiaAltura, e}, Motion::Static, kParede, &kVidro);
    }
    Caixa(scene, "TuboTopo", &tubo, {0, meiaAltura + e, 0}, Quat::Identity(), {mx + 2 * e, e, mz + 2 * e}, Motion::Static,
          kParede, &kVidro);
    GameObject& fundo = Caixa(scene, "TuboFundo", &tubo, {0, -meiaAltura - e, 0}, Quat::Identity(),
                              {mx + 2 * e, e, mz + 2 * e}, Motion::Static, kParede, &kVidro);
    fundo.SetActive(false);
    auto& segue = tubo.AddComponent<draw::globe::MesmaVisibilidade>();
    segue.Modelo = &tampa;
    segue.Peca = &fundo;
}

/// Knocks once for each ball that lands in the tray.
class SomDaBandeja : public Component {
public:
    AudioSource* Fonte = nullptr;
    void OnTriggerEnter(GameObject& other) override {
        if (other.Name().ends_with("(Clone)") && caidas_.insert(&other).second && Fonte)
            Fonte->PlayOneShot(SoundClip{"bandeja"}, 0.5f);
    }

private:
    std::set<const GameObject*> caidas_;
};

// A volume just over the tray's floor, from end to end, that hears the balls land.
void MontarSomDaBandeja(Scene& scene) {
    GameObject& volume = scene.Create("BandejaSom");
    volume.transform.localPosition = {kCentroBandeja, -1.45f - 0.03f, 0};
    physics::AddTrigger(volume, {0.16f, 0.06f, 1.2f});
    auto& som = volume.AddComponent<SomDaBandeja>();
    som.Fonte = &volume.AddComponent<AudioSource>();
}

// The tray below the counter's volume: a low ridge under the exit spreads the drawn balls
// to both sides, where they come to rest in view. A globe that lets out every one of up to a
// hundred balls gets a longer tray, which its wide, low view still shows whole.
void MontarBandeja(Scene& scene, bool cemBolas) {
    GameObject& bandeja = scene.Create("Bandeja");
    bandeja.transform.localPosition = {kCentroBandeja, -1.45f, 0};
    const float meioComprimento = cemBolas ? kMeioComprimentoBandejaLonga : kMeioComprimentoBandeja,
                meiaLargura = kMeiaLarguraBandeja, queda = 6.0f;
    // The walls' half height: the balls that fall onto a long pile and bounce off it stay in.
    const float meiaAltura = cemBolas ? 0.25f : 0.14f;
    for (int lado : {-1, 1}) {
        Quat inclinada = Quat::AngleAxis(lado * queda, {1, 0, 0});
        float z = lado * meioComprimento / 2;
        Caixa(scene, lado < 0 ? "BandejaPiso1" : "BandejaPiso2", &bandeja,
              {0, -std::sin(Rad(queda)) * meioComprimento / 2 - 0.02f, z}, inclinada,
              {meiaLargura, 0.02f, meioComprimento / 2 + 0.01f}, Motion::Static, kBandeja, &kMadeira);
        // The camera looks from +X: the front wall holds the balls but is not drawn.
        Caixa(scene, lado > 0 ? "BandejaFrente" : "BandejaTras", &bandeja, {lado * (meiaLargura + 0.02f), 0.0f, 0},
              Quat::Identity(), {0.02f, meiaAltura, meioComprimento + 0.04f}, Motion::Static, kBandeja,
              lado > 0 ? nullptr : &kMadeira);
        Caixa(scene, lado < 0 ? "BandejaPonta1" : "BandejaPonta2", &bandeja, {0, 0.0f, lado * (meioComprimento + 0.02f)},
              Quat::Identity(), {meiaLargura + 0.04f, meiaAltura, 0.02f}, Motion::Static, kBandeja, &kMadeira);
    }
}

std::vector<GameObject*> MontarMoldes(Scene& scene, core::Chave chave, Color cor) {
    const core::Modalidade& jogo = core::ModalidadeDe(chave);
    GameObject& holder = scene.Create("Moldes");
    holder.SetActive(false);
    std::vector<GameObject*> moldes;
    for (int n = jogo.MenorNumero; n <= jogo.MaiorNumero; ++n) {
        GameObject& bola = scene.Create(core::DoisDigitos(n), &holder);
        physics::AddSphere(bola, kRaioBola, 0.01f, kBola);
        // Faster than any ball of a lottery machine flies: the drum's wall at its edge moves at
        // 2.6 m/s at top speed, and a ball falls into the drum at about 5 m/s.
        physics::SetSpeedLimit(bola, kVelocidadeMaximaBola);
        bola.render = RenderDesc{MeshKind::Sphere, {2 * kRaioBola, 2 * kRaioBola, 2 * kRaioBola}, cor,
                                 core::FormaSimples(n), screens::theme::InkOn(cor)};
        moldes.push_back(&bola);
    }
    return moldes;
}

GameObject& MontarControles(Scene& scene, draw::globe::GloboController& globo, draw::globe::SoundGlobe& somGiro,
                            draw::globe::SoundGlobe& somBola, draw::globe::SoltarAutomatico& automatico, Color cor, float y) {
    constexpr float kLado = screens::ui::kTouchSize;
    constexpr float kLinha2 = 10 + kLado + 10;
    constexpr float kLinha3 = kLinha2 + kLado + 10;
    GameObject& controles =
        screens::ui::Panel(scene, "Controles", nullptr, {10, y, kCanvasWidth - 20, kAlturaControles}, screens::theme::kSurface);
    screens::ui::Button(scene, "GirarGlobo", &controles, {15, 10, 200, kLado}, "Girar",
               [&globo, &somGiro] {
                   globo.GirarGlobo();
                   somGiro.Girar();
               },
               cor);
    screens::ui::Label(scene, "VelocidadeRotulo", &controles, {222, 10, 160, kLado}, "Velocidade", screens::theme::kSmallSize,
              screens::theme::kTextMuted, TextAlign::Right);
    screens::ui::StepButton(scene, "DiminuirVelocidade", &controles, {388, 10, kLado, kLado}, false,
                   [&globo] { globo.DiminuirVelocidade(); });
    screens::ui::Label(scene, "VelocidadeTxt", &controles, {388 + kLado, 10, 112, kLado}, "3", screens::theme::kHeadingSize);
    screens::ui::StepButton(scene, "AumentarVelocidade", &controles, {500 + kLado, 10, kLado, kLado}, true,
                   [&globo] { globo.AumentarVelocidade(); }, cor);
    screens::ui::Button(scene, "SoltarBola", &controles, {15, kLinha2, 325, kLado}, kLegendaSoltar,
               [&globo, &somBola] {
                   globo.SoltarBola();
                   somBola.Girar();
               },
               screens::theme::kAccent);
    screens::ui::Button(scene, "PrenderBola", &controles, {351, kLinha2, 325, kLado}, kLegendaPreparar,
               [&globo] { globo.PrenderBola(); });
    // Beside the valves, the same two valves worked for the player: one ball a tap, or all.
    screens::ui::Button(scene, "ProximaBola", &controles, {15, kLinha3, 325, kLado}, kLegendaProxima,
               [&automatico] { automatico.ProximaBola(); }, screens::theme::kNeutralButton);
    automatico.BotaoSoltarTodas =
        &screens::ui::Button(scene, "SoltarTodas", &controles, {351, kLinha3, 325, kLado}, kLegendaSoltarTodas,
                    [&automatico] { automatico.SoltarTodas(); }, screens::theme::kNeutralButton);
    automatico.LegendaSoltarTodas = kLegendaSoltarTodas;
    automatico.LegendaParar = kLegendaParar;
    globo.VelocidadeTxt = scene.Find("VelocidadeTxt");
    return controles;
}

/// Words the exit confirmation's question as the draw stands: only a draw begun and not yet
/// saved is lost by leaving.
class PerguntaAoSair : public Component {
public:
    PerguntaAoSair(const draw::globe::ContadorSorteados& contador, GameObject& pergunta)
        : contador_(contador), pergunta_(pergunta) {}
    void Update() override { pergunta_.SetText(Texto()); }
    void Start() override { Update(); }

private:
    std::string Texto() const {
        if (contador_.Salvo()) return "Deseja sair do globo? Seu jogo já está salvo.";
        if (!contador_.ListaSorteados.empty()) return "Deseja sair do globo? O sorteio em andamento será perdido.";
        return "Deseja sair do globo?";
    }
    const draw::globe::ContadorSorteados& contador_;
    GameObject& pergunta_;
};

void MontarCamera(Scene& scene, const Layout& layout, bool bandejaLonga) {
    scene.camera.enabled = true;
    const Enquadramento quadro = Enquadrar(layout.vista, bandejaLonga);
    scene.camera.position = {kDistanciaCamera, -quadro.mira, 0};
    scene.camera.target = {0, -quadro.mira, 0};
    scene.camera.fovDegrees = quadro.Angulo();
    scene.camera.viewport = layout.vista;
    scene.camera.background = screens::theme::kBackground;
}

// The count of the balls in the globe, with its caption and its total.
void MontarContador(Scene& scene, const Layout& layout, const core::BolasGlobo& bolas) {
    // In the corner left of the drum, clear of its rim: the caption above the count.
    screens::ui::Label(scene, "ContadorRotulo", nullptr, {14, layout.vista.y + 8, 196, 34}, "Bolas no globo",
              screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Left);
    screens::ui::Label(scene, "Contador", nullptr, {14, layout.vista.y + 42, 54, 44}, "0", screens::theme::kBodySize, screens::theme::kText,
              TextAlign::Right);
    // The total beside the count, so the wait for the controls reads as progress.
    // Where the user chooses the balls, the screen keeps the total up to date itself.
    screens::ui::Label(scene, "ContadorTotal", nullptr, {72, layout.vista.y + 42, 100, 44},
              bolas.EscolhaDoUsuario() ? "" : "de " + std::to_string(bolas.maximo), screens::theme::kBodySize,
              screens::theme::kTextMuted, TextAlign::Left);
}

draw::globe::SoltarAutomatico& MontarSoltarAutomatico(Scene& scene, draw::globe::GloboController& controlador, GameObject* contagem,
                                                draw::globe::SoundGlobe& somGiro, draw::globe::SoundGlobe& somBola) {
    // The automatic releases work the valves through the buttons' own operations, sounds and all.
    auto& automatico = scene.Create("SoltarAutomatico").AddComponent<draw::globe::SoltarAutomatico>();
    automatico.Globo = &controlador;
    automatico.Contagem = contagem;
    automatico.Girar = [&controlador, &somGiro] {
        controlador.GirarGlobo();
        somGiro.Girar();
    };
    automatico.Soltar = [&controlador, &somBola] {
        controlador.SoltarBola();
        somBola.Girar();
    };
    automatico.Preparar = [&controlador] { controlador.PrenderBola(); };
    return automatico;
}

void MontarDica(Scene& scene, core::Chave chave, const Layout& layout, draw::globe::GloboController& controlador,
                draw::globe::SoltarAutomatico& automatico, GameObject& controles, GameObject* contagem) {
    // The hint line just above the tray, on a strip of its own so it reads over the 3D view.
    // Placed by the drum: in the middle of a view made taller, at the drum's size.
    const Enquadramento quadro = Enquadrar(layout.vista, chave == core::Chave::GloboGenerico);
    GameObject& faixa = screens::ui::Panel(scene, "DicaFaixa", nullptr, {0, quadro.Y(0.74f), kCanvasWidth, 52},
                                  Color{screens::theme::kBackground.r, screens::theme::kBackground.g, screens::theme::kBackground.b, 0.82f},
                                  WidgetShape::Rectangle);
    auto& dica = faixa.AddComponent<DicaGlobo>();
    dica.Globo = &controlador;
    dica.Automatico = &automatico;
    dica.Controles = &controles;
    dica.Contagem = contagem;
    dica.Texto = &screens::ui::Label(scene, "Dica", &faixa, {12, 0, kCanvasWidth - 24, 52}, TextoDoPasso(Passo::Enchendo, 3),
                            screens::theme::kHintSize, screens::theme::kText);
    dica.BotaoGirar = scene.Find("GirarGlobo");
    dica.BotaoSoltar = scene.Find("SoltarBola");
    dica.BotaoPreparar = scene.Find("PrenderBola");
    // Once the draw is complete, the game as saved, ascending, while the slots keep the order
    // drawn: in the free band between the exit and the hint, or over the resting drum for the
    // games of fifty numbers and more.
    const bool longo = chave == core::Chave::LotoMania || chave == core::Chave::GloboGenerico;
    const float base = layout.vista.h - screens::ui::ExtraHeight(scene);
    const float topo = longo ? std::max(layout.vista.y + 92, quadro.Y(92 / base)) : quadro.Y(0.585f);
    const float altura = quadro.Y(0.735f) - topo;
    dica.JogoSalvo = &screens::ui::Panel(scene, "JogoSalvo", nullptr, {20, topo, kCanvasWidth - 40, altura},
                                screens::theme::kSurface);
    dica.JogoSalvoTexto = &screens::ui::Label(scene, "JogoSalvoTexto", dica.JogoSalvo, {10, 4, kCanvasWidth - 60, altura - 8},
                                     "", longo ? screens::theme::kButtonSize : screens::theme::kBodySize, screens::theme::kText);
    dica.JogoSalvo->SetActive(false);
}

}  // namespace

float Enquadramento::Angulo() const {
    return 2 * std::atan(vista.h / (2 * escala * kDistanciaCamera)) * 180 / kPi;
}

Enquadramento Enquadrar(Rect vista, bool bandejaLonga) {
    // The tray's ends are the widest part of the picture: the front corners of its end walls,
    // a little nearer the camera than the drum's middle, stay a margin inside the canvas.
    constexpr float kMargem = 12;
    const float ponta = (bandejaLonga ? kMeioComprimentoBandejaLonga : kMeioComprimentoBandeja) + 0.04f;
    const float frente = kCentroBandeja + kMeiaLarguraBandeja + 0.04f;
    const float maisLargo = (kCanvasWidth / 2 - kMargem) * (kDistanciaCamera - frente) / kDistanciaCamera / ponta;
    // Up and down, the drum's front rim and the front of the tray's ends, the nearest parts,
    // as far from the aim on the picture: the hundred balls' deeper tray asks the view to show
    // a little more.
    const float mira = bandejaLonga ? 0.576f : 0.521f;
    const float altura = bandejaLonga ? 2.42f : Enquadramento::kAlturaMostrada;
    return {vista, std::min(vista.h / altura, maisLargo), mira};
}

Globo MontarGlobo(Scene& scene, core::Chave chave, const std::string& titulo, Color cor, const Layout& layout) {
    Globo g;
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, titulo, cor);
    screens::ui::BackButton(scene);
    screens::ui::ShareButton(scene);

    const core::BolasGlobo bolas = core::ModalidadeDe(chave).BolasNoGlobo.value_or(core::BolasGlobo{0, 0});
    MontarCamera(scene, layout, bolas.EscolhaDoUsuario());

    // The drum turns about its own X axis; its structure is laid out in the rest frame.
    GameObject& globo = scene.Create("Globo");
    globo.transform.localRotation = Quat::AngleAxis(kAnguloRepouso, {1, 0, 0});
    globo.render = RenderDesc{MeshKind::Drum, {2 * kRaioTambor + 0.04f, kComprimentoTambor, 0}, kVidro, {}, Color::Black()};
    GameObject& estrutura = scene.Create("Estrutura", &globo);
    estrutura.transform.localRotation = Quat::AngleAxis(-kAnguloRepouso, {1, 0, 0});
    Pecas pecas = MontarTambor(scene, estrutura, cor, bolas.EscolhaDoUsuario());
    auto& controlador = globo.AddComponent<draw::globe::GloboController>();
    controlador.Valvula = pecas.valvula;
    controlador.ValvulaInterna = pecas.valvulaInterna;
    controlador.ValvulaStart = pecas.valvulaStart;

    pecas.retorno->SoEnquantoGira = &controlador;
    MontarSopradorDeMistura(scene, controlador, bolas.maximo);
    MontarBandeja(scene, bolas.EscolhaDoUsuario());
    MontarSomDaBandeja(scene);

    // Balls drop from a little beside the middle of the opening, so they never stack up.
    g.spawner = &scene.Create("Spawner");
    g.spawner->transform.localPosition = {0.06f, kBaseTubo + 0.19f, 0.035f};
    // The loader's volume between the spawner and the opening, beyond the reach of the exit
    // chute: a turning drum swings the chute, with the ball waiting in it, over the opening,
    // and that ball must not be counted as coming in again. It lies in the middle of the loading
    // tube, under the spawner, a ball's width and more clear of the tube's walls: a ball thrown
    // against the tube from outside, sunk into its thin glass, must not touch it.
    g.carga = &scene.Create("CargaVolume");
    g.carga->transform.localPosition = {0, kBaseTubo + 0.08f, 0};
    physics::AddTrigger(*g.carga, {0.1f, 0.04f, 0.1f});
    MontarTuboDeCarga(scene, *pecas.tampa);
    g.contagem = pecas.contagem;

    g.moldes = MontarMoldes(scene, chave, cor);

    MontarContador(scene, layout, bolas);

    GameObject& sons = scene.Create("Sons");
    auto& fonte = sons.AddComponent<AudioSource>();
    auto& somGiro = sons.AddComponent<draw::globe::SoundGlobe>();
    somGiro.Source = &fonte;
    somGiro.Globo = SoundClip{"globo"};
    auto& somBola = sons.AddComponent<draw::globe::SoundGlobe>();
    somBola.Source = &fonte;
    somBola.Globo = SoundClip{"bola"};

    auto& automatico = MontarSoltarAutomatico(scene, controlador, pecas.contagem, somGiro, somBola);
    g.controles = &MontarControles(scene, controlador, somGiro, somBola, automatico, cor, layout.yControles);
    g.controles->SetActive(false);

    MontarDica(scene, chave, layout, controlador, automatico, *g.controles, pecas.contagem);

    controlador.MenuSair = &screens::ui::Confirmation(
        scene, "MenuSair", "Deseja sair do globo?", "SairSim", "Sair",
        [&controlador] { controlador.SairSim(); }, "SairNao", "Ficar", [&controlador] { controlador.SairNao(); });

    g.globo = &globo;
    g.controlador = &controlador;
    g.tampa = pecas.tampa;
    g.valvula = pecas.valvula;
    g.valvulaInterna = pecas.valvulaInterna;
    g.valvulaStart = pecas.valvulaStart;
    return g;
}

void MontarCasas(Scene& scene, draw::globe::ContadorSorteados& contador, Color cor, const Layout& layout) {
    const auto nomes = contador.NomesCasas();
    const auto textos = contador.NomesTextos();
    const float passoX = (kCanvasWidth - 20) / static_cast<float>(layout.colunas);
    const float passoY = layout.casa + 6;
    for (std::size_t k = 0; k < nomes.size(); ++k) {
        float x = 10 + (k % layout.colunas) * passoX + (passoX - layout.casa) / 2;
        float y = layout.yCasas + (k / layout.colunas) * passoY;
        GameObject& casa = screens::ui::Image(scene, nomes[k], nullptr, {x, y, layout.casa, layout.casa}, cor, WidgetShape::Circle);
        GameObject& texto = screens::ui::Label(scene, textos[k], &casa, {0, 0, layout.casa, layout.casa}, "",
                                      std::clamp(layout.casa * 0.55f, screens::theme::kSmallSize, screens::theme::kBodySize),
                                      screens::theme::InkOn(cor));
        casa.SetActive(false);
        contador.Casas[k] = &casa;
        contador.CasasTexto[k] = &texto;
    }
    GameObject& reset = screens::ui::Button(scene, "Reset", nullptr, {160, layout.yControles + 30, 400, 110}, "Novo Sorteio",
                                   [&contador] { contador.Resetar(); }, screens::theme::kAccent);
    contador.Reset = &reset;
    // Over the 3D view, which holds no control, once the draw is complete.
    Celebracao& festa = MontarCelebracao(scene, layout.vista, {cor, screens::theme::kAccent, screens::theme::kText, screens::theme::kDanger});
    for (GameObject* casa : contador.Casas) festa.Numeros.push_back(casa);
    festa.Concluido = [&contador] { return contador.Completo(); };
    if (GameObject* pergunta = scene.Find("MenuSairPergunta"))
        scene.Create("PerguntaAoSair").AddComponent<PerguntaAoSair>(contador, *pergunta);
}

GameObject& MontarSorteados(Scene& scene, const std::string& nome, const Layout& layout) {
    screens::ui::Label(scene, nome + "Rotulo", nullptr, {474, layout.yEscolha, 150, screens::ui::kTouchSize}, "Sorteados:",
              screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Right);
    return screens::ui::Label(scene, nome, nullptr, {628, layout.yEscolha, 82, screens::ui::kTouchSize}, "0", screens::theme::kHeadingSize);
}

}  // namespace varenda::screens::globe
