// The automatic draws, as a user plays them: default and strategy draws on each of the five
// screens, the pacing of the balls, the saved game, and the ways off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/MenuSair.h"
#include "draw/auto/SorteioAutomatico.h"
#include "platform/Input.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using draw::SorteioAutomatico;
using testing::TestApp;

/// One automatic-draw screen, as the user knows it.
struct Tela {
    const char* screen;
    const char* file;
    const char* jogoNome;
    int menor;
    int maior;
    // The size the screen opens with. For Quina it is 6, one above the smallest size it allows.
    int tamanhoPadrao;
    int maiorTamanho;
    // The fewest marks a strategy draw accepts. In each row it equals maiorTamanho, so the tests
    // can mark exactly as many numbers as the largest game holds and predict the result.
    int minimoMarcas;
    // Which control sets the size: stepper buttons, a slider, or none, as LotoMania's size is
    // fixed at 50.
    enum Controle { Botoes, Slider, Fixo } controle;
    bool comMes;
};

const Tela kTelas[] = {
    {"SorteioAutomaticoMega", "/LoteriaMegaSenaAuto.json", "MEGA SENA", 1, 60, 6, 15, 15, Tela::Botoes, false},
    {"SorteioAutomaticoQuina", "/LoteriaQuinaAuto.json", "QUINA", 1, 80, 6, 15, 15, Tela::Botoes, false},
    {"SorteioAutomaticoLotoFacil", "/LoteriaLotoFacilAuto.json", "LOTO FACIL", 1, 25, 15, 18, 18, Tela::Slider, false},
    {"SorteioAutomaticoDiadeSorte", "/LoteriaLotoDiadeSorte.json", "DIA DE SORTE", 1, 31, 7, 15, 15, Tela::Slider, true},
    {"SorteioAutomaticoLotoMania", "/LoteriaLotoManiaAuto.json", "LOTO MANIA", 0, 99, 50, 50, 50, Tela::Fixo, false},
};

const std::vector<std::string> kMeses{"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                      "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const Tela& tela, std::ostream* os) { *os << tela.screen; }

// The result becomes part of the test's name, so it has to be unique and made of letters, digits
// or underscores, which the screen names are.
std::string NomeDaTela(const ::testing::TestParamInfo<Tela>& info) { return info.param.screen; }

