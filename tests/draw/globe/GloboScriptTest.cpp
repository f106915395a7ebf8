// The real binary, headless, draws a Mega-Sena game through the globe as a user would.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"

namespace varenda::testing {
namespace {

TEST(GloboScript, UserDrawsAMegaSenaGameThroughTheGlobe) {
    TempFolder dados;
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
    for (int i = 0; i < 6; ++i) script += "press SoltarBola\nwait 0.6\npress PrenderBola\nwait 1\n";
    script = script.substr(0, script.rfind("press PrenderBola"));  // the sixth ball completes the draw
    script += "wait 1\nexpect-text JaSorteados 6\nexpect-shown Reset\nexpect-hidden Controles\n";

    std::string erros;
    ASSERT_EQ(RunBinary(script, dados.Path(), &erros, "--seed " + std::to_string(kTestSeed)), 0) << erros;
    auto texto = Files::Read(dados.Path() + "/LoteriaMegaSenaGlobo.json");
    ASSERT_TRUE(texto) << erros;
    auto doc = nlohmann::ordered_json::parse(*texto);
    ASSERT_EQ(doc.size(), 7u);
    EXPECT_EQ(doc["JogoNome"], "MEGA SENA");
    std::vector<int> numeros;
    for (int i = 1; i <= 6; ++i) numeros.push_back(std::stoi(doc["n" + std::to_string(i)].get<std::string>()));
    EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
    EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end());
    EXPECT_NE(erros.find("Ordenados: " + std::to_string(numeros[0])), std::string::npos);
}

}  // namespace
}  // namespace varenda::testing
