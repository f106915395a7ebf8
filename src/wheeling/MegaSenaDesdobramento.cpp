// Mega-Sena wheeling: the draw clock, the draw steps and the saved file.
#include "wheeling/MegaSenaDesdobramento.h"

#include <algorithm>

#include "core/Catalogo.h"
#include "core/JogoSalvo.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::wheeling {
namespace {

const core::ModoJogo& Modo() {
    return *core::ModoDe(core::Chave::MegaSenaDesdobramento, core::Modo::Desdobramento);
}

void Mostrar(GameObject* objeto, bool mostrar) {
    if (objeto) objeto->SetActive(mostrar);
}

}  // namespace

MegaSenaDesdobramento::MegaSenaDesdobramento() : JogoNome(Modo().JogoNome) {}

double MegaSenaDesdobramento::Limiar(int k) {
    // Fifths of a second, computed as k / 5 so that whole seconds are exact: the clock
    // reaching a threshold exactly has not yet passed it.
    return k <= 21 ? k / 5.0 : (k + 1) / 5.0;
}

void MegaSenaDesdobramento::Start() {
    for (GameObject* bola : Bolares) Mostrar(bola, false);
    Mostrar(BtnSair, false);
    Mostrar(BtnReiniciar, false);
    Mostrar(MenuSair, false);
    EncherLista();
}

void MegaSenaDesdobramento::EncherLista() {
    const core::Modalidade& mega = core::ModalidadeDe(core::Chave::MegaSenaDesdobramento);
    ListaNumeros.clear();
    for (int numero = mega.MenorNumero; numero <= mega.MaiorNumero; ++numero) ListaNumeros.push_back(numero);
}

void MegaSenaDesdobramento::Update() {
    if (engine().GetInput().CancelDown()) Mostrar(MenuSair, true);
    MostrarNumeros();
    if (Tempo2 < kTempoParado) Tempo2 += engine().GetTime().deltaTime;
    // A slow frame may pass several thresholds at once: each step runs, in order.
    while (sorteados < kSorteios && Tempo2 > Limiar(sorteados + 1)) SortearProximo();
}

void MegaSenaDesdobramento::MostrarNumeros() {
    for (int k = 0; k < kSorteios; ++k)
        if (n[k]) n[k]->SetText(core::FormaSimples(N[k]));
}

void MegaSenaDesdobramento::SortearProximo() {
    const int k = sorteados + 1;
    const int i = engine().GetRandom().Range(0, static_cast<int>(ListaNumeros.size()));
    N[k - 1] = ListaNumeros[i];
    ListaNumeros.erase(ListaNumeros.begin() + i);

    engine().GetLog().Write("Desdobramento: bola " + std::to_string(k) + " sorteada, numero " +
                            std::to_string(N[k - 1]));
    if (Source) Source->PlayOneShot(SelectBall, 0.5f);
    // The ball appears with its own number, not the one its label showed before this draw.
    if (n[k - 1]) n[k - 1]->SetText(core::FormaSimples(N[k - 1]));
    Mostrar(Bolares[k - 1], true);
    sorteados = k;

    if (k == kSorteios && Save()) {
        Mostrar(BtnReiniciar, true);
        Mostrar(BtnSair, true);
    }
}

bool MegaSenaDesdobramento::Save() {
    std::vector<int> numeros;
    numeros.reserve(kSorteios);
    for (int g = 0; g < kJogos; ++g) {
        auto inicio = N.begin() + g * kNumerosPorJogo;
        std::copy(inicio, inicio + kNumerosPorJogo, OrdenarJ[g].begin());
        std::sort(OrdenarJ[g].begin(), OrdenarJ[g].end());
        numeros.insert(numeros.end(), OrdenarJ[g].begin(), OrdenarJ[g].end());
    }
    const core::JogoSalvo jogo = core::JogoSalvo::DeNumeros(JogoNome, numeros);
    engine().GetLog().Write(core::TextoDoJogo(jogo));
    if (core::SalvarJogo(engine(), Modo().Arquivo, jogo)) return true;
    engine().GetLog().Write("Erro ao gravar o arquivo " + std::string(Modo().Arquivo.substr(1)));
    return false;
}

void MegaSenaDesdobramento::Iniciar() {
    sorteados = 0;
    Tempo2 = 0;
    Mostrar(BtnIniciar, false);
}

void MegaSenaDesdobramento::Reiniciar() {
    EncherLista();
    sorteados = 0;
    Tempo2 = 0;
    Mostrar(BtnReiniciar, false);
    Mostrar(BtnSair, false);
    for (GameObject* bola : Bolares) Mostrar(bola, false);
}

void MegaSenaDesdobramento::Voltar() { engine().LoadScene("Menu"); }
void MegaSenaDesdobramento::SairSim() { engine().LoadScene("Menu"); }
void MegaSenaDesdobramento::SairNao() { Mostrar(MenuSair, false); }

}  // namespace varenda::wheeling