// Pads as the saved file does, so 7 gives 07, without calling the catalogue's own formatter, which
// keeps the expected text independent of the code under test.
std::string Dois(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

/// The saved-game text, written out by hand: keys in order, numbers in two digits, "Mes" last.
std::string TextoEsperado(const std::string& jogoNome, std::vector<int> numeros, const std::string& mes = "") {
    // numeros is taken by value, so sorting here leaves the caller's drawing order alone.
    std::sort(numeros.begin(), numeros.end());
    std::string t = "{\"JogoNome\":\"" + jogoNome + "\"";
    for (std::size_t i = 0; i < numeros.size(); ++i)
        t += ",\"n" + std::to_string(i + 1) + "\":\"" + Dois(numeros[i]) + "\"";
    if (!mes.empty()) t += ",\"Mes\":\"" + mes + "\"";
    return t + "}";
}

// Throws when the screen has no draw component, so the test fails with the scene's name instead of
// going on through a null pointer.
SorteioAutomatico& Sorteio(TestApp& app) {
    SorteioAutomatico* s = app.Component<SorteioAutomatico>();
    if (!s) throw std::runtime_error("no automatic draw on " + app.scene().Name());
    return *s;
}

int BolasVisiveis(TestApp& app) {
    int n = 0;
    for (GameObject* b : Sorteio(app).Bolas) n += b->ActiveInHierarchy() ? 1 : 0;
    return n;
}

/// What the user saw while the draw ran: the frame (counted from the press) in which each ball
/// appeared, its text then, and the month shown with it.
struct Observado {
    // The three vectors run in parallel: index i is the ball that appeared as number i + 1.
    std::vector<long> frames;
    std::vector<std::string> textos;
    std::vector<std::string> meses;
};

/// Runs frames one by one until the game is complete (or `limite` frames), noting each new ball.
Observado Observar(TestApp& app, long limite = 3000) {
    Observado o;
    for (long frame = 1; frame <= limite; ++frame) {
        app.Frames(1);
        const int visiveis = BolasVisiveis(app);
        // textos holds one entry per ball already noted, so its size is the index of the next one.
        // The loop catches up when several balls are new at once, as when the caller has let the
        // draw run before calling; those get the frame of the first look.
        while (static_cast<int>(o.textos.size()) < visiveis) {
            o.frames.push_back(frame);
            o.textos.push_back(Sorteio(app).Bolas[o.textos.size()]->Text());
            o.meses.push_back(app.Exists("mesTx") ? app.Text("mesTx") : "");
        }
        // Checked after the balls are noted, so the last one is not lost. If the button does not
        // appear, the function still returns at the limit, so callers have to check how many balls
        // they got.
        if (app.Shown("BtnReiniciar")) break;
    }
    return o;
}

std::vector<int> Numeros(const std::vector<std::string>& textos) {
    std::vector<int> n;
    for (const auto& t : textos) n.push_back(std::stoi(t));
    return n;
}

/// Sets the game size to `tamanho` with the screen's own control.
void EscolherTamanho(TestApp& app, const Tela& tela, int tamanho) {
    // tamanho must lie within the game's sizes: the steppers stop at the limits, so a value beyond
    // them would keep the loops below pressing for good. A fixed-size screen is left as it is.
    if (tela.controle == Tela::Slider) {
        app.Slider("Jogos", static_cast<float>(tamanho));
    } else if (tela.controle == Tela::Botoes) {
        while (Sorteio(app).NBolas < tamanho) app.Press("AumentarNumeros");
        while (Sorteio(app).NBolas > tamanho) app.Press("DiminuirNumeros");
    }
}

/// The board position (from 1) of number `n`.
int Posicao(const Tela& tela, int n) { return n - tela.menor + 1; }

class CadaTela : public ::testing::TestWithParam<Tela> {};

TEST_P(CadaTela, DefaultDrawShowsBallsInDrawingOrderAndSavesThemAscending) {
    const Tela& tela = GetParam();
    TestApp app(tela.screen);
    app.Frames(1);
    EXPECT_EQ(BolasVisiveis(app), 0);
    EXPECT_FALSE(app.Shown("selecioadorNumeros"));
    EXPECT_FALSE(app.Shown("BtnReiniciar"));
    EXPECT_FALSE(app.Shown("BtnSair"));

    app.Press("BtnIniciar");
    EXPECT_FALSE(app.Shown("BtnIniciar"));
    EXPECT_FALSE(app.Shown("BtnEstrategia"));
    EXPECT_TRUE(app.Shown("Sorteando"));
    const Observado o = Observar(app);
    EXPECT_FALSE(app.Shown("Sorteando"));

    ASSERT_EQ(static_cast<int>(o.textos.size()), tela.tamanhoPadrao);
    EXPECT_EQ(BolasVisiveis(app), tela.tamanhoPadrao);
    EXPECT_TRUE(app.Shown("BtnReiniciar"));
    EXPECT_TRUE(app.Shown("BtnSair"));

    // Distinct numbers of the range, each ball in plain form and still in drawing order.
    const std::vector<int> numeros = Numeros(o.textos);
    EXPECT_EQ(std::set<int>(numeros.begin(), numeros.end()).size(), numeros.size());
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        EXPECT_GE(numeros[i], tela.menor);
        EXPECT_LE(numeros[i], tela.maior);
        EXPECT_EQ(o.textos[i], std::to_string(numeros[i]));
        EXPECT_EQ(Sorteio(app).Bolas[i]->Text(), o.textos[i]);
        EXPECT_EQ(app.Text("Bolas[" + std::to_string(i + 1) + "]Numero"), o.textos[i]);
    }
    std::vector<int> crescente = numeros;
    std::sort(crescente.begin(), crescente.end());
    EXPECT_EQ(Sorteio(app).ListaOrdenada, crescente);

    // One ball 0.3 s (18 frames) after the press, then one every 0.3 s plus a frame.
    EXPECT_EQ(o.frames.front(), 18);
    for (std::size_t i = 1; i < o.frames.size(); ++i) EXPECT_EQ(o.frames[i] - o.frames[i - 1], 19) << "ball " << i + 1;

    // One ball sound per ball, at half volume.
    ASSERT_EQ(app.SoundsOf("bola").size(), numeros.size());
    for (const auto& s : app.SoundsOf("bola")) EXPECT_FLOAT_EQ(s.volume, 0.5f);

    std::string mes;
    if (tela.comMes) {
        // A month comes with every ball; the game keeps the one shown with the last ball.
        for (const auto& m : o.meses) EXPECT_NE(std::find(kMeses.begin(), kMeses.end(), m), kMeses.end()) << m;
        mes = o.meses.back();
        EXPECT_EQ(app.Text("mesTx"), mes);
    }
    // The fallback text makes a missing file show up as a plain mismatch. TextoEsperado sorts the
    // numbers, so this also checks that the file is ascending although the balls are not
    // rearranged.
    EXPECT_EQ(app.ReadData(tela.file).value_or("(no file)"), TextoEsperado(tela.jogoNome, numeros, mes));
}

