// The globe loaders.
#include "draw/globe/CargaBolas.h"

#include <string>

#include "draw/globe/NomesBolas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::globe {
namespace {

using core::Chave;

const MembroCarga kMegaSena{Chave::MegaSena, false};
const MembroCarga kQuina{Chave::Quina, true};
const MembroCarga kLotoFacil{Chave::LotoFacil, false};
const MembroCarga kLotoMania{Chave::LotoMania, false};

}  // namespace

CarregadorGlobo::CarregadorGlobo(const MembroCarga& membro) : membro_(membro) {}

int CarregadorGlobo::Total() const { return core::ModalidadeDe(membro_.chave).BolasNoGlobo.value_or(0); }

void CarregadorGlobo::OnTriggerEnter(GameObject& other) {
    const core::Modalidade& jogo = core::ModalidadeDe(membro_.chave);
    std::optional<int> numero = NumeroDaBola(other.Name(), jogo.MenorNumero, jogo.MaiorNumero);
    if (!numero) return;
    if (other.Name() == "01(Clone)") engine().GetLog().Write("Bola Ok");
    ListaBolas.push_back(*numero);
}

void CarregadorGlobo::Update() {
    const int contagem = static_cast<int>(ListaBolas.size());
    if (Contador) Contador->SetText(std::to_string(contagem));
    if (membro_.logaContagem) engine().GetLog().Write(std::to_string(contagem));
    // The countdown runs only while exactly every ball is in: a ball counted twice halts it.
    if (contagem != Total()) return;
    if (TempoFechar > 0) TempoFechar -= engine().GetTime().deltaTime;
    if (TempoFechar <= 0 && !travado) {
        if (Tampa) Tampa->SetActive(true);
        if (Controles) Controles->SetActive(true);
        travado = true;
    }
}

CargaBolas::CargaBolas() : CarregadorGlobo(kMegaSena) {}
CargaBolasQuina::CargaBolasQuina() : CarregadorGlobo(kQuina) {}
CargaBolasLotoFacil::CargaBolasLotoFacil() : CarregadorGlobo(kLotoFacil) {}
CargaBolasLotoMania::CargaBolasLotoMania() : CarregadorGlobo(kLotoMania) {}

}  // namespace varenda::globe
