// The real binary, headless, draws a Mega-Sena game and a generic game through the globe as a
// user would.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"

namespace varenda::testing {
namespace {

// Plays the whole draw as one text script run by the binary, then checks the saved game from
// outside: the JSON file in the temporary folder and the log text the run hands back.
TEST(GloboScript, UserDrawsAMegaSenaGameThroughTheGlobe) {
    TempFolder dados;
    // The first wait is sized from the filling: 60 balls at 0.5 s each take 30 s, and the other 3
    // s leave time for the lid, the same margin Encher() adds.
    std::string script = R"(# from the main menu to the Mega-Sena globe
press GlobodaSorte
press MegaSenaGlobo
expect-screen MegaSenaGlobo
expect-hidden Controles
# sixty balls, one every half second, then the lid closes
wait 33
expect-text Contador 60
expect-shown Tampa
expect-log Chamou
press GirarGlobo
# one revolution (2 s at speed 3), then the balls settle and one rolls down to the outer valve
wait 5
)";
    // Each round keeps the valve open 0.6 s and closed 1 s, the pace of Soltar() in the fixture.
    for (int i = 0; i < 6; ++i) script += "press SoltarBola\nwait 0.6\npress PrenderBola\nwait 1\n";
    // The cut also drops the "wait 1" after that last press, so the text now ends at the sixth
    // "wait 0.6", with six releases and five closings.
    script = script.substr(0, script.rfind("press PrenderBola"));  // the sixth ball completes the draw
    script += "wait 1\nexpect-text JaSorteados 6\nexpect-shown Reset\nexpect-hidden Controles\n";

    std::string erros;
    ASSERT_EQ(RunBinary(script, dados.Path(), &erros, "--seed " + std::to_string(kTestSeed)), 0) << erros;
    auto texto = Files::Read(dados.Path() + "/LoteriaMegaSenaGlobo.json");
    ASSERT_TRUE(texto) << erros;
    auto doc = nlohmann::ordered_json::parse(*texto);
    // Seven members are the game's name plus n1 to n6.
    ASSERT_EQ(doc.size(), 7u);
    EXPECT_EQ(doc["JogoNome"], "MEGA SENA");
    std::vector<int> numeros;
    // The values are saved as text; as integers they are compared by size, and a leading zero has
    // no effect.
    for (int i = 1; i <= 6; ++i) numeros.push_back(std::stoi(doc["n" + std::to_string(i)].get<std::string>()));
    EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
    // In ascending order equal numbers stand side by side, so finding no equal neighbours means
    // all six differ.
    EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end());
    EXPECT_NE(erros.find("Ordenados: " + std::to_string(numeros[0])), std::string::npos);
}

// A player who knows nothing of globes does what the hint line says, as soon as it says it, and
// waits when it says to wait: six releases give the six numbers of the game.
class GloboSoPelaDica : public ::testing::TestWithParam<int> {};

TEST_P(GloboSoPelaDica, UserFollowingOnlyTheHintLineDrawsAWholeMegaSenaGame) {
    TempFolder dados;
    // No fixed waits here: after the opening check, each press comes only once the hint asking for
    // it is on screen.
    std::string script = R"(press GlobodaSorte
press MegaSenaGlobo
expect-text Dica "Aguarde: as bolas estão entrando no globo."
wait-text Dica 60 "Toque em Girar para misturar as bolas e abrir a saída."
press GirarGlobo
)";
    for (int i = 1; i <= 6; ++i) {
        script += "wait-text Dica 20 \"Toque em Soltar bola: a bola da saída cai na bandeja.\"\npress SoltarBola\n";
        // The sixth release ends the draw, so the hint to expect next is the closing one and the
        // valve is not pressed shut.
        if (i < 6)
            script += "wait-text Dica 10 \"Toque em Prender bola para a próxima bola descer até a saída.\"\n"
                      "press PrenderBola\n";
    }
    script += "wait-text Dica 10 \"Sorteio concluído e salvo. Toque em Novo Sorteio para outro.\"\n"
              "expect-text JaSorteados 6\nexpect-shown Reset\n";
    std::string erros;
    ASSERT_EQ(RunBinary(script, dados.Path(), &erros, "--seed " + std::to_string(GetParam())), 0) << erros;
    EXPECT_TRUE(Files::Read(dados.Path() + "/LoteriaMegaSenaGlobo.json"));
}

// Each value is a seed passed to the binary, so the hints have to lead to a full draw in five
// separately seeded runs.
INSTANTIATE_TEST_SUITE_P(Sementes, GloboSoPelaDica, ::testing::Values(1, 2, 3, 4, 5));

// Follows one game across screens: the numbers are picked out of order, drawn, saved, and then
// read back in ascending order from the last games.
TEST(GloboScript, UserPicksFiveNumbersDrawsThemAllAndFindsThemAmongTheLastGames) {
    TempFolder dados;
    std::string script = R"(press GlobodaSorte
press GloboGenerico
expect-screen GloboGenerico
expect-shown MenuSelecionarBolas
press NenhumNumero
press Btn42
press Btn07
press Btn99
press Btn00
press Btn15
press Btn23
# a number pressed twice is left out again
press Btn23
wait 0.1
expect-text Escolhidos 5
press AdicionarBolas
expect-hidden MenuSelecionarBolas
# five balls, one every 0.3 s, then the lid closes 2 s after the last
wait 4
expect-text Contador 5
expect-text ContadorTotal de 5
expect-shown Tampa
expect-log Globo Generico
expect-log Colidiu-se
press GirarGlobo
wait 6
)";
    // A few balls roll far before one reaches the valves: the user waits between releases.
    for (int i = 0; i < 5; ++i) script += "press SoltarBola\nwait 1\npress PrenderBola\nwait 4\n";
    script = script.substr(0, script.rfind("press PrenderBola"));  // the fifth ball completes the draw
    // Slot names count from zero, so five balls fill the slots up to the fourth and "cinco", the
    // sixth slot, must stay hidden.
    script += R"(wait 1
expect-text JaSorteados 5
expect-shown Reset
expect-hidden Controles
expect-hidden cinco
expect-log Ordenados: 0
back
press SairSim
expect-screen GlobodaSorte
back
expect-screen Menu
press UltimosJogos
press MostrarLotoManiaGenerico
expect-text GG1 00
expect-text GG2 07
expect-text GG3 15
expect-text GG4 42
expect-text GG5 99
expect-text GG6
)";

    std::string erros;
    ASSERT_EQ(RunBinary(script, dados.Path(), &erros, "--seed " + std::to_string(kTestSeed)), 0) << erros;
    // Comparing the whole text also fixes the order of the members, the two-digit form and the
    // absence of a sixth number.
    EXPECT_EQ(Files::Read(dados.Path() + "/LoteriaGloboGenerico.json"),
              R"({"JogoNome":"Globo Generico","n1":"00","n2":"07","n3":"15","n4":"42","n5":"99"})");
}

}  // namespace
}  // namespace varenda::testing