TEST_P(CadaTela, StrategyDrawNeedsTheLeastMarksAndThenDrawsOnlyMarkedNumbers) {
    const Tela& tela = GetParam();
    TestApp app(tela.screen);
    app.Frames(1);
    // At the largest size the draw needs exactly as many numbers as will be marked, so the set
    // drawn is known in advance although its order is not.
    EscolherTamanho(app, tela, tela.maiorTamanho);
    app.Press("BtnEstrategia");
    ASSERT_TRUE(app.Shown("selecioadorNumeros"));

    // Marks spread over the board, the last one held back.
    std::vector<int> marcados;
    // Steps by 2 when the range has room for twice the marks. Mega-Sena has 60 numbers against 2 *
    // 15, so it marks 60, 58 and on down to 32; LotoFacil has 25 against 2 * 18, so it steps by 1
    // from 25 down to 8.
    const int passo = tela.maior - tela.menor + 1 >= 2 * tela.minimoMarcas ? 2 : 1;
    for (int n = tela.maior; static_cast<int>(marcados.size()) < tela.minimoMarcas; n -= passo) marcados.push_back(n);
    // For LotoMania the walk goes from 99 down to 1 and does not reach 0; the 1 is swapped for it,
    // which keeps the count at 50.
    if (tela.menor == 0) marcados.back() = 0;  // LotoMania: 00 among them
    std::sort(marcados.begin(), marcados.end());
    ASSERT_EQ(std::set<int>(marcados.begin(), marcados.end()).size(), marcados.size());
    // The bound leaves out the largest number, which the sort has put last; it is pressed further
    // down to complete the count.
    for (std::size_t i = 0; i + 1 < marcados.size(); ++i)
        app.Press("ListaBotoes[" + std::to_string(Posicao(tela, marcados[i])) + "]");
    if (tela.comMes) app.Press("ListaBtnMeses[9]");  // SET

    app.Frames(1);
    const std::string contagem =
        std::to_string(tela.minimoMarcas - 1) + (tela.controle == Tela::Fixo ? " / 50" : "");
    EXPECT_EQ(app.Text("numerosSelecionados"), contagem);

    // One mark too few: the draw does not start, and the board says what is missing.
    app.Press("BtnIniciar");
    EXPECT_EQ(app.Text("CartelaDica"),
              "Marque mais 1 número para sortear (mínimo " + std::to_string(tela.minimoMarcas) + ")");
    // Longer than the 0.3 s a first ball takes, so a draw that had started would be seen.
    app.Wait(1.0);
    EXPECT_TRUE(app.Shown("BtnIniciar"));
    EXPECT_TRUE(app.Shown("selecioadorNumeros"));
    EXPECT_EQ(BolasVisiveis(app), 0);
    EXPECT_TRUE(Sorteio(app).ListaNumeros.empty());

    // Exactly the least marks, at the largest size: every marked number is drawn.
    app.Press("ListaBotoes[" + std::to_string(Posicao(tela, marcados.back())) + "]");
    app.Press("BtnIniciar");
    EXPECT_FALSE(app.Shown("selecioadorNumeros"));
    const Observado o = Observar(app);
    std::vector<int> sorteados = Numeros(o.textos);
    std::sort(sorteados.begin(), sorteados.end());
    // As many marks as balls and no repeats: the sorted result can only be the marked set.
    EXPECT_EQ(sorteados, marcados);
    if (tela.comMes) {
        for (const auto& m : o.meses) EXPECT_EQ(m, "SET");
    }
    EXPECT_EQ(app.ReadData(tela.file).value_or("(no file)"),
              TextoEsperado(tela.jogoNome, marcados, tela.comMes ? "SET" : ""));
    EXPECT_FALSE(app.LogHas("zero"));  // LotoMania logs it only while building the full pool
}

// Once the game is complete, the saved numbers are listed ascending under the balls, ten to a
// row (and the month), to copy onto a betting slip; the balls keep the order drawn.
TEST_P(CadaTela, TheCompletedGameIsListedAscendingInRowsOfTenWithAndWithoutStrategy) {
    const Tela& tela = GetParam();
    for (bool estrategia : {false, true}) {
        SCOPED_TRACE(estrategia ? "strategy" : "whole range");
        TestApp app(tela.screen);
        app.Frames(1);
        EscolherTamanho(app, tela, tela.maiorTamanho);
        if (estrategia) {
            app.Press("BtnEstrategia");
            for (int i = 1; i <= tela.minimoMarcas; ++i) app.Press("ListaBotoes[" + std::to_string(i) + "]");
            if (tela.comMes) app.Press("ListaBtnMeses[2]");
        }
        app.Press("BtnIniciar");
        ASSERT_TRUE(Sorteio(app).iniciar);
        // At 60 frames a second about three balls are out by now, well short of the 15 or more to
        // come.
        app.Wait(1);
        EXPECT_FALSE(app.Shown("JogoEmOrdem")) << "nothing to copy before the game is complete";
        // The balls already out are noted in the first frame watched, so o.frames means nothing
        // here; the texts and the last month are still right.
        const Observado o = Observar(app);
        ASSERT_TRUE(app.Shown("BtnReiniciar"));
        ASSERT_TRUE(app.Shown("JogoEmOrdem"));
        app.Frames(1);
        EXPECT_EQ(app.SoundsOf("fanfarra").size(), 1u) << "the completed game's fanfare";
        EXPECT_GE(app.SoundsOf("toque").size(), 1u) << "the start button's tap";

        // The saved file's numbers, as the panel must list them.
        const std::string arquivo = app.ReadData(tela.file).value_or("{}");
        std::vector<int> salvos;
        // Walks the keys n1, n2 and on. The value starts two places past the colon, after the
        // quote, and is two digits long. Starting at at + 1 keeps the search from finding the same
        // key again, and Mes does not match because it has no n after the quote.
        for (std::size_t at = arquivo.find("\"n1\""); at != std::string::npos; at = arquivo.find("\"n", at + 1))
            salvos.push_back(std::stoi(arquivo.substr(arquivo.find(':', at) + 2, 2)));
        ASSERT_EQ(static_cast<int>(salvos.size()), tela.maiorTamanho);
        ASSERT_TRUE(std::is_sorted(salvos.begin(), salvos.end()));
        std::string esperado = "Seu jogo, em ordem:";
        // Rows break before numbers 1, 11, 21 and so on, and two spaces separate the rest. The
        // panel uses the plain form, so 04 in the file is listed as 4.
        for (std::size_t i = 0; i < salvos.size(); ++i)
            esperado += (i % 10 == 0 ? "\n" : "  ") + std::to_string(salvos[i]);
        if (tela.comMes) {
            const std::size_t mes = arquivo.find("\"Mes\":\"");
            ASSERT_NE(mes, std::string::npos);
            // The search text is 7 characters long, so the month's three letters start at mes + 7.
            esperado += "\nMês da Sorte: " + arquivo.substr(mes + 7, 3);
            EXPECT_EQ(arquivo.substr(mes + 7, 3), o.meses.back());
        }
        EXPECT_EQ(app.Text("JogoEmOrdemTexto"), esperado);
        if (tela.controle == Tela::Fixo) { EXPECT_EQ(std::count(esperado.begin(), esperado.end(), '\n'), 5) << "five rows of ten"; }

        // Inside the card of balls, clear of every ball, which still shows the order drawn.
        const Rect painel = app.Find("JogoEmOrdem").CanvasRect();
        const Rect area = app.Find("AreaBolas").CanvasRect();
        EXPECT_GE(painel.x, area.x);
        EXPECT_LE(painel.y + painel.h, area.y + area.h);
        for (GameObject* bola : Sorteio(app).Bolas) {
            const Rect b = bola->CanvasRect();
            // Compared by height alone: a ball must lie wholly above or wholly below the panel,
            // wherever it is sideways. Hidden balls are checked too.
            EXPECT_TRUE(b.y + b.h <= painel.y || b.y >= painel.y + painel.h) << bola->Name();
        }
        for (std::size_t i = 0; i < o.textos.size(); ++i) EXPECT_EQ(Sorteio(app).Bolas[i]->Text(), o.textos[i]);
    }
}

