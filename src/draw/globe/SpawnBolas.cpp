// The ball spawners.
#include "draw/globe/SpawnBolas.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::globe {
namespace {

using core::Chave;

const MembroSpawn kMegaSena{Chave::MegaSena, 0.5, 60, "Chamou"};
const MembroSpawn kQuina{Chave::Quina, 0.3, std::nullopt, "Chamou Quina"};
const MembroSpawn kLotoFacil{Chave::LotoFacil, 0.3, std::nullopt, ""};
const MembroSpawn kLotoMania{Chave::LotoMania, 0.3, std::nullopt, "Loto Mania"};

}  // namespace

SpawnadorBolas::SpawnadorBolas(const MembroSpawn& membro)
    : Bolas(static_cast<std::size_t>(core::ModalidadeDe(membro.chave).BolasNoGlobo->maximo), nullptr),
      membro_(membro) {}

int SpawnadorBolas::ContagemSpawn() const {
    return membro_.contagemFixa.value_or(static_cast<int>(Fila().size()));
}

void SpawnadorBolas::Start() { IniciarSpawn(); }

void SpawnadorBolas::IniciarSpawn() { StartRoutine("AtualizarListagem", AtualizarListagem()); }

Routine SpawnadorBolas::AtualizarListagem() {
    if (!membro_.linhaInicio.empty()) engine().GetLog().Write(std::string(membro_.linhaInicio));
    // The count is read again before each ball: the generic globe's list is the user's.
    for (int indice = 0; indice < ContagemSpawn(); ++indice) {
        co_await WaitSeconds{membro_.pausa};
        const std::vector<GameObject*>& fila = Fila();
        GameObject* molde = indice < static_cast<int>(fila.size()) ? fila[static_cast<std::size_t>(indice)] : nullptr;
        if (!molde) {
            engine().GetLog().Write("Sem molde para a bola " + std::to_string(indice + 1));
            co_return;
        }
        const Transform& aqui = gameObject().transform;
        clone = &scene().Instantiate(*molde, aqui.Position(), aqui.Rotation());
    }
}

SpawnBolas::SpawnBolas() : SpawnadorBolas(kMegaSena) {}
SpawnBolasQuina::SpawnBolasQuina() : SpawnadorBolas(kQuina) {}
SpawnBolasLotoFacil::SpawnBolasLotoFacil() : SpawnadorBolas(kLotoFacil) {}
SpawnBolasLotoMania::SpawnBolasLotoMania() : SpawnadorBolas(kLotoMania) {}

}  // namespace varenda::globe
