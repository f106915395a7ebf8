// The automatic draw family.
#include "draw/auto/SorteioAutomatico.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/JogoSalvo.h"
#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::draw {
namespace {

using core::Chave;

template <class Membro>
SorteioAutomatico& Adicionar(GameObject& objeto) {
    return objeto.AddComponent<Membro>();
}

constexpr std::array<MembroSorteio, 5> kMembros{{
    {Chave::MegaSena, 15, OrdemPool::Crescente, RotuloMarcas::Contagem, "", "SorteioAutomaticoMegaSena2",
     &Adicionar<SorteioAutomaticoMegaSena2>},
    {Chave::Quina, 15, OrdemPool::Crescente, RotuloMarcas::Contagem, "", "SorteioAutomaticoQuina2",
     &Adicionar<SorteioAutomaticoQuina2>},
    {Chave::LotoFacil, 18, OrdemPool::Crescente, RotuloMarcas::Contagem, "", "SorteioAutomaticoLotoFacil2",
     &Adicionar<SorteioAutomaticoLotoFacil2>},
    {Chave::LotoMania, 50, OrdemPool::ZeroPorUltimo, RotuloMarcas::ContagemDeMinimo, "zero", "SorteioAutoLotomania02",
     &Adicionar<SorteioAutoLotomania02>},
    {Chave::DiadeSorte, 15, OrdemPool::Crescente, RotuloMarcas::Contagem, "", "SorteioAutomaticoDiadeSorte2",
     &Adicionar<SorteioAutomaticoDiadeSorte2>},
}};

/// The draws know a mark only by its colour: exactly opaque green.
bool Marcado(const GameObject* botao) {
    return botao && botao->HasWidget() && botao->GetColor() == Color::Green();
}

/// A ball carries its number as its own text and on the labels it holds, which draw it.
void EscreverNaBola(GameObject& bola, const std::string& texto) {
    if (bola.HasWidget()) bola.SetText(texto);
    for (GameObject* filho : bola.Children())
        if (filho->HasWidget() && filho->GetWidget().kind == WidgetKind::Label) filho->SetText(texto);
}

}  // namespace

std::span<const MembroSorteio> MembrosSorteio() { return kMembros; }

const MembroSorteio& MembroSorteioDe(Chave chave) {
    for (const MembroSorteio& m : kMembros)
        if (m.chave == chave) return m;
    VARENDA_ASSERT(false, "no automatic draw for this game kind");
    return kMembros.front();
}

SorteioAutomatico::SorteioAutomatico(Chave chave)
    : membro_(&MembroSorteioDe(chave)),
      modalidade_(&core::ModalidadeDe(chave)),
      modo_(core::ModoDe(chave, core::Modo::Automatico)) {
    VARENDA_ASSERT(modo_ && modo_->MinimoEstrategia, "an automatic draw for a game with an automatic mode and its strategy");
    JogoNome = std::string(modo_->JogoNome);
    NBolas = modo_->TamanhoInicial;
}

int SorteioAutomatico::Tamanho() const {
    switch (modo_->Controle) {
        case core::ControleTamanho::Botoes: return NBolas;
        case core::ControleTamanho::Slider:
            return Jogos && Jogos->HasWidget() ? static_cast<int>(std::lround(Jogos->GetWidget().value))
                                               : modo_->TamanhoInicial;
        case core::ControleTamanho::Fixo:
        case core::ControleTamanho::BolasEscolhidas: break;
    }
    return modo_->TamanhoMaximo;
}

int SorteioAutomatico::MinimoEstrategia() const { return *modo_->MinimoEstrategia; }

bool SorteioAutomatico::SorteiaMes() const { return !modalidade_->meses.empty(); }

int SorteioAutomatico::ContarMarcados() const {
    return static_cast<int>(std::count_if(ListaBotoes.begin(), ListaBotoes.end(), Marcado));
}