TEST_P(CadaTela, AStrategyStartWithTooFewMarksSaysHowManyMoreAreNeeded) {
    const Tela& tela = GetParam();
    TestApp app(tela.screen);
    app.Frames(1);
    app.Press("BtnEstrategia");
    const std::string dica = app.Text("CartelaDica");
    const Color cor = app.Find("CartelaDica").GetColor();
    const std::string minimo = " para sortear (mínimo " + std::to_string(tela.minimoMarcas) + ")";
    int marcados = 0;
    // Marks the next buttons in board order. marcados lives outside the lambda, so later calls go
    // on where the last one stopped. The frame at the end lets the board refresh its text.
    auto marcar = [&](int quantos) {
        for (int i = 0; i < quantos; ++i) app.Press("ListaBotoes[" + std::to_string(++marcados) + "]");
        app.Frames(1);
    };
    // Three short of the least, for example 12 of 15 on Mega-Sena.
    marcar(tela.minimoMarcas - 3);
    EXPECT_EQ(app.Text("CartelaDica"), dica) << "no notice before the user asks to draw";

    app.Press("BtnIniciar");
    EXPECT_FALSE(Sorteio(app).iniciar);
    // With months on the board, the request for a month takes the place of the minimum in
    // brackets.
    EXPECT_EQ(app.Text("CartelaDica"), tela.comMes ? "Marque mais 3 números e pelo menos um mês para sortear"
                                                   : "Marque mais 3 números" + minimo);
    EXPECT_NE(app.Find("CartelaDica").GetColor(), cor);

    // The notice follows the marks.
    marcar(2);
    EXPECT_EQ(app.Text("CartelaDica"), tela.comMes ? "Marque mais 1 número e pelo menos um mês para sortear"
                                                   : "Marque mais 1 número" + minimo);
    marcar(1);
    if (tela.comMes) {
        EXPECT_EQ(app.Text("CartelaDica"), "Marque pelo menos um mês para sortear");
        app.Press("BtnIniciar");
        EXPECT_FALSE(Sorteio(app).iniciar);
        app.Press("ListaBtnMeses[3]");
        app.Frames(1);
    }
    // Nothing is missing: the hint is back as it was, and the draw starts.
    EXPECT_EQ(app.Text("CartelaDica"), dica);
    EXPECT_EQ(app.Find("CartelaDica").GetColor(), cor);
    app.Press("BtnIniciar");
    EXPECT_TRUE(Sorteio(app).iniciar);
}

TEST_P(CadaTela, BoardButtonsToggleGreenAndCountEvenWithStrategyOff) {
    const Tela& tela = GetParam();
    TestApp app(tela.screen);
    // Pressed in the screen's very first frame: the board opens and answers at once.
    app.Press("BtnEstrategia");
    ASSERT_TRUE(app.Shown("selecioadorNumeros"));
    app.Press("ListaBotoes[3]");
    // Pressed twice, so the second press takes the mark off again and the count stays at 1.
    app.Press("ListaBotoes[5]");
    app.Press("ListaBotoes[5]");
    EXPECT_EQ(app.Find("ListaBotoes[3]").GetColor(), Color::Green());
    EXPECT_EQ(app.Find("ListaBotoes[5]").GetColor(), Color::White());
    const std::string um = tela.controle == Tela::Fixo ? "1 / 50" : "1";
    EXPECT_EQ(app.Text("numerosSelecionados"), um);

    // Hiding the board keeps the marks; a draw without strategy ignores them.
    app.Press("BtnEstrategia");
    EXPECT_FALSE(app.Shown("selecioadorNumeros"));
    app.Frames(1);
    EXPECT_EQ(Sorteio(app).contadorSelecionados, 1);
    EXPECT_EQ(app.Find("ListaBotoes[3]").GetColor(), Color::Green());
    app.Press("BtnIniciar");
    // The whole range is in the pool in spite of the mark on button 3: 60 numbers for Mega-Sena,
    // 100 for LotoMania because 0 counts.
    EXPECT_EQ(static_cast<int>(Sorteio(app).ListaNumeros.size()), tela.maior - tela.menor + 1);
}

