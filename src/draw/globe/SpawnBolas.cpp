// The ball spawners.
#include "draw/globe/SpawnBolas.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::draw::globe {
namespace {

using core::Chave;

const MembroSpawn kMegaSena{Chave::MegaSena, 60, "Chamou"};
const MembroSpawn kQuina{Chave::Quina, std::nullopt, "Chamou Quina"};
const MembroSpawn kLotoFacil{Chave::LotoFacil, std::nullopt, ""};
const MembroSpawn kLotoMania{Chave::LotoMania, std::nullopt, "Loto Mania"};

}  // namespace

SpawnadorBolas::SpawnadorBolas(const MembroSpawn& membro)
    : Bolas(static_cast<std::size_t>(core::ModalidadeDe(membro.chave).BolasNoGlobo->maximo), nullptr),
      membro_(membro) {}

int SpawnadorBolas::ContagemSpawn() const {
    return membro_.contagemFixa.value_or(static_cast<int>(Fila().size()));
}

void SpawnadorBolas::Start() { IniciarSpawn(); }

void SpawnadorBolas::IniciarSpawn() {
    if (iniciado_) return;
    iniciado_ = true;
    if (!membro_.linhaInicio.empty()) engine().GetLog().Write(std::string(membro_.linhaInicio));
    StartRoutine("AtualizarListagem", AtualizarListagem());
}

void SpawnadorBolas::Acelerar() {
    if (acelerado_ || !Spawnando()) return;
    acelerado_ = true;
    // Which point a ball falls from changes where it lies in the pile, and the pile is never
    // mixed perfectly: the turn starts at a point drawn at random, so no number is tied to one
    // point from draw to draw.
    if (!PontosRapidos.empty()) primeiroPonto_ = engine().GetRandom().Range(0, static_cast<int>(PontosRapidos.size()));
    // The routine starts again from the next ball, so the wait under way is cut short too.
    StopRoutines("AtualizarListagem");
    StartRoutine("AtualizarListagem", AtualizarListagem());
}

Vec3 SpawnadorBolas::PontoDaBola() const {
    if (!acelerado_ || PontosRapidos.empty()) return gameObject().transform.Position();
    return PontosRapidos[static_cast<std::size_t>(rapidas_ + primeiroPonto_) % PontosRapidos.size()];
}

Routine SpawnadorBolas::AtualizarListagem() {
    const double pausa = *core::ModoDe(membro_.chave, core::Modo::Globo)->PausaSpawn;
    // The count is read again before each ball: the generic globe's list is the user's.
    while (indice_ < ContagemSpawn()) {
        // The first fast ball leaves the last slow one a whole turn of the points to fall clear,
        // whichever point it takes.
        const bool primeiraRapida = acelerado_ && rapidas_ == 0 && indice_ > 0;
        const double pontos = static_cast<double>(std::max<std::size_t>(1, PontosRapidos.size()));
        co_await WaitSeconds{!acelerado_ ? pausa : primeiraRapida ? PausaRapida * pontos : PausaRapida};
        const std::vector<GameObject*>& fila = Fila();
        GameObject* molde = indice_ < static_cast<int>(fila.size()) ? fila[static_cast<std::size_t>(indice_)] : nullptr;
        if (!molde) {
            engine().GetLog().Write("Sem molde para a bola " + std::to_string(indice_ + 1));
            co_return;
        }
        clone = &scene().Instantiate(*molde, PontoDaBola(), gameObject().transform.Rotation());
        if (acelerado_) ++rapidas_;
        ++indice_;
    }
}

SpawnBolas::SpawnBolas() : SpawnadorBolas(kMegaSena) {}
SpawnBolasQuina::SpawnBolasQuina() : SpawnadorBolas(kQuina) {}
SpawnBolasLotoFacil::SpawnBolasLotoFacil() : SpawnadorBolas(kLotoFacil) {}
SpawnBolasLotoMania::SpawnBolasLotoMania() : SpawnadorBolas(kLotoMania) {}

}  // namespace varenda::draw::globe
