// The closed-wheel screen "Fechamentos": the game chips, one number board per game, the
// guarantee with its arrows, the estimate and the compute button with its progress bar; then the
// tickets, a page at a time, each in the game's colour, to save or share.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Catalogo.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "wheeling/Fechamentos.h"

namespace varenda::screens {
namespace {

using wheeling::Fechamentos;

constexpr float kMargem = 12;
constexpr float kLargura = kCanvasWidth - 2 * kMargem;
// Both views sit under the title bar.
// Under the title bar, to the bottom of the canvas.
Rect Vista(const Scene& scene) { return {0, 124, kCanvasWidth, scene.CanvasHeight() - 124}; }

struct Aparencia {
    std::string nome;    // the button's name: "Escolher" + this
    std::string titulo;  // its caption
    Color cor;
};

Aparencia AparenciaDe(core::Chave chave) {
    const core::Modalidade& m = core::ModalidadeDe(chave);
    return {std::string(m.Id), std::string(m.Nome), m.Cor};
}

GameObject& Seta(Scene& scene, std::string name, GameObject* parent, Rect rect, const char* caption,
                 std::function<void()> onClick) {
    GameObject& b = screens::ui::Button(scene, std::move(name), parent, rect, caption, std::move(onClick), screens::theme::kNeutralButton,
                               std::nullopt, screens::theme::kHeadingSize);
    b.GetWidget().shape = WidgetShape::Circle;
    return b;
}

// A board of one game: keys in as many columns as suit its count, filling the card.
void ConstruirTabuleiro(Scene& scene, Fechamentos& fechamento, GameObject& escolha, const fechamento::JogoFechamento& jogo,
                        int indice, Rect onde) {
    const core::Modalidade& m = core::ModalidadeDe(jogo.chave);
    const Aparencia a = AparenciaDe(jogo.chave);
    Fechamentos::Tabuleiro& t = fechamento.Tabuleiros[static_cast<std::size_t>(indice)];
    t.jogo = jogo.chave;
    t.painel = &screens::ui::Panel(scene, std::string("Cartela") + a.nome, &escolha, onde, screens::theme::kSurface);
    const int quantidade = m.MaiorNumero - m.MenorNumero + 1;
    const int colunas = quantidade <= 25 ? 5 : quantidade <= 31 ? 7 : 10;
    const int linhas = (quantidade + colunas - 1) / colunas;
    const float folga = colunas == 10 ? 4 : 10;
    const float interno = 10;
    const float largura = (onde.w - 2 * interno - (colunas - 1) * folga) / colunas;
    const float altura = std::min(88.0f, (onde.h - 2 * interno - (linhas - 1) * folga) / linhas);
    const float topo = (onde.h - linhas * altura - (linhas - 1) * folga) / 2;
    const float fonte = std::min(screens::theme::kButtonSize, std::round(altura * 0.5f));
    for (int i = 0; i < quantidade; ++i) {
        const int numero = m.MenorNumero + i;
        const Rect r{interno + (i % colunas) * (largura + folga), topo + (i / colunas) * (altura + folga), largura, altura};
        GameObject& tecla = screens::ui::Button(scene, std::string("Tecla") + a.nome + "[" + std::to_string(numero) + "]",
                                       t.painel, r, core::DoisDigitos(numero),
                                       [&fechamento, numero] { fechamento.MarcarNumero(numero); }, Color::White(),
                                       screens::theme::kDarkText, fonte);
        t.teclas.push_back(&tecla);
    }
}

void ConstruirEscolha(Scene& scene, Fechamentos& f) {
    GameObject& escolha = screens::ui::Panel(scene, "Escolha", nullptr, Vista(scene), Color::Clear(), WidgetShape::Rectangle);
    f.Escolha = &escolha;
    const auto jogos = fechamento::JogosFechamento();
    const int n = static_cast<int>(jogos.size());
    f.Tabuleiros.resize(jogos.size());
    const float chip = (kLargura - (n - 1) * 10) / n;
    for (int i = 0; i < n; ++i) {
        const Aparencia a = AparenciaDe(jogos[static_cast<std::size_t>(i)].chave);
        f.Cores.push_back(a.cor);
        f.Tintas.push_back(screens::theme::InkOn(a.cor));
        ConstruirTabuleiro(scene, f, escolha, jogos[static_cast<std::size_t>(i)], i, {kMargem, 110, kLargura, 560});
        f.Tabuleiros[static_cast<std::size_t>(i)].botao =
            &screens::ui::Button(scene, std::string("Escolher") + a.nome, &escolha, {kMargem + i * (chip + 10), 10, chip, screens::ui::kTouchSize},
                        a.titulo, [&f, i] { f.EscolherJogo(i); }, screens::theme::kNeutralButton, std::nullopt, 28);
    }
    f.CorNeutra = screens::theme::kNeutralButton;
    f.TintaNeutra = screens::theme::InkOn(screens::theme::kNeutralButton);
    f.CorTecla = Color::White();
    f.TintaTecla = screens::theme::kDarkText;

    f.MarcadosTx = &screens::ui::Label(scene, "MarcadosTx", &escolha, {kMargem + 8, 680, 480, screens::ui::kTouchSize}, "", screens::theme::kBodySize,
                              screens::theme::kText, TextAlign::Left);
    screens::ui::Button(scene, "Limpar", &escolha, {kCanvasWidth - kMargem - 180, 680, 180, screens::ui::kTouchSize}, "Limpar",
               [&f] { f.Limpar(); }, screens::theme::kNeutralButton);

    GameObject& cartao = screens::ui::Panel(scene, "CartaoGarantia", &escolha, {kMargem, 780, kLargura, 124}, screens::theme::kSurface);
    const float lado = screens::ui::kTouchSize;
    Seta(scene, "GarantiaAnterior", &cartao, {12, (124 - lado) / 2, lado, lado}, "<", [&f] { f.GarantiaAnterior(); });
    Seta(scene, "GarantiaSeguinte", &cartao, {kLargura - 12 - lado, (124 - lado) / 2, lado, lado}, ">",
         [&f] { f.GarantiaSeguinte(); });
    f.GarantiaTx = &screens::ui::Label(scene, "GarantiaTx", &cartao, {12 + lado + 10, 0, kLargura - 2 * (12 + lado + 10), 124}, "",
                              screens::theme::kBodySize, screens::theme::kAccent);
    f.EstimativaTx = &screens::ui::Label(scene, "EstimativaTx", &escolha, {kMargem, 910, kLargura, 64}, "", screens::theme::kSmallSize,
                                screens::theme::kText);

    f.BtnCalcular = &screens::ui::Button(scene, "Calcular", &escolha, {160, 986, 400, 110}, "Calcular", [&f] { f.Calcular(); },
                                screens::theme::kAccent, std::nullopt, screens::theme::kHeadingSize);
    f.Progresso = &screens::ui::Panel(scene, "Progresso", &escolha, {kMargem, 986, 500, 110}, screens::theme::kSurface);
    f.larguraBarra = 500 - 24;
    screens::ui::Image(scene, "TrilhoProgresso", f.Progresso, {12, 14, f.larguraBarra, 30}, screens::theme::kSurfaceRaised,
              WidgetShape::Rounded);
    f.BarraProgresso = &screens::ui::Image(scene, "BarraProgresso", f.Progresso, {12, 14, 0, 30}, screens::theme::kAccent, WidgetShape::Rounded);
    f.ProgressoTx = &screens::ui::Label(scene, "ProgressoTx", f.Progresso, {12, 52, f.larguraBarra, 50}, "", screens::theme::kSmallSize,
                               screens::theme::kText, TextAlign::Left);
    f.BtnCancelar = &screens::ui::Button(scene, "Cancelar", &escolha, {kCanvasWidth - kMargem - 184, 986, 184, 110}, "Cancelar",
                                [&f] { f.Cancelar(); }, screens::theme::kDanger);
    f.Progresso->SetActive(false);
    f.BtnCancelar->SetActive(false);
}

void ConstruirResultado(Scene& scene, Fechamentos& f) {
    // Opaque: the tickets take the place of the board, whatever is still drawn beneath.
    GameObject& resultado = screens::ui::Panel(scene, "Resultado", nullptr, Vista(scene), screens::theme::kBackground, WidgetShape::Rectangle);
    f.Resultado = &resultado;
    f.ResumoTx = &screens::ui::Label(scene, "ResumoTx", &resultado, {kMargem, 6, kLargura, 60}, "", screens::theme::kHeadingSize, screens::theme::kAccent);
    f.GarantiaResultadoTx =
        &screens::ui::Label(scene, "GarantiaResultadoTx", &resultado, {kMargem, 66, kLargura, 44}, "", screens::theme::kSmallSize + 2);
    f.ConferenciaTx = &screens::ui::Label(scene, "ConferenciaTx", &resultado, {kMargem + 20, 110, kLargura - 40, 68}, "",
                                 screens::theme::kSmallSize, screens::theme::kTextMuted);

    constexpr float kTopo = 182, kAltura = 70, kFolga = 6, kIndice = 56;
    for (int r = 0; r < Fechamentos::kLinhasPorPagina; ++r) {
        Fechamentos::Linha linha;
        const std::string nome = std::to_string(r + 1);
        linha.linha = &screens::ui::Panel(scene, "Bilhete" + nome, &resultado, {kMargem, kTopo + r * (kAltura + kFolga), kLargura, kAltura},
                                 screens::theme::kSurface);
        linha.indice = &screens::ui::Label(scene, "BilheteIndice" + nome, linha.linha, {0, 0, kIndice, kAltura}, "",
                                  screens::theme::kSmallSize, screens::theme::kTextMuted);
        f.Linhas.push_back(linha);
    }
    // The balls are laid out for the game chosen when the tickets are shown; every game's row is
    // built, the unused balls stay hidden.
    for (Fechamentos::Linha& linha : f.Linhas)
        for (int j = 0; j < Fechamentos::kMaximoPorBilhete; ++j) {
            const std::string nome = linha.linha->Name() + "Bola" + std::to_string(j + 1);
            linha.bolas[static_cast<std::size_t>(j)] =
                &screens::ui::Image(scene, nome, linha.linha, {0, 0, 10, 10}, screens::theme::kMegaSena, WidgetShape::Circle);
            linha.numeros[static_cast<std::size_t>(j)] =
                &screens::ui::Label(scene, nome + "Numero", linha.bolas[static_cast<std::size_t>(j)], {0, 0, 10, 10}, "",
                           screens::theme::kSmallSize, screens::theme::kText);
        }
    f.ArrumarBolas = [&f](int porBilhete) {
        constexpr float kArea = kLargura - kIndice - 8;
        // Fifteen balls to a ticket still leave each room for two digits at the small size.
        const float bola = std::min(62.0f, std::floor((kArea - (porBilhete - 1) * 2) / porBilhete));
        const float folga = porBilhete > 1 ? (kArea - porBilhete * bola) / (porBilhete + 1) : 0;
        const float fonte = bola >= 56 ? screens::theme::kBodySize : screens::theme::kSmallSize;
        for (Fechamentos::Linha& linha : f.Linhas)
            for (int j = 0; j < Fechamentos::kMaximoPorBilhete; ++j) {
                const Rect r{kIndice + folga + j * (bola + folga), (kAltura - bola) / 2, bola, bola};
                linha.bolas[static_cast<std::size_t>(j)]->GetWidget().rect = r;
                Widget& numero = linha.numeros[static_cast<std::size_t>(j)]->GetWidget();
                numero.rect = {0, 0, bola, bola};
                numero.fontSize = fonte;
            }
    };

    const float lado = screens::ui::kTouchSize;
    const float topoPagina = kTopo + Fechamentos::kLinhasPorPagina * (kAltura + kFolga) + 4;
    f.BtnPaginaAnterior = &Seta(scene, "PaginaAnterior", &resultado, {kMargem, topoPagina, lado, lado}, "<",
                                [&f] { f.PaginaAnterior(); });
    f.PaginaTx = &screens::ui::Label(scene, "PaginaTx", &resultado, {kMargem + lado + 10, topoPagina, kLargura - 2 * (lado + 10), lado},
                            "", screens::theme::kBodySize);
    f.BtnPaginaSeguinte = &Seta(scene, "PaginaSeguinte", &resultado, {kCanvasWidth - kMargem - lado, topoPagina, lado, lado},
                                ">", [&f] { f.PaginaSeguinte(); });

    const float topoMes = topoPagina + lado + 8;
    f.Mes = &screens::ui::Panel(scene, "Mes", &resultado, {kMargem, topoMes, kLargura, lado}, screens::theme::kSurface);
    Seta(scene, "MesAnterior", f.Mes, {0, 0, lado, lado}, "<", [&f] { f.MesAnterior(); });
    f.MesTx = &screens::ui::Label(scene, "MesTx", f.Mes, {lado + 10, 0, kLargura - 2 * (lado + 10), lado}, "", screens::theme::kBodySize);
    Seta(scene, "MesSeguinte", f.Mes, {kLargura - lado, 0, lado, lado}, ">", [&f] { f.MesSeguinte(); });
    f.Mes->SetActive(false);

    f.AvisoTx = &screens::ui::Label(scene, "AvisoTx", &resultado, {kMargem, topoMes + lado + 6, kLargura, 48}, "", screens::theme::kBodySize,
                           screens::theme::kAccent);
    const float topoBotoes = Vista(scene).h - 16 - 100;
    f.BtnSalvar = &screens::ui::Button(scene, "Salvar", &resultado, {kMargem, topoBotoes, 340, 100}, "Salvar bilhetes",
                              [&f] { f.Salvar(); }, screens::theme::kMegaSena);
    // Once saved, the tickets can be seen where they were kept, where that screen is in the build.
    f.BtnMeusBilhetes = &screens::ui::Button(scene, "MeusBilhetes", &resultado, {kMargem, topoBotoes, 340, 100}, "Ver bilhetes",
                                    [&f] { f.MeusBilhetes(); }, screens::theme::kMegaSena);
    f.BtnMeusBilhetes->SetActive(false);
    screens::ui::Button(scene, "NovoFechamento", &resultado, {kCanvasWidth - kMargem - 340, topoBotoes, 340, 100}, "Novo fechamento",
               [&f] { f.NovoFechamento(); }, screens::theme::kNeutralButton, std::nullopt, screens::theme::kBodySize);
    resultado.SetActive(false);
}

void BuildFechamentos(Scene& scene) {
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, "Fechamentos", screens::theme::kSurfaceRaised);
    screens::ui::BackButton(scene);
    screens::ui::ShareButton(scene);
    auto& f = scene.Create("Fechamentos").AddComponent<Fechamentos>();
    ConstruirEscolha(scene, f);
    ConstruirResultado(scene, f);
}

}  // namespace

VARENDA_SCREEN("Fechamentos", BuildFechamentos);

}  // namespace varenda::screens
