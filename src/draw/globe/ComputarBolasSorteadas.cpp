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

namespace varenda::globe {
namespace {

using core::Chave;

std::vector<std::string> ComSufixo(const std::vector<std::string>& nomes, std::string_view sufixo) {
    std::vector<std::string> out;
    for (const auto& n : nomes) out.push_back(n + std::string(sufixo));
    return out;
}

const std::vector<std::string> kCasasQuinze{"One",   "Two",    "Tree",   "Four",     "Five",
                                            "Six",   "Seven",  "Eight",  "Nine",     "Ten",
                                            "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen"};
const std::vector<std::string> kTextosQuinze = ComSufixo(kCasasQuinze, "Text");

std::vector<std::string> Numerados(std::string_view prefixo, int ate, bool doisDigitos) {
    std::vector<std::string> out;
    for (int i = 1; i <= ate; ++i) out.push_back(std::string(prefixo) + (doisDigitos ? core::DoisDigitos(i) : std::to_string(i)));
    return out;
}
const std::vector<std::string> kCasasLotoFacil = Numerados("N", 18, true);
const std::vector<std::string> kTextosLotoFacil = Numerados("T", 18, false);

// Slot k is named with the Portuguese word for k - 1: "zero" ... "dezenove", then "vinte",
// "vinte1" ... "vinte9", and so on (LotoMania to "setenta9", the generic globe to "noventa9").
std::vector<std::string> CasasPorExtenso(std::size_t quantas) {
    std::vector<std::string> out{"zero",  "um",     "dois",   "tres",     "quatro",  "cinco",     "seis",
                                 "sete",  "oito",   "nove",   "dez",      "onze",    "doze",      "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    for (const char* dezena : {"vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"}) {
        out.emplace_back(dezena);
        for (int u = 1; u <= 9; ++u) out.push_back(dezena + std::to_string(u));
    }
    out.resize(quantas);
    return out;
}
const std::vector<std::string> kCasasLotoMania = CasasPorExtenso(80);
const std::vector<std::string> kTextosLotoMania = ComSufixo(kCasasLotoMania, "Text");
const std::vector<std::string> kCasasGenerico = CasasPorExtenso(100);
const std::vector<std::string> kTextosGenerico = ComSufixo(kCasasGenerico, "Text");

const MembroContador kMegaSena{Chave::MegaSena, kCasasQuinze, kTextosQuinze, false, true};
const MembroContador kQuina{Chave::Quina, kCasasQuinze, kTextosQuinze, true, false};
const MembroContador kLotoFacil{Chave::LotoFacil, kCasasLotoFacil, kTextosLotoFacil, true, false};
const MembroContador kLotoMania{Chave::LotoMania, kCasasLotoMania, kTextosLotoMania, true, false};
// The generic globe records a ball once: one recorded twice would complete the draw with a
// duplicate saved and a ball still in the globe. Its pick-count buttons are LotoMania's, and the
// next frame undoes them.
const MembroContador kGloboGenerico{Chave::GloboGenerico, kCasasGenerico, kTextosGenerico, true, false, true, 50, 80};

void Mostrar(GameObject* objeto, bool mostrar) {
    if (objeto) objeto->SetActive(mostrar);
}

}  // namespace

ContadorSorteados::ContadorSorteados(const MembroContador& membro)
    : Casas(membro.nomesCasas.size(), nullptr), CasasTexto(membro.nomesTextos.size(), nullptr), membro_(membro) {
    VARENDA_ASSERT(membro.nomesCasas.size() == membro.nomesTextos.size(), "one text for each slot");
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
    if (membro_.umaVezPorBola && !registradas_.insert(&other).second) return;
    ListaSorteados.push_back(*numero);
}

void ContadorSorteados::Update() {
    const int contagem = static_cast<int>(ListaSorteados.size());
    if (contagem > 0) TravarTamanho();
    if (JaSorteados) JaSorteados->SetText(std::to_string(contagem));
    MostrarTamanho();
    for (std::size_t k = 0; k < Casas.size() && k < ListaSorteados.size(); ++k) {
        Mostrar(Casas[k], true);
        if (CasasTexto[k]) CasasTexto[k]->SetText(core::FormaSimples(ListaSorteados[k]));
    }
    if (std::optional<int> tamanho = TamanhoCompleto(contagem)) {
        Mostrar(Controles, false);
        Mostrar(Reset, true);
        if (!salvo_) Save(*tamanho);
    }
}

std::vector<int> ContadorSorteados::JogoOrdenado() const {
    std::optional<int> tamanho = TamanhoCompleto(static_cast<int>(ListaSorteados.size()));
    if (!tamanho) return {};
    std::vector<int> ordenados(ListaSorteados.begin(), ListaSorteados.begin() + *tamanho);
    std::sort(ordenados.begin(), ordenados.end());
    return ordenados;
}

void ContadorSorteados::Save(int tamanho) {
    Log& log = engine().GetLog();
    const std::string_view arquivo = Modo().Arquivo;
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
    if (NBolas < membro().botoesMaximo.value_or(Modo().TamanhoMaximo)) ++NBolas;
}

void ContadorComBotoes::DiminuirNumeros() {
    if (NBolas > membro().botoesMinimo.value_or(Modo().TamanhoMinimo)) --NBolas;
}

std::optional<int> ContadorComBotoes::TamanhoCompleto(int contagem) const {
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
    if (contagem >= 1 && contagem == SpawnGloboGenerico::ComunicarBolas) return contagem;
    return std::nullopt;
}

void ComputarBolasSorteadasGenerico::MostrarTamanho() {
    NBolas = SpawnGloboGenerico::ComunicarBolas;
    ContadorComBotoes::MostrarTamanho();
}

ComputarBolasLotoFacil::ComputarBolasLotoFacil() : ContadorSorteados(kLotoFacil) {}

std::optional<int> ComputarBolasLotoFacil::TamanhoCompleto(int contagem) const {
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
    if (NBolas && NBolas->HasWidget()) Tamanho = NBolas->GetWidget().value;
}

}  // namespace varenda::globe
