// The drawn-ball counters.
#include "draw/globe/ComputarBolasSorteadas.h"

#include <algorithm>
#include <array>

#include "core/JogoSalvo.h"
#include "draw/globe/NomesBolas.h"
#include "draw/globe/SpawnGloboGenerico.h"
#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::draw::globe {
namespace {

using core::Chave;

// The slot names of a game's globe, as the catalogue gives them.
const core::CasasGlobo& Casas(Chave chave) {
    // The table is built on the first call, which the constants below make during start-up, and
    // then lives as long as the program, so what they view in it stays valid. It is indexed by the
    // numeric value of Chave, so a game with a globe mode must have a value below 7; one without
    // that mode keeps a default entry.
    static const std::array<core::CasasGlobo, 7> kCasas = [] {
        std::array<core::CasasGlobo, 7> todas;
        for (const core::Modalidade& g : core::Modalidades())
            if (const core::ModoJogo* globo = core::ModoDe(g.chave, core::Modo::Globo))
                todas[static_cast<std::size_t>(g.chave)] = core::CasasDe(*globo);
        return todas;
    }();
    return kCasas[static_cast<std::size_t>(chave)];
}

// The counters hold a reference to these constants instead of a copy, so they must outlive every
// counter.
const MembroContador kMegaSena{Chave::MegaSena, Casas(Chave::MegaSena).casas, Casas(Chave::MegaSena).textos, false, true};
const MembroContador kQuina{Chave::Quina, Casas(Chave::Quina).casas, Casas(Chave::Quina).textos, true, false};
const MembroContador kLotoFacil{Chave::LotoFacil, Casas(Chave::LotoFacil).casas, Casas(Chave::LotoFacil).textos, true, false};
const MembroContador kLotoMania{Chave::LotoMania, Casas(Chave::LotoMania).casas, Casas(Chave::LotoMania).textos, true, false};
// The generic globe records a ball once: one recorded twice would complete the draw with a
// duplicate saved and a ball still in the globe. Its pick-count buttons are LotoMania's, and the
// next frame undoes them.
const MembroContador kGloboGenerico{Chave::GloboGenerico, Casas(Chave::GloboGenerico).casas, Casas(Chave::GloboGenerico).textos, true, false, true, 50, 80};

void Mostrar(GameObject* objeto, bool mostrar) {
    if (objeto) objeto->SetActive(mostrar);
}

}  // namespace

ContadorSorteados::ContadorSorteados(const MembroContador& membro)
    : Casas(membro.nomesCasas.size(), nullptr), CasasTexto(membro.nomesTextos.size(), nullptr), membro_(membro) {
    // Update uses one index for both vectors, so a missing text would make it read past the end of
    // CasasTexto.
    VARENDA_ASSERT(membro.nomesCasas.size() == membro.nomesTextos.size(), "one text for each slot");
    // Modo() reads membro_, which is already set when the constructor's body runs.
    JogoNome = std::string(Modo().JogoNome);
}

const core::ModoJogo& ContadorSorteados::Modo() const {
    const core::ModoJogo* modo = core::ModoDe(membro_.chave, core::Modo::Globo);
    VARENDA_ASSERT(modo, "a counter for a game with a globe mode");
    return *modo;
}

void ContadorSorteados::Start() {
    Mostrar(Reset, false);
    if (membro_.escondeControlesNoInicio) Mostrar(Controles, false);
    AoIniciar();
}

void ContadorSorteados::OnTriggerEnter(GameObject& other) {
    const core::Modalidade& jogo = core::ModalidadeDe(membro_.chave);
    std::optional<int> numero = NumeroDaBola(other.Name(), jogo.MenorNumero, jogo.MaiorNumero);
    if (!numero) return;
    // The set holds object addresses, not numbers, and only objects that passed the name check get
    // in. Without the flag, a ball that enters twice is listed twice.
    if (membro_.umaVezPorBola && !registradas_.insert(&other).second) return;
    ListaSorteados.push_back(*numero);
}

void ContadorSorteados::Update() {
    const int contagem = static_cast<int>(ListaSorteados.size());
    if (contagem > 0) TravarTamanho();
    if (JaSorteados) JaSorteados->SetText(std::to_string(contagem));
    // This must come before the completion test below: the LotoFácil counter copies the slider
    // into Tamanho here, and TamanhoCompleto compares against that copy.
    MostrarTamanho();
    // The list can outgrow the slots, so the loop stops at the shorter of the two; numbers beyond
    // the last slot are still counted but not displayed.
    for (std::size_t k = 0; k < Casas.size() && k < ListaSorteados.size(); ++k) {
        Mostrar(Casas[k], true);
        if (CasasTexto[k]) CasasTexto[k]->SetText(core::FormaSimples(ListaSorteados[k]));
    }
    // This holds again in each frame after completion, so salvo_ is what keeps a finished draw
    // from being written repeatedly.
    if (std::optional<int> tamanho = TamanhoCompleto(contagem)) {
        Mostrar(Controles, false);
        Mostrar(Reset, true);
        if (!salvo_) Save(*tamanho);
    }
}

