// The five automatic-draw screens: the game size, the drawn balls, the number board of the
// strategy mode, the start, restart and exit buttons, and the exit confirmation.
#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ADMOB02.h"
#include "core/Catalogo.h"
#include "core/MenuSair.h"
#include "draw/auto/SelecionarNumeros.h"
#include "draw/auto/SorteioAutomatico.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/ScreenRegistry.h"
#include "screens/Celebracao.h"
#include "screens/JogoEmOrdem.h"
#include "screens/Ui.h"

namespace varenda::screens {
namespace {

using draw::SorteioAutomatico;

struct Aparencia {
    std::string titulo;
    Color cor;
};

Aparencia AparenciaDe(core::Chave chave) {
    const core::ModoJogo& modo = *core::ModoDe(chave, core::Modo::Automatico);
    return {std::string(modo.Titulo), core::ModalidadeDe(chave).Cor};
}

// The screen's regions, top to bottom (canvas pixels). The cards are wide enough for a board
// of ten keys of a thumb's width across.
constexpr float kMargem = 12;
// Between a card's edge and the grid inside it.
constexpr float kMargemInterna = 10;
constexpr float kTopoCartaoTamanho = 172;
constexpr float kFimAreaCentral = 1020;
constexpr Rect kBotaoEsquerdo{kMargem, 1032, 336, 100};
constexpr Rect kBotaoDireito{kCanvasWidth - kMargem - 336, 1032, 336, 100};
constexpr Rect kRodape{kMargem, 1146, kCanvasWidth - 2 * kMargem, 90};

/// The card of the game size, and under it the area of the drawn balls and of the board.
struct Regioes {
    Rect tamanho;
    Rect central;
};

/// A slider needs a row of its own under its caption; a fixed size is one line of text, which
/// leaves LotoMania's board of a hundred keys the room it needs.
/// On a taller canvas the central area takes the extra height `extra`; the bottom bands move down.
Regioes RegioesDe(core::ControleTamanho controle, float extra) {
    const float altura = controle == core::ControleTamanho::Slider  ? 148
                         : controle == core::ControleTamanho::Botoes ? 120
                                                                     : 72;
    const Rect tamanho{kMargem, kTopoCartaoTamanho, kCanvasWidth - 2 * kMargem, altura};
    const float topo = tamanho.y + tamanho.h + 12;
    return {tamanho, {kMargem, topo, tamanho.w, kFimAreaCentral + extra - topo}};
}

/// The rectangle of cell `index` in a grid of `colunas` columns whose cells are `largura` by
/// `altura` with `folga` between them, centred across `larguraArea`, starting at `topo`.
Rect Celula(int index, int colunas, float largura, float altura, float folga, float larguraArea, float topo) {
    const float total = colunas * largura + (colunas - 1) * folga;
    const float esquerda = (larguraArea - total) / 2;
    const int linha = index / colunas;
    const int coluna = index % colunas;
    return {esquerda + coluna * (largura + folga), topo + linha * (altura + folga), largura, altura};
}

/// A grid laid out to fill `larguraArea` by at most `alturaArea`, cells no taller than `alturaMaxima`.
struct Grade {
    int colunas;
    float largura;
    float altura;
    float folga;
    float topo;

