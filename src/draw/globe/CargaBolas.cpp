// The globe loaders.
#include "draw/globe/CargaBolas.h"

#include <string>

#include "draw/globe/NomesBolas.h"
#include "draw/globe/SpawnGloboGenerico.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::draw::globe {
namespace {

using core::Chave;

const MembroCarga kMegaSena{Chave::MegaSena, false};
const MembroCarga kQuina{Chave::Quina, true};
const MembroCarga kLotoFacil{Chave::LotoFacil, false};
const MembroCarga kLotoMania{Chave::LotoMania, false};
const MembroCarga kGloboGenerico{Chave::GloboGenerico, false, true, true, "Colidiu-se"};

}  // namespace

CarregadorGlobo::CarregadorGlobo(const MembroCarga& membro) : membro_(membro) {}

int CarregadorGlobo::Total() const { return core::ModalidadeDe(membro_.chave).BolasNoGlobo->maximo; }

void CarregadorGlobo::OnTriggerEnter(GameObject& other) {
    const core::Modalidade& jogo = core::ModalidadeDe(membro_.chave);
    std::optional<int> numero = NumeroDaBola(other.Name(), jogo.MenorNumero, jogo.MaiorNumero);
    if (!numero && !membro_.qualquerObjeto) return;
    // A ball that bounces out and back in is still one ball: counting it again would push the
    // count past the total for good, and the lid would never close.
    if (membro_.umaVezPorObjeto && !contados_.insert(&other).second) return;
    if (!membro_.linhaEntrada.empty())
        engine().GetLog().Write(std::string(membro_.linhaEntrada));
    else if (other.Name() == "01(Clone)")
        engine().GetLog().Write("Bola Ok");
    ListaBolas.push_back(numero.value_or(-1));
}

void CarregadorGlobo::Update() {
    const int contagem = static_cast<int>(ListaBolas.size());
    if (Contador) Contador->SetText(std::to_string(contagem));
    if (membro_.logaContagem) engine().GetLog().Write(std::to_string(contagem));
    // The countdown runs only while exactly every ball is in: a ball counted twice halts it, and
    // an empty globe is never full.
    if (contagem < 1 || contagem != Total()) return;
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
CargaGloboDaSorteGenerico::CargaGloboDaSorteGenerico() : CarregadorGlobo(kGloboGenerico) {}

int CargaGloboDaSorteGenerico::Total() const { return SpawnGloboGenerico::ComunicarBolas; }

}  // namespace varenda::draw::globe
