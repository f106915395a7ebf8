// The real binary, driven by a script: a wheeling draw, then its 36 numbers on the last-games screen.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/JogoSalvo.h"
#include "platform/Files.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

TEST(WheelThenView, TheWheeledGamesAppearOnTheLastGamesScreen) {
    testing::TempFolder data, work;
    const std::string dump = work.Path() + "/ultimos.json";
    const std::string script =
        "press MegaSenaDesdobramento\n"
        "expect-screen DesdobramentoMegaSena\n"
        "press BtnIniciar\n"
        "wait 8\n"
        "expect-shown BtnReiniciar\n"
        "press BtnSair\n"
        "expect-screen Menu\n"
        "press UltimosJogos\n"
        "frames 1\n"
        "expect-screen Ultimos\n"
        "dump " + dump + "\n";
    std::string errors;
    ASSERT_EQ(testing::RunBinary(script, data.Path(), &errors), 0) << errors;

    std::optional<std::string> file = Files::Read(data.Path() + "/LoteriaMegaSenaDesdobramento.json");
    ASSERT_TRUE(file);
    std::optional<core::DocumentoSalvo> saved = core::DocumentoSalvo::Ler(*file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Texto("JogoNome"), "MEGA SENA DESDOBRAMENTO");

    nlohmann::json screen = nlohmann::json::parse(Files::Read(dump, testing::kOutputBytes).value_or("{}"));
    ASSERT_EQ(screen.value("screen", ""), "Ultimos");
    std::map<std::string, std::string> texts;
    for (const auto& object : screen["objects"]) texts[object["name"]] = object.value("text", "");

    std::set<int> numbers;
    for (int k = 1; k <= 36; ++k) {
        const std::string key = "n" + std::to_string(k);
        const int number = saved->Inteiro(key);
        EXPECT_EQ(texts["TMSD" + std::to_string(k)], std::to_string(number)) << key;
        EXPECT_TRUE(number >= 1 && number <= 60) << key;
        numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), 36u);
    EXPECT_NE(errors.find("Arquivo LoteriaQuinaAuto.json nao encontrado"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Arquivo LoteriaMegaSenaDesdobramento.json nao encontrado"), std::string::npos) << errors;
}

}  // namespace
}  // namespace varenda