    static Grade Para(int quantidade, int colunas, float larguraArea, float alturaArea, float folga, float topo,
                      float alturaMaxima) {
        const int linhas = (quantidade + colunas - 1) / colunas;
        const float largura = (larguraArea - 2 * kMargemInterna - (colunas - 1) * folga) / colunas;
        const float altura = std::min(alturaMaxima, (alturaArea - (linhas - 1) * folga) / linhas);
        return {colunas, largura, altura, folga, topo};
    }
    Rect operator()(int index, float larguraArea) const {
        return Celula(index, colunas, largura, altura, folga, larguraArea, topo);
    }
    float Fundo(int quantidade) const {
        const int linhas = (quantidade + colunas - 1) / colunas;
        return topo + linhas * altura + (linhas - 1) * folga;
    }
};

std::string Indexado(const char* campo, int posicao) { return std::string(campo) + "[" + std::to_string(posicao) + "]"; }

void ConstruirTamanho(Scene& scene, SorteioAutomatico& sorteio, Color cor, Rect onde) {
    const core::ModoJogo& modo = sorteio.ModoJogo();
    GameObject& cartao = screens::ui::Panel(scene, "CartaoTamanho", nullptr, onde, screens::theme::kSurface);
    const float w = onde.w, h = onde.h;

    switch (modo.Controle) {
        case core::ControleTamanho::Botoes: {
            constexpr float kLado = screens::ui::kTouchSize;
            const float topo = (h - kLado) / 2;
            screens::ui::Label(scene, "TamanhoLegenda", &cartao, {28, 0, 340, h}, "Quantidade de números", 28, screens::theme::kText,
                      TextAlign::Left);
            screens::ui::StepButton(scene, "DiminuirNumeros", &cartao, {w - 16 - 3 * kLado - 22, topo, kLado, kLado}, false,
                           [&sorteio] { sorteio.DiminuirNumeros(); });
            sorteio.NBolasTx = &screens::ui::Label(scene, "NBolasTx", &cartao, {w - 16 - 2 * kLado - 22, 0, kLado + 22, h},
                                          core::DoisDigitos(sorteio.NBolas), 60, screens::theme::kAccent);
            screens::ui::StepButton(scene, "AumentarNumeros", &cartao, {w - 16 - kLado, topo, kLado, kLado}, true,
                           [&sorteio] { sorteio.AumentarNumeros(); }, cor);
            break;
        }
        case core::ControleTamanho::Slider: {
            screens::ui::Label(scene, "TamanhoLegenda", &cartao, {28, 6, 400, 46}, "Quantidade de números", screens::theme::kBodySize,
                      screens::theme::kText, TextAlign::Left);
            GameObject& valor = screens::ui::Label(scene, "JogosValor", &cartao, {w - 28 - 160, 2, 160, 52},
                                          core::FormaSimples(modo.TamanhoInicial), screens::theme::kHeadingSize, screens::theme::kAccent,
                                          TextAlign::Right);
            // The whole row under the caption answers a finger; the bar stays thin in its middle,
            // between the same minus and plus as every other count, a step a tap.
            constexpr float kLado = screens::ui::kTouchSize;
            GameObject& jogos = screens::ui::Slider(scene, "Jogos", &cartao, {16 + kLado + 8, 56, w - 32 - 2 * (kLado + 8), kLado},
                                           static_cast<float>(modo.TamanhoMinimo),
                                           static_cast<float>(modo.TamanhoMaximo),
                                           static_cast<float>(modo.TamanhoInicial), screens::ui::SliderSteps::Whole, cor);
            GameObject* rotulo = &valor;
            jogos.GetWidget().onValueChanged.push_back(
                [rotulo](float v) { rotulo->SetText(core::FormaSimples(static_cast<int>(v))); });
            sorteio.Jogos = &jogos;
            auto passo = [&scene](float delta) {
                return [&scene, delta] {
                    if (GameObject* j = scene.Find("Jogos")) Input::MoveSlider(scene, "Jogos", j->GetWidget().value + delta);
                };
            };
            GameObject& menos = screens::ui::StepButton(scene, "DiminuirJogos", &cartao, {16, 56, kLado, kLado}, false, passo(-1));
            GameObject& mais =
                screens::ui::StepButton(scene, "AumentarJogos", &cartao, {w - 16 - kLado, 56, kLado, kLado}, true, passo(1), cor);
            cartao.AddComponent<screens::ui::PassosDoSlider>(jogos, menos, mais);
            break;
        }
        case core::ControleTamanho::Fixo:
        case core::ControleTamanho::BolasEscolhidas:
            screens::ui::Label(scene, "TamanhoLegenda", &cartao, {28, 0, w - 56, h},
                      "Cada jogo tem " + core::FormaSimples(modo.TamanhoMaximo) + " números", screens::theme::kBodySize);
            break;
    }
}

/// Once the game is complete, the saved numbers ascending under the balls, which keep the order
/// drawn; hidden again while a longer game is being drawn.
class PainelEmOrdem : public Component {
public:
    PainelEmOrdem(const SorteioAutomatico& sorteio, GameObject& painel, GameObject& texto)
        : sorteio_(sorteio), painel_(painel), texto_(texto) {}
    void Start() override { painel_.SetActive(false); }
    void LateUpdate() override {
        const bool completo = sorteio_.iniciar && sorteio_.Tamanho() == sorteio_.indexBolas;
        painel_.SetActive(completo);
        if (!completo) return;
        std::string mes;
        const int s = sorteio_.sSorteado;
        if (s >= 0 && s < static_cast<int>(sorteio_.meses.size())) mes = sorteio_.meses[static_cast<std::size_t>(s)];
        texto_.SetText(screens::TextoEmOrdem(sorteio_.ListaOrdenada, kPorLinha, mes));
    }
    static constexpr int kPorLinha = 10;

private:
    const SorteioAutomatico& sorteio_;
    GameObject& painel_;
    GameObject& texto_;
};

/// The card of drawn balls (and of the month on Dia de Sorte), with the game in ascending order
/// under them once complete; returns the hint shown before the draw.
GameObject& ConstruirBolas(Scene& scene, SorteioAutomatico& sorteio, const draw::MembroSorteio& membro, Color cor,
                           Rect onde) {
    GameObject& area = screens::ui::Panel(scene, "AreaBolas", nullptr, onde, screens::theme::kSurface);
    screens::ui::Label(scene, "AreaBolasTitulo", &area, {0, 14, onde.w, 50}, "Números sorteados", screens::theme::kBodySize,
              screens::theme::kTextMuted);

    const bool comMes = !core::ModalidadeDe(membro.chave).meses.empty();
    constexpr float kTopo = 80;
    constexpr float kAlturaMes = 192;  // caption, gap and the month box under the balls
    const float disponivel = onde.h - kTopo - 20;
    // The ascending game: its caption and a row for every ten numbers (and the month).
    constexpr float kLinhaEmOrdem = 36, kFolgaEmOrdem = 14;
    const int linhas = screens::LinhasEmOrdem(sorteio.ModoJogo().TamanhoMaximo, PainelEmOrdem::kPorLinha, comMes);
    const float alturaEmOrdem = 16 + (linhas + 1) * kLinhaEmOrdem;

    const int n = membro.bolasNaTela;
    const int colunas = n > 18 ? 10 : n > 15 ? 6 : 5;
    const float folga = n > 18 ? 8 : 16;
    const float alturaBolas =
        std::min(400.0f, disponivel - (comMes ? kAlturaMes : 0) - kFolgaEmOrdem - alturaEmOrdem);
    Grade grade = Grade::Para(n, colunas, onde.w, alturaBolas, folga, kTopo, 1000);
    // Balls are round: as tall as they are wide.
    grade.altura = std::min(grade.largura, grade.altura);
    grade.largura = grade.altura;
    // The block of balls (month and ascending game) sits in the middle of the card.
    const float bloco = grade.Fundo(n) - kTopo + (comMes ? kAlturaMes : 0) + kFolgaEmOrdem + alturaEmOrdem;
    grade.topo = kTopo + std::max(0.0f, (disponivel - bloco) / 2);

    GameObject& dica = screens::ui::Label(scene, "AreaBolasDica", &area, {0, grade.topo, onde.w, grade.Fundo(n) - grade.topo},
                                 "Toque em Sortear para gerar seu jogo", screens::theme::kBodySize, screens::theme::kTextMuted);
    for (int i = 0; i < n; ++i) {
        GameObject& bola = screens::ui::Image(scene, Indexado("Bolas", i + 1), &area, grade(i, onde.w), cor,
                                     WidgetShape::Circle);
        Widget& w = bola.GetWidget();
        w.textColor = screens::theme::InkOn(cor);
        // Never under the small size, even on the fifty balls of LotoMania.
        w.fontSize = std::max(screens::theme::kSmallSize, std::round(grade.altura * 0.42f));
        screens::ui::Label(scene, Indexado("Bolas", i + 1) + "Numero", &bola, {0, 0, grade.largura, grade.altura}, "",
                  w.fontSize, w.textColor);
        sorteio.Bolas.push_back(&bola);
    }

    if (comMes) {
        const float topo = grade.Fundo(n) + 40;
        screens::ui::Label(scene, "MesLegenda", &area, {0, topo, onde.w, 44}, "Mês da Sorte", screens::theme::kBodySize,
                  screens::theme::kTextMuted);
        GameObject& caixa = screens::ui::Panel(scene, "MesCaixa", &area, {(onde.w - 240) / 2, topo + 52, 240, 100}, cor);
        sorteio.mesTx = &screens::ui::Label(scene, "mesTx", &caixa, {0, 0, 240, 100}, "--", 52, screens::theme::InkOn(cor));
    }

    const float topoEmOrdem = grade.Fundo(n) + (comMes ? kAlturaMes : 0) + kFolgaEmOrdem;
    GameObject& emOrdem = screens::ui::Panel(scene, "JogoEmOrdem", &area, {kMargemInterna, topoEmOrdem, onde.w - 2 * kMargemInterna,
                                    alturaEmOrdem}, screens::theme::kSurfaceRaised);
    GameObject& texto = screens::ui::Label(scene, "JogoEmOrdemTexto", &emOrdem, {8, 8, onde.w - 2 * kMargemInterna - 16,
                                  alturaEmOrdem - 16}, "", screens::theme::kSmallSize + 4, screens::theme::kText);
    emOrdem.SetActive(false);
    area.AddComponent<PainelEmOrdem>(sorteio, emOrdem, texto);
    return dica;
}

/// A key that its toggle marks is drawn in the game's colour with a check; the mark the draw
/// reads stays the toggle's own colour.
void Marcar(GameObject& botao, const draw::SelecionarNumeros& selecao, const draw::MembroSorteio& membro) {
    Widget& w = botao.GetWidget();
    w.markedFill = AparenciaDe(membro.chave).cor;
    w.markedWhen = selecao.Selecionado;
    w.markedInk = screens::theme::InkOn(*w.markedFill);
}

void ConstruirCartela(Scene& scene, SorteioAutomatico& sorteio, const draw::MembroSorteio& membro, Rect onde) {
    const core::Modalidade& modalidade = core::ModalidadeDe(membro.chave);
    GameObject& cartela = screens::ui::Panel(scene, "selecioadorNumeros", nullptr, onde, screens::theme::kSurfaceRaised);
    sorteio.selecioadorNumeros = &cartela;
    const float w = onde.w;
    const std::string minimo = core::FormaSimples(sorteio.MinimoEstrategia());
    // The hint and the count share one line, so the keys have the rest of the card. After a
    // refused start the hint says how many marks (or a month) are still missing.
    constexpr float kTopoTeclas = 62;
    sorteio.avisoEstrategia = &screens::ui::Label(scene, "CartelaDica", &cartela, {kMargemInterna + 6, 8, 430, 48},
                                         "Marque pelo menos " + minimo + " números", screens::theme::kSmallSize + 2,
                                         screens::theme::kText, TextAlign::Left);
    sorteio.corAviso = screens::theme::kAccent;
    screens::ui::Label(scene, "MarcadosLegenda", &cartela, {450, 8, 116, 48}, "Marcados:", screens::theme::kSmallSize,
              screens::theme::kTextMuted, TextAlign::Right);
    sorteio.numerosSelecionados = &screens::ui::Label(scene, "numerosSelecionados", &cartela, {572, 8, w - 572 - kMargemInterna,
        48},
                                             "0", screens::theme::kSmallSize + 4, screens::theme::kAccent, TextAlign::Left);

    const int quantidade = modalidade.MaiorNumero - modalidade.MenorNumero + 1;
    const bool comMeses = !modalidade.meses.empty();
    const int colunas = quantidade <= 25 ? 5 : quantidade <= 31 ? 7 : 10;
    // The months take a caption and two rows of keys under the numbers.
    constexpr float kAlturaMeses = 14 + 48 + 2 * screens::ui::kKeySize + 10;
    const float alturaNumeros = onde.h - kTopoTeclas - kMargemInterna - (comMeses ? kAlturaMeses : 0);
    const float folga = colunas == 10 ? 4 : 10;
    const Grade grade = Grade::Para(quantidade, colunas, w, alturaNumeros, folga, kTopoTeclas, 96);
    const float fonte = std::min(screens::theme::kButtonSize, std::round(grade.altura * 0.5f));
    for (int i = 0; i < quantidade; ++i) {
        const int numero = modalidade.MenorNumero + i;
        GameObject& botao = screens::ui::Button(scene, Indexado("ListaBotoes", i + 1), &cartela, grade(i, w),
                                       core::DoisDigitos(numero), nullptr, Color::White(), screens::theme::kDarkText, fonte);
        Marcar(botao, botao.AddComponent<draw::SelecionarNumeros>(), membro);
        sorteio.ListaBotoes.push_back(&botao);
    }

    if (comMeses) {
        const float topo = grade.Fundo(quantidade) + 14;
        screens::ui::Label(scene, "MesesLegenda", &cartela, {0, topo, w, 40}, "Meses (marque pelo menos um)",
                  screens::theme::kSmallSize, screens::theme::kTextMuted);
        const auto& meses = modalidade.meses;
        const int n = static_cast<int>(meses.size());
        const Grade gradeMeses = Grade::Para(n, 6, w, 2 * screens::ui::kKeySize + 10, 10, topo + 48, screens::ui::kKeySize);
        for (int i = 0; i < n; ++i) {
            GameObject& botao = screens::ui::Button(scene, Indexado("ListaBtnMeses", i + 1), &cartela, gradeMeses(i, w),
                                           std::string(meses[static_cast<std::size_t>(i)]), nullptr, Color::White(),
                                           screens::theme::kDarkText, screens::theme::kSmallSize + 4);
            Marcar(botao, botao.AddComponent<draw::SelecionarNumeros>(), membro);
            sorteio.ListaBtnMeses.push_back(&botao);
        }
    }
}

/// Shows "Sorteando..." in the place of the buttons while the balls are being drawn.
class AvisoSorteando : public Component {
public:
    AvisoSorteando(const SorteioAutomatico& sorteio, GameObject& aviso) : sorteio_(sorteio), aviso_(aviso) {}
    void Update() override { Atualizar(); }
    void LateUpdate() override { Atualizar(); }

private:
    void Atualizar() {
        aviso_.SetActive(sorteio_.iniciar && !(sorteio_.BtnReiniciar && sorteio_.BtnReiniciar->ActiveSelf()));
    }
    const SorteioAutomatico& sorteio_;
    GameObject& aviso_;
};

/// Builds an automatic-draw screen around the member class of `membro`, held by an object named
/// after the class.
void ConstruirSorteio(Scene& scene, const draw::MembroSorteio& membro) {
    screens::ui::Background(scene);

    GameObject& holder = scene.Create(std::string(membro.classe));
    SorteioAutomatico& sorteio = membro.adicionar(holder);
    const Aparencia aparencia = AparenciaDe(membro.chave);
    AudioSource& som = holder.AddComponent<AudioSource>();
    sorteio.Source = &som;
    sorteio.SelectBall = SoundClip{"bola"};

    GameObject& saida = scene.Create("MenuSair");
    auto& menuSair = saida.AddComponent<core::MenuSair>();

    screens::ui::TitleBar(scene, aparencia.titulo, aparencia.cor);
    // "<" is the back key: it asks before the draw is left, as the key does.
    screens::ui::BackButton(scene);
    screens::ui::ShareButton(scene);
    screens::ui::Label(scene, "Subtitulo", nullptr, {0, 124, kCanvasWidth, 44}, "Sorteio Automático", screens::theme::kBodySize,
              screens::theme::kTextMuted);

    const float extra = screens::ui::ExtraHeight(scene);
    const Regioes regioes = RegioesDe(sorteio.ModoJogo().Controle, extra);
    const Rect botaoEsquerdo = screens::ui::Lowered(kBotaoEsquerdo, extra), botaoDireito = screens::ui::Lowered(kBotaoDireito, extra);
    const Rect rodape = screens::ui::Lowered(kRodape, extra);
    ConstruirTamanho(scene, sorteio, aparencia.cor, regioes.tamanho);
    GameObject* dica = &ConstruirBolas(scene, sorteio, membro, aparencia.cor, regioes.central);
    ConstruirCartela(scene, sorteio, membro, regioes.central);

    GameObject& sorteando = screens::ui::Label(scene, "Sorteando", nullptr,
                                      {kMargem, botaoEsquerdo.y, kCanvasWidth - 2 * kMargem, botaoEsquerdo.h},
                                      "Sorteando...", screens::theme::kButtonSize, screens::theme::kTextMuted);
    sorteando.SetActive(false);
    holder.AddComponent<AvisoSorteando>(sorteio, sorteando);
    GameObject& estrategia = screens::ui::Button(scene, "BtnEstrategia", nullptr, botaoEsquerdo, "Estratégia", nullptr,
                                        screens::theme::kNeutralButton);
    GameObject* botaoEstrategia = &estrategia;
    estrategia.GetWidget().onClick.push_back([&sorteio, botaoEstrategia] {
        sorteio.Modo();
        Widget& w = botaoEstrategia->GetWidget();
        // Switched on, the button turns light with a check mark: nothing like the game's own
        // colour of "Sortear" beside it.
        w.text = sorteio.estrategia ? "\u2713 Estratégia ativa" : "Estratégia";
        w.fontSize = sorteio.estrategia ? screens::theme::kBodySize : screens::theme::kButtonSize;  // one line with its mark
        w.color = sorteio.estrategia ? screens::theme::kText : screens::theme::kNeutralButton;
        w.textColor = screens::theme::InkOn(w.color);
    });
    sorteio.BtnEstrategia = &estrategia;
    sorteio.BtnIniciar = &screens::ui::Button(scene, "BtnIniciar", nullptr, botaoDireito, "Sortear", [&sorteio, dica] {
        sorteio.Iniciar();
        if (sorteio.iniciar) dica->SetActive(false);
    }, aparencia.cor);
    // Between two draws the player is offered an interstitial: one is loaded as the screen
    // opens and shown when a new draw is asked for (the screen is built anew for it; the ad
    // stays until closed).
    auto& anuncio = scene.Create("ADMOB02").AddComponent<ads::ADMOB02>();
    scene.Create("CarregarAnuncio").AddComponent<screens::ui::AoIniciar>([&anuncio] { anuncio.ShowFullAds(); });
    sorteio.BtnReiniciar = &screens::ui::Button(scene, "BtnReiniciar", nullptr, botaoEsquerdo, "Novo Sorteio",
                                       [&sorteio, &anuncio] {
                                           sorteio.Reiniciar();
                                           anuncio.ShowFullAds();
                                       },
                                       aparencia.cor);
    sorteio.BtnSair = &screens::ui::Button(scene, "BtnSair", nullptr, botaoDireito, "Sair", [&menuSair] { menuSair.SairSim(); },
                                  screens::theme::kNeutralButton);
    sorteio.BtnReiniciar->SetActive(false);
    sorteio.BtnSair->SetActive(false);

    if (membro.chave == core::Chave::MegaSena) {
        screens::ui::Button(scene, "NsMaisSorteados", nullptr, rodape, "Números mais sorteados",
                   [&sorteio] { sorteio.NsMaisSorteados(); }, screens::theme::kSurfaceRaised, screens::theme::kAccent, screens::theme::kBodySize);
    } else {
        screens::ui::Label(scene, "Rodape", nullptr, rodape, "Jogue com responsabilidade. Boa sorte!", screens::theme::kSmallSize,
                  screens::theme::kTextMuted);
    }

    // The game's card holds no control once the game is complete: the confetti falls there.
    screens::Celebracao& festa =
        screens::MontarCelebracao(scene, regioes.central, {aparencia.cor, screens::theme::kAccent, screens::theme::kText, screens::theme::kDanger});
    festa.Numeros.assign(sorteio.Bolas.begin(), sorteio.Bolas.end());
    festa.Concluido = [&sorteio] { return sorteio.iniciar && sorteio.Tamanho() == sorteio.indexBolas; };

    menuSair.ExitMenu = &screens::ui::Confirmation(scene, "ExitMenu", "Deseja sair do sorteio?", "SairSim", "Sair",
                                          [&menuSair] { menuSair.SairSim(); }, "SairNao", "Ficar",
                                          [&menuSair] { menuSair.SairNao(); });
}

}  // namespace

// One screen per automatic draw of the catalogue ("SorteioAutomaticoQuina"), each around its
// member class.
const bool kSorteiosRegistrados = [] {
    bool todos = true;
    for (const draw::MembroSorteio& membro : draw::MembrosSorteio())
        todos &= ScreenRegistry::Add(std::string(core::ModoDe(membro.chave, core::Modo::Automatico)->Cena),
                                     [&membro](Scene& s) { ConstruirSorteio(s, membro); });
    return todos;
}();

}  // namespace varenda::screens