std::vector<int> ContadorSorteados::JogoOrdenado() const {
    std::optional<int> tamanho = TamanhoCompleto(static_cast<int>(ListaSorteados.size()));
    if (!tamanho) return {};
    // TamanhoCompleto never returns more than the count it was given, so the range stays inside
    // the list. With a pick count of 6 and 8 balls drawn, the first 6 are sorted and the last 2
    // left out.
    std::vector<int> ordenados(ListaSorteados.begin(), ListaSorteados.begin() + *tamanho);
    std::sort(ordenados.begin(), ordenados.end());
    return ordenados;
}

void ContadorSorteados::Save(int tamanho) {
    Log& log = engine().GetLog();
    const std::string_view arquivo = Modo().Arquivo;
    // The text is fixed at the first attempt: later retries ignore `tamanho` and the list, so a
    // ball falling in meanwhile cannot change what is saved, and the numbers are logged once.
    if (!texto_) {
        std::vector<int> ordenados(ListaSorteados.begin(), ListaSorteados.begin() + tamanho);
        std::sort(ordenados.begin(), ordenados.end());
        for (int n : ordenados) log.Write("Ordenados: " + std::to_string(n));
        texto_ = core::TextoDoJogo(core::JogoSalvo::DeNumeros(JogoNome, ordenados));
        log.Write(*texto_);
        salvo_ = core::GravarTextoDoJogo(engine(), arquivo, *texto_);
        if (!salvo_) log.Write("Falha ao gravar " + std::string(arquivo) + "; nova tentativa a cada quadro");
        return;
    }
    // A failed write is tried again in every frame until it succeeds.
    salvo_ = core::GravarTextoDoJogo(engine(), arquivo, *texto_);
    if (salvo_) log.Write("Gravado " + std::string(arquivo));
}

void ContadorSorteados::Resetar() { engine().LoadScene(Modo().Cena); }

ContadorComBotoes::ContadorComBotoes(const MembroContador& membro)
    : ContadorSorteados(membro), NBolas(Modo().TamanhoInicial) {}

void ContadorComBotoes::AumentarNumeros() {
    // The member's own bound wins over the game's size when it has one; at the bound the press
    // changes nothing.
    if (NBolas < membro().botoesMaximo.value_or(Modo().TamanhoMaximo)) ++NBolas;
}

void ContadorComBotoes::DiminuirNumeros() {
    if (NBolas > membro().botoesMinimo.value_or(Modo().TamanhoMinimo)) --NBolas;
}

std::optional<int> ContadorComBotoes::TamanhoCompleto(int contagem) const {
    // Several balls may enter between two frames, so the count can jump from 5 to 7 with NBolas at
    // 6; the draw still completes, with size 6.
    if (contagem >= NBolas) return NBolas;
    return std::nullopt;
}

void ContadorComBotoes::TravarTamanho() { Mostrar(botesAumentarDiminuir, false); }

void ContadorComBotoes::MostrarTamanho() {
    if (NBolasTx) NBolasTx->SetText(std::to_string(NBolas));
}

void ContadorComBotoes::AoIniciar() {
    if (membro().mostraBotoesNoInicio) Mostrar(botesAumentarDiminuir, true);
}

ComputarBolasSorteadas::ComputarBolasSorteadas() : ContadorComBotoes(kMegaSena) {}
ComputarBolasSorteadasQuina::ComputarBolasSorteadasQuina() : ContadorComBotoes(kQuina) {}
ComputarBolasSorteadasLotoMania::ComputarBolasSorteadasLotoMania() : ContadorComBotoes(kLotoMania) {}

ComputarBolasSorteadasGenerico::ComputarBolasSorteadasGenerico() : ContadorComBotoes(kGloboGenerico) {
    NBolas = SpawnGloboGenerico::ComunicarBolas;
}

std::optional<int> ComputarBolasSorteadasGenerico::TamanhoCompleto(int contagem) const {
    // The lower bound keeps a globe with no balls from completing at once, as 0 would equal 0.
    if (contagem >= 1 && contagem == SpawnGloboGenerico::ComunicarBolas) return contagem;
    return std::nullopt;
}

void ComputarBolasSorteadasGenerico::MostrarTamanho() {
    // The count is refreshed before the base class displays it, which also discards a change made
    // by the buttons. Completion reads ComunicarBolas directly and does not depend on NBolas.
    NBolas = SpawnGloboGenerico::ComunicarBolas;
    ContadorComBotoes::MostrarTamanho();
}

ComputarBolasLotoFacil::ComputarBolasLotoFacil() : ContadorSorteados(kLotoFacil) {}

std::optional<int> ComputarBolasLotoFacil::TamanhoCompleto(int contagem) const {
    // With the slider at 16 and 15 balls drawn, size 15 fails on the slider and 16 on the count,
    // so the draw goes on; the sixteenth ball completes it. A slider value between whole sizes
    // completes nothing.
    for (int k = Modo().TamanhoMinimo; k <= Modo().TamanhoMaximo; ++k)
        if (contagem >= k && Tamanho == static_cast<float>(k)) return k;
    return std::nullopt;
}

void ComputarBolasLotoFacil::TravarTamanho() {
    Mostrar(TravaSlider, true);
    // The cover also stops the slider from answering, in the window and in scripts alike.
    if (NBolas && NBolas->HasWidget()) NBolas->GetWidget().interactable = false;
}

void ComputarBolasLotoFacil::MostrarTamanho() {
    // Without a slider widget, Tamanho keeps its last value, 15 at the start.
    if (NBolas && NBolas->HasWidget()) Tamanho = NBolas->GetWidget().value;
}

}  // namespace varenda::draw::globe