std::string SorteioAutomatico::FaltaParaSortear() const {
    const int faltam = std::max(0, MinimoEstrategia() - ContarMarcados());
    const bool semMes = SorteiaMes() && std::none_of(ListaBtnMeses.begin(), ListaBtnMeses.end(), Marcado);
    const std::string numeros = faltam == 1 ? "mais 1 número" : "mais " + core::FormaSimples(faltam) + " números";
    if (faltam > 0 && semMes) return "Marque " + numeros + " e pelo menos um mês para sortear";
    if (faltam > 0) return "Marque " + numeros + " para sortear (mínimo " + core::FormaSimples(MinimoEstrategia()) + ")";
    if (semMes) return "Marque pelo menos um mês para sortear";
    return {};
}

void SorteioAutomatico::MostrarFalta() {
    if (!avisoEstrategia || !avisoEstrategia->HasWidget()) return;
    if (!avisando_) {
        textoAntesDoAviso_ = avisoEstrategia->Text();
        corAntesDoAviso_ = avisoEstrategia->GetColor();
        avisando_ = true;
    }
    std::string falta = FaltaParaSortear();
    if (falta.empty()) {
        avisoEstrategia->SetText(textoAntesDoAviso_);
        avisoEstrategia->SetColor(corAntesDoAviso_);
        avisando_ = false;
        return;
    }
    avisoEstrategia->SetText(std::move(falta));
    avisoEstrategia->SetColor(corAviso);
}

void SorteioAutomatico::Awake() {
    // Hidden as soon as the screen is built, so even a press in its first frame finds them so.
    if (selecioadorNumeros) selecioadorNumeros->SetActive(false);
    for (GameObject* bola : Bolas)
        if (bola) bola->SetActive(false);
}

void SorteioAutomatico::Update() {
    if (NBolasTx) NBolasTx->SetText(core::DoisDigitos(NBolas));

    contadorSelecionados = ContarMarcados();
    if (numerosSelecionados) {
        std::string texto = core::FormaSimples(contadorSelecionados);
        if (membro_->rotulo == RotuloMarcas::ContagemDeMinimo)
            texto += " / " + core::FormaSimples(MinimoEstrategia());
        numerosSelecionados->SetText(std::move(texto));
    }
    // The notice follows the marks the user makes after a refused start.
    if (avisando_) MostrarFalta();

    // A step is scheduled every frame; the first to finish its wait draws and cancels the rest,
    // so the next ball comes 0.3 s after the frame that follows the previous one.
    if (iniciar && indexBolas < static_cast<int>(Bolas.size())) StartRoutine("Sortear", Sortear(0.3));
}

void SorteioAutomatico::LateUpdate() {
    // Checked after this frame's draw step, so the game is complete in the very frame its last
    // ball appears.
    if (!iniciar || Tamanho() != indexBolas) {
        salvo_ = false;
        falhaRegistrada_ = false;
        return;
    }
    if (BtnSair) BtnSair->SetActive(true);
    if (BtnReiniciar) BtnReiniciar->SetActive(true);
    std::sort(ListaOrdenada.begin(), ListaOrdenada.end());
    // Written once per completion; a failed write is tried again in the next frame.
    if (!salvo_) Save();
}