TEST_P(CadaTela, ScreenFitsThePortraitCanvas) {
    const Tela& tela = GetParam();
    TestApp app(tela.screen);
    app.Frames(1);
    // Objects are found by name in these tests, so two widgets with one name would make a lookup
    // ambiguous.
    std::set<std::string> nomes;
    for (const auto& o : app.scene().Objects()) {
        if (!o->HasWidget()) continue;
        EXPECT_TRUE(nomes.insert(o->Name()).second) << "two objects named " << o->Name();
        const Rect r = o->CanvasRect();
        EXPECT_GE(r.x, 0) << o->Name();
        EXPECT_GE(r.y, 0) << o->Name();
        EXPECT_LE(r.x + r.w, kCanvasWidth) << o->Name();
        EXPECT_LE(r.y + r.h, kCanvasHeight) << o->Name();
    }
    // Compares each pair once. Rectangles that only touch at an edge count as separate, since the
    // comparisons allow equality.
    auto semSobreposicao = [](const std::vector<GameObject*>& objetos) {
        for (std::size_t i = 0; i < objetos.size(); ++i)
            for (std::size_t j = i + 1; j < objetos.size(); ++j) {
                const Rect a = objetos[i]->CanvasRect(), b = objetos[j]->CanvasRect();
                const bool separados = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(separados) << objetos[i]->Name() << " overlaps " << objetos[j]->Name();
            }
    };
    SorteioAutomatico& s = Sorteio(app);
    // Numbers and months go into one list, so a month button covering a number button fails as
    // well.
    std::vector<GameObject*> cartela = s.ListaBotoes;
    cartela.insert(cartela.end(), s.ListaBtnMeses.begin(), s.ListaBtnMeses.end());
    semSobreposicao(cartela);
    semSobreposicao(s.Bolas);
    EXPECT_EQ(static_cast<int>(s.ListaBotoes.size()), tela.maior - tela.menor + 1);
    EXPECT_EQ(s.ListaBtnMeses.size(), tela.comMes ? 12u : 0u);
    EXPECT_GE(static_cast<int>(s.Bolas.size()), tela.maiorTamanho);
    // Board captions read back as their numbers, in board order.
    for (std::size_t i = 0; i < s.ListaBotoes.size(); ++i)
        EXPECT_EQ(std::stoi(s.ListaBotoes[i]->Text()), tela.menor + static_cast<int>(i));
}

TEST_P(CadaTela, BackAsksBeforeLeavingForTheDrawMenu) {
    const Tela& tela = GetParam();
    TestApp app(tela.screen);
    app.Frames(1);
    EXPECT_FALSE(app.Shown("ExitMenu"));
    // The first question is declined and the second accepted, which shows that No leaves the
    // screen in place and that Back can ask again.
    app.Back();
    EXPECT_TRUE(app.Shown("ExitMenu"));
    app.Press("SairNao");
    EXPECT_FALSE(app.Shown("ExitMenu"));
    EXPECT_EQ(app.engine().CurrentSceneName(), tela.screen);
    app.Back();
    app.Press("SairSim");
    EXPECT_EQ(app.engine().CurrentSceneName(), "SorteioAutomatico");
}

INSTANTIATE_TEST_SUITE_P(SorteioAutomatico, CadaTela, ::testing::ValuesIn(kTelas), NomeDaTela);

// --- Pacing -------------------------------------------------------------------------------------

class Ritmo : public ::testing::TestWithParam<float> {};

TEST_P(Ritmo, EachBallComesPointThreeSecondsAfterTheFrameFollowingThePrevious) {
    const float dt = GetParam();
    TestApp app("SorteioAutomaticoMega", dt);
    app.Frames(1);
    app.Press("BtnIniciar");
    const Observado o = Observar(app);
    ASSERT_EQ(o.frames.size(), 6u);
    // The first frame whose start is 0.3 s or more after the press.
    const long espera = static_cast<long>(std::ceil(0.3 / dt - 1e-6));
    EXPECT_EQ(o.frames[0], espera);
    // The next wait starts a frame after the ball, hence the extra 1: at 0.5 s a frame the balls
    // come in frames 1, 3, 5 and so on.
    for (std::size_t i = 1; i < o.frames.size(); ++i) EXPECT_EQ(o.frames[i] - o.frames[i - 1], espera + 1);
}

INSTANTIATE_TEST_SUITE_P(SorteioAutomatico, Ritmo, ::testing::Values(1.0f / 60, 1.0f / 30, 0.1f, 0.25f, 0.5f));

// --- Game size ----------------------------------------------------------------------------------

TEST(SorteioAutomatico, SteppersKeepTheSizeWithinTheGameAndShowItInTwoDigits) {
    struct Caso {
        const char* screen;
        int menor, inicial, maior;
    };
    for (const Caso c : {Caso{"SorteioAutomaticoMega", 6, 6, 15}, Caso{"SorteioAutomaticoQuina", 5, 6, 15}}) {
        SCOPED_TRACE(c.screen);
        TestApp app(c.screen);
        app.Frames(1);
        EXPECT_EQ(app.Text("NBolasTx"), Dois(c.inicial));
        // More presses than there are steps down: Quina goes from 6 to 5 and must stay there, and
        // Mega-Sena stays at 6.
        for (int i = 0; i < 3; ++i) app.Press("DiminuirNumeros");
        EXPECT_EQ(Sorteio(app).NBolas, c.menor);
        EXPECT_EQ(app.Text("NBolasTx"), Dois(c.menor));
        // Twelve steps from 5 or 6 would reach 17 or 18, so the limit of 15 is what stops them.
        for (int i = 0; i < 12; ++i) app.Press("AumentarNumeros");
        EXPECT_EQ(Sorteio(app).NBolas, c.maior);
        EXPECT_EQ(app.Text("NBolasTx"), "15");
    }
}

TEST(SorteioAutomatico, QuinaWithoutTouchingTheSteppersDrawsSix) {
    TestApp app("SorteioAutomaticoQuina");
    app.Frames(1);
    app.Press("BtnIniciar");
    EXPECT_EQ(Observar(app).textos.size(), 6u);
}

TEST(SorteioAutomatico, SliderSetsTheSizeAndLocksWhenTheDrawStarts) {
    TestApp app("SorteioAutomaticoLotoFacil");
    app.Frames(1);
    app.Slider("Jogos", 17);
    EXPECT_EQ(app.Text("JogosValor"), "17");
    app.Press("BtnIniciar");
    // Read right after the press, with no frame in between, so the lock must come with the start
    // itself.
    EXPECT_FALSE(app.Find("Jogos").GetWidget().interactable);
    const Observado o = Observar(app);
    EXPECT_EQ(o.textos.size(), 17u);
    EXPECT_EQ(app.ReadData("/LoteriaLotoFacilAuto.json").value_or(""), TextoEsperado("LOTO FACIL", Numeros(o.textos)));
}

// The minus and plus beside the slider step it within the game's sizes, and are locked with it
// once the draw starts.
TEST(SorteioAutomatico, MinusAndPlusStepTheSliderUntilTheDrawLocksIt) {
    TestApp app("SorteioAutomaticoLotoFacil");
    app.Frames(1);
    app.Press("AumentarJogos");
    EXPECT_EQ(app.Text("JogosValor"), "16");
    // From 16, five more would give 21, but the slider stops at its maximum. The five steps down
    // from there run into the minimum in the same way, so the one press after them gives 16 again.
    for (int i = 0; i < 5; ++i) app.Press("AumentarJogos");
    EXPECT_EQ(app.Find("Jogos").GetWidget().value, app.Find("Jogos").GetWidget().maxValue);
    for (int i = 0; i < 5; ++i) app.Press("DiminuirJogos");
    EXPECT_EQ(app.Find("Jogos").GetWidget().value, app.Find("Jogos").GetWidget().minValue);
    app.Press("AumentarJogos");
    app.Press("BtnIniciar");
    app.Frames(1);
    EXPECT_FALSE(app.Find("AumentarJogos").GetWidget().interactable);
    EXPECT_FALSE(app.Find("DiminuirJogos").GetWidget().interactable);
    // Clicks through the input layer, which must turn down a locked button by returning false.
    EXPECT_FALSE(Input::ClickButton(app.scene(), "AumentarJogos"));
    EXPECT_EQ(app.Text("JogosValor"), "16");
}

TEST(SorteioAutomatico, RaisingTheSizeAfterCompletionDrawsTheExtraBallsAndSavesTheLongerGame) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    app.Press("BtnIniciar");
    const Observado primeiro = Observar(app);
    ASSERT_EQ(primeiro.textos.size(), 6u);
    ASSERT_EQ(app.ReadData("/LoteriaMegaSenaAuto.json").value_or(""),
              TextoEsperado("MEGA SENA", Numeros(primeiro.textos)));

    app.Press("AumentarNumeros");
    app.Press("AumentarNumeros");
    // Two more balls need well under two seconds at this pace.
    app.Wait(2.0);
    ASSERT_EQ(BolasVisiveis(app), 8);
    std::vector<std::string> textos;
    for (int i = 0; i < 8; ++i) textos.push_back(Sorteio(app).Bolas[i]->Text());
    EXPECT_TRUE(std::equal(primeiro.textos.begin(), primeiro.textos.end(), textos.begin()));
    const std::vector<int> todos = Numeros(textos);
    EXPECT_EQ(std::set<int>(todos.begin(), todos.end()).size(), 8u);
    EXPECT_EQ(app.ReadData("/LoteriaMegaSenaAuto.json").value_or(""), TextoEsperado("MEGA SENA", todos));
}