void SorteioAutomatico::Iniciar() {
    // The pool is built once per draw: a second start would put every number in it twice.
    if (iniciar) return;

    if (estrategia) {
        // Counted now, so a mark made in the same frame as the press counts.
        contadorSelecionados = ContarMarcados();
        std::vector<std::string> mesesMarcados;
        for (GameObject* botao : ListaBtnMeses)
            if (Marcado(botao)) mesesMarcados.push_back(botao->Text());
        // Too few numbers, or (Dia de Sorte) no month, from which none could be drawn: the
        // draw does not start, and the user is told what is missing.
        if (!FaltaParaSortear().empty()) {
            MostrarFalta();
            return;
        }
        for (GameObject* botao : ListaBotoes)
            if (Marcado(botao)) ListaNumeros.push_back(core::InteiroDoTexto(botao->Text()));
        meses = std::move(mesesMarcados);
    } else {
        if (membro_->ordem == OrdemPool::ZeroPorUltimo) {
            for (int n = std::max(1, modalidade_->MenorNumero); n <= modalidade_->MaiorNumero; ++n)
                ListaNumeros.push_back(n);
            if (!membro_->linhaAntesDoZero.empty()) engine().GetLog().Write(std::string(membro_->linhaAntesDoZero));
            if (modalidade_->MenorNumero <= 0) ListaNumeros.push_back(0);
        } else {
            for (int n = modalidade_->MenorNumero; n <= modalidade_->MaiorNumero; ++n) ListaNumeros.push_back(n);
        }
        if (SorteiaMes()) meses.assign(modalidade_->meses.begin(), modalidade_->meses.end());
    }

    if (selecioadorNumeros) selecioadorNumeros->SetActive(false);
    iniciar = true;
    if (BtnIniciar) BtnIniciar->SetActive(false);
    if (BtnEstrategia) BtnEstrategia->SetActive(false);
    // The slider fixes the size for the whole draw.
    if (Jogos && Jogos->HasWidget()) Jogos->GetWidget().interactable = false;
}

void SorteioAutomatico::Modo() {
    estrategia = !estrategia;
    if (selecioadorNumeros) selecioadorNumeros->SetActive(estrategia);
}

void SorteioAutomatico::AumentarNumeros() {
    if (NBolas < modo_->TamanhoMaximo) ++NBolas;
}

void SorteioAutomatico::DiminuirNumeros() {
    if (NBolas > modo_->TamanhoMinimo) --NBolas;
}

void SorteioAutomatico::Reiniciar() { engine().LoadScene(modo_->Cena); }

void SorteioAutomatico::NsMaisSorteados() {
    const std::string& page = engine().GetSettings().megaSenaPage;
    if (!page.empty()) engine().OpenUrl(page);
}

void SorteioAutomatico::Save() {
    std::optional<std::string> mes;
    if (SorteiaMes() && sSorteado >= 0 && sSorteado < static_cast<int>(meses.size())) mes = meses[sSorteado];
    salvo_ = core::SalvarJogo(engine(), modo_->Arquivo, core::JogoSalvo::DeNumeros(JogoNome, ListaOrdenada, mes));
    if (!salvo_ && !falhaRegistrada_) {
        falhaRegistrada_ = true;
        engine().GetLog().Write("Falha ao gravar " + std::string(modo_->Arquivo.substr(1)));
    }
}

Routine SorteioAutomatico::Sortear(double delay) {
    co_await WaitSeconds{delay};
    if (qtdNumeros >= Tamanho()) co_return;
    if (ListaNumeros.empty() || indexBolas >= static_cast<int>(Bolas.size())) co_return;

    const int i = engine().GetRandom().Range(0, static_cast<int>(ListaNumeros.size()));
    const int numero = ListaNumeros[static_cast<std::size_t>(i)];

    if (GameObject* bola = Bolas[static_cast<std::size_t>(indexBolas)]) {
        bola->SetActive(true);
        EscreverNaBola(*bola, core::FormaSimples(numero));
    }
    ListaOrdenada.push_back(numero);
    ListaNumeros.erase(ListaNumeros.begin() + i);

    if (SorteiaMes() && !meses.empty()) {
        sSorteado = engine().GetRandom().Range(0, static_cast<int>(meses.size()));
        if (mesTx) mesTx->SetText(meses[static_cast<std::size_t>(sSorteado)]);
    }

    if (Source) Source->PlayOneShot(SelectBall, 0.5f);

    ++indexBolas;
    StopRoutines("Sortear");
    ++qtdNumeros;
}

}  // namespace varenda::draw