TEST(SorteioAutomatico, SizeBelowTheDrawnCountStopsTheDrawAndSavesNothing) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    for (int i = 0; i < 4; ++i) app.Press("AumentarNumeros");  // 10
    app.Press("BtnIniciar");
    while (BolasVisiveis(app) < 5) app.Frames(1);
    // Set on the component directly, below the five balls already out. The draw then adds no more
    // and does not count as complete, so neither the closing buttons nor a file appear.
    Sorteio(app).NBolas = 4;
    app.Wait(5.0);
    EXPECT_EQ(BolasVisiveis(app), 5);
    EXPECT_EQ(Sorteio(app).qtdNumeros, 5);
    EXPECT_FALSE(app.Shown("BtnReiniciar"));
    EXPECT_FALSE(app.Shown("BtnSair"));
    EXPECT_FALSE(app.ReadData("/LoteriaMegaSenaAuto.json").has_value());
}

// --- LotoMania and Dia de Sorte -----------------------------------------------------------------

TEST(SorteioAutomatico, LotoManiaPoolRunsOneToNinetyNineThenZeroAfterItsLogLine) {
    TestApp app("SorteioAutomaticoLotoMania");
    app.Frames(1);
    app.Press("BtnIniciar");
    std::vector<int> esperado;
    for (int n = 1; n <= 99; ++n) esperado.push_back(n);
    // The pool's order is compared too, and 0 comes last although it is the first number on the
    // board.
    esperado.push_back(0);
    EXPECT_EQ(Sorteio(app).ListaNumeros, esperado);
    EXPECT_TRUE(app.LogHas("zero"));
}

TEST(SorteioAutomatico, LotoManiaCanDrawZeroShownAsZeroAndSavedFirstAsDoubleZero) {
    TestApp app("SorteioAutomaticoLotoMania");
    // Each draw holds 0 with even odds; a few fresh screens are enough to see it.
    for (int tentativa = 0; tentativa < 40; ++tentativa) {
        app.Frames(1);
        app.Press("BtnIniciar");
        const Observado o = Observar(app);
        ASSERT_EQ(o.textos.size(), 50u);
        if (std::find(o.textos.begin(), o.textos.end(), "0") != o.textos.end()) {
            const std::string texto = app.ReadData("/LoteriaLotoManiaAuto.json").value_or("");
            EXPECT_EQ(texto.rfind("{\"JogoNome\":\"LOTO MANIA\",\"n1\":\"00\",", 0), 0u) << texto;
            EXPECT_EQ(texto, TextoEsperado("LOTO MANIA", Numeros(o.textos)));
            return;
        }
        app.Press("BtnReiniciar");
    }
    // A fair draw of 50 out of 100 misses 0 half the time, so forty misses in a row have a chance
    // of about one in a trillion.
    FAIL() << "forty LotoMania draws without a 0";
}

TEST(SorteioAutomatico, DiadeSorteStrategyWithoutAMonthDoesNotStart) {
    TestApp app("SorteioAutomaticoDiadeSorte");
    app.Frames(1);
    app.Press("BtnEstrategia");
    // Marks 2, 4 and on up to 30, which is 15 numbers and enough, so the month is the one thing
    // missing.
    for (int i = 1; i <= 15; ++i) app.Press("ListaBotoes[" + std::to_string(2 * i) + "]");
    app.Press("BtnIniciar");
    EXPECT_EQ(app.Text("CartelaDica"), "Marque pelo menos um mês para sortear");
    app.Wait(1.0);
    EXPECT_TRUE(app.Shown("BtnIniciar"));
    EXPECT_EQ(BolasVisiveis(app), 0);

    app.Press("ListaBtnMeses[1]");
    app.Press("ListaBtnMeses[12]");
    app.Press("BtnIniciar");
    EXPECT_EQ(Sorteio(app).meses, (std::vector<std::string>{"JAN", "DEZ"}));
    const Observado o = Observar(app);
    ASSERT_EQ(o.textos.size(), 7u);
    for (const auto& m : o.meses) EXPECT_TRUE(m == "JAN" || m == "DEZ") << m;
}

// --- Completion, restart and the other buttons --------------------------------------------------

TEST(SorteioAutomatico, FailedWriteIsTriedAgainInTheNextFrame) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    // A folder where the file should go makes every write fail.
    const std::string caminho = app.DataPath() + "/LoteriaMegaSenaAuto.json";
    std::filesystem::create_directory(caminho);
    app.Press("BtnIniciar");
    const Observado o = Observar(app);
    ASSERT_EQ(o.textos.size(), 6u);
    app.Frames(3);
    EXPECT_TRUE(std::filesystem::is_directory(caminho));
    EXPECT_TRUE(app.LogHas("Falha ao gravar LoteriaMegaSenaAuto.json"));

    std::filesystem::remove(caminho);
    // One frame is enough, so the completed game is still waiting to be saved and no new draw is
    // needed; the numbers expected are those drawn before the failure.
    app.Frames(1);
    EXPECT_EQ(app.ReadData("/LoteriaMegaSenaAuto.json").value_or(""), TextoEsperado("MEGA SENA", Numeros(o.textos)));
}

TEST(SorteioAutomatico, RestartGivesAFreshDrawOnTheSameScreen) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    // Leaves a mark behind with strategy switched off again, so the check for zero marks after the
    // restart has something to catch.
    app.Press("BtnEstrategia");
    app.Press("ListaBotoes[7]");
    app.Press("BtnEstrategia");
    app.Press("BtnIniciar");
    Observar(app);
    app.Press("BtnReiniciar");
    EXPECT_EQ(app.engine().CurrentSceneName(), "SorteioAutomaticoMega");
    app.Frames(1);
    // Fetched anew, because the component from before the restart belonged to the screen that was
    // replaced.
    SorteioAutomatico& s = Sorteio(app);
    EXPECT_FALSE(s.iniciar);
    EXPECT_TRUE(s.ListaNumeros.empty());
    EXPECT_TRUE(s.ListaOrdenada.empty());
    EXPECT_EQ(s.contadorSelecionados, 0);
    EXPECT_EQ(BolasVisiveis(app), 0);
    EXPECT_TRUE(app.Shown("BtnIniciar"));
    EXPECT_FALSE(app.Shown("BtnReiniciar"));
}

TEST(SorteioAutomatico, ExitButtonsLeadToTheMenus) {
    {
        // "<" is the back key: it asks first, and the operation Voltar still opens the main menu.
        TestApp app("SorteioAutomaticoQuina");
        app.Frames(1);
        app.Press("Voltar");
        EXPECT_EQ(app.engine().CurrentSceneName(), "SorteioAutomaticoQuina");
        EXPECT_TRUE(app.Shown("ExitMenu"));
        // Called on the component, past the question, and it leads to the main menu, whereas
        // SairSim leads to the draw menu.
        app.Component<core::MenuSair>()->Voltar();
        app.Frames(1);
        EXPECT_EQ(app.engine().CurrentSceneName(), "Menu");
    }
    {
        TestApp app("SorteioAutomaticoQuina");
        app.Frames(1);
        app.Press("BtnIniciar");
        Observar(app);
        // On a finished game this button leaves at once; the question belongs to the back key.
        app.Press("BtnSair");
        EXPECT_EQ(app.engine().CurrentSceneName(), "SorteioAutomatico");
    }
}

TEST(SorteioAutomatico, MostDrawnNumbersOpensTheOperatorsMegaSenaPage) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    app.Press("NsMaisSorteados");
    ASSERT_EQ(app.host().OpenedUrls().size(), 1u);
    EXPECT_EQ(app.host().OpenedUrls()[0], app.engine().GetSettings().megaSenaPage);
    // Without this, an empty setting and an empty address would match and the test would pass.
    EXPECT_FALSE(app.host().OpenedUrls()[0].empty());
}

// --- The real binary ----------------------------------------------------------------------------

TEST(SorteioAutomatico, TheAppDrawsAMegaSenaGameFromAScript) {
    testing::TempFolder data;
    std::string errors;
    // At 60 frames a second the sixth ball comes after 18 + 5 * 19 = 113 frames, about 1.9 s, so a
    // wait of 2.5 s covers it. The seventh must stay hidden, as the size shown is 06.
    const int code = testing::RunBinary(
        "load SorteioAutomaticoMega\n"
        "expect-text NBolasTx 06\n"
        "press BtnIniciar\n"
        "expect-hidden BtnIniciar\n"
        "wait 2.5\n"
        "expect-shown Bolas[6]\n"
        "expect-hidden Bolas[7]\n"
        "expect-shown BtnReiniciar\n",
        data.Path(), &errors);
    ASSERT_EQ(code, 0) << errors;
    const std::optional<std::string> texto = Files::Read(data.Path() + "/LoteriaMegaSenaAuto.json");
    ASSERT_TRUE(texto.has_value());
    // {"JogoNome":"MEGA SENA","n1":"..",...,"n6":".."} with six ascending two-digit numbers.
    const std::string inicio = "{\"JogoNome\":\"MEGA SENA\"";
    ASSERT_EQ(texto->rfind(inicio, 0), 0u) << *texto;
    std::vector<int> numeros;
    std::size_t pos = inicio.size();
    // Reads the text by position: pos stands on the comma, moves past the key and the value's
    // opening quote, then 3 more for two digits and the closing quote.
    for (int k = 1; k <= 6; ++k) {
        const std::string chave = ",\"n" + std::to_string(k) + "\":\"";
        ASSERT_EQ(texto->compare(pos, chave.size(), chave), 0) << *texto;
        pos += chave.size();
        const std::string dois = texto->substr(pos, 2);
        // The cast is needed because std::isdigit is undefined for negative values, which a plain
        // char can have.
        ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(dois[0])) && std::isdigit(static_cast<unsigned char>(dois[1])));
        numeros.push_back(std::stoi(dois));
        pos += 3;
    }
    // After six numbers only the closing brace may be left, so an extra key would fail here.
    EXPECT_EQ(texto->substr(pos), "}");
    EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
    EXPECT_EQ(std::set<int>(numeros.begin(), numeros.end()).size(), 6u);
    EXPECT_GE(numeros.front(), 1);
    EXPECT_LE(numeros.back(), 60);
}

}  // namespace
}  // namespace varenda
