// The saved-game files: the exact text written, and how readers take values back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Catalogo.h"
#include "core/JogoSalvo.h"
#include "support/TestApp.h"

namespace varenda::core {
namespace {

// Checks a saved game on its way out and back: JogoSalvo::DeNumeros builds it, TextoDoJogo turns
// it into one exact line of JSON, SalvarJogo writes that to the data folder, and LerJogo hands
// back a document whose Texto and Inteiro read the values. The earlier tests work on text alone,
// while those on the JogoSalvoFiles fixture use real files. Key order, two-digit numbers and the
// absence of spaces are part of the expected text, whereas the reading side accepts looser input.
TEST(JogoSalvo, WritesTheExactText) {
    EXPECT_EQ(TextoDoJogo(JogoSalvo::DeNumeros("MEGA SENA", {4, 11, 23, 35, 42, 58})),
              R"({"JogoNome":"MEGA SENA","n1":"04","n2":"11","n3":"23","n4":"35","n5":"42","n6":"58"})");
    EXPECT_EQ(TextoDoJogo(JogoSalvo::DeNumeros("DIA DE SORTE", {2, 9, 13, 17, 21, 26, 30}, "SET")),
              R"({"JogoNome":"DIA DE SORTE","n1":"02","n2":"09","n3":"13","n4":"17","n5":"21","n6":"26","n7":"30","Mes":"SET"})");
    EXPECT_EQ(TextoDoJogo(JogoSalvo::DeNumeros("LOTO MANIA", {0, 3})), R"({"JogoNome":"LOTO MANIA","n1":"00","n2":"03"})");
    // With no numbers and no month the keys are left out, not written empty.
    EXPECT_EQ(TextoDoJogo(JogoSalvo{"QUINA", {}, std::nullopt}), R"({"JogoNome":"QUINA"})");
}

// Keys count from 1 while the numbers start at 0, so 98 sits under n99 and 99 under n100, the one
// key with three digits.
TEST(JogoSalvo, HundredNumbersEndWithKeyN100) {
    std::vector<int> all;
    for (int i = 0; i < 100; ++i) all.push_back(i);
    std::string text = TextoDoJogo(JogoSalvo::DeNumeros("Globo Generico", all));
    EXPECT_EQ(text.rfind(R"({"JogoNome":"Globo Generico","n1":"00","n2":"01",)", 0), 0u);
    EXPECT_TRUE(text.ends_with(R"("n99":"98","n100":"99"})"));
}

TEST(JogoSalvo, EscapesKeysAndValues) {
    JogoSalvo jogo{std::string("a\"b\\c\b\t\n\f\r\x01\x1f") + "é", {"0\x7f"}, std::nullopt};
    EXPECT_EQ(TextoDoJogo(jogo), "{\"JogoNome\":\"a\\\"b\\\\c\\b\\t\\n\\f\\r\\u0001\\u001F\xC3\xA9\",\"n1\":\"0\x7f\"}");
}

TEST(JogoSalvo, WholeNumberReadingRules) {
    struct Row {
        const char* text;
        int value;
    };
    // Blanks around the text are dropped and what is left must be a number in full, or the result
    // is 0, as for 7a and 1,5. Fractions are cut toward zero (-3.9 gives -3), exponents count
    // (2.5E+1 gives 25) and a value too large, such as 1e400, stops at the largest int.
    for (Row r : {Row{"07", 7}, Row{"00", 0}, Row{" 7 ", 7}, Row{"1e1", 10}, Row{"-3.9", -3}, Row{"3.9", 3},
                  Row{"+5", 5}, Row{".5", 0}, Row{"5.", 5}, Row{"2.5E+1", 25}, Row{"abc", 0}, Row{"", 0},
                  Row{"7a", 0}, Row{"0x10", 0}, Row{"inf", 0}, Row{"nan", 0}, Row{"1e", 0}, Row{"- 1", 0},
                  Row{"1,5", 0}, Row{"1e400", 2147483647}}) {
        EXPECT_EQ(InteiroDoTexto(r.text), r.value) << '"' << r.text << '"';
    }
}

TEST(JogoSalvo, DocumentReadsTextOrAbsentAndNumbersAsWholeNumbers) {
    auto doc = DocumentoSalvo::Ler(R"({"JogoNome":"MEGA SENA","n1":"07","n2":" 7 ","n3":"abc","n4":12,"Mes":"SET"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Texto("JogoNome"), "MEGA SENA");
    EXPECT_EQ(doc->Texto("n1"), "07");
    EXPECT_EQ(doc->Texto("n9"), std::nullopt);
    EXPECT_EQ(doc->Inteiro("n1"), 7);
    EXPECT_EQ(doc->Inteiro("n2"), 7);
    EXPECT_EQ(doc->Inteiro("n3"), 0);
    EXPECT_EQ(doc->Inteiro("n4"), 12);
    EXPECT_EQ(doc->Texto("n4"), "12");
    // An absent key reads as 0, the same as a stored 00. A caller that must tell them apart, as
    // with LotoMania where 0 is a real number, has to ask Texto, which returns nothing for it.
    EXPECT_EQ(doc->Inteiro("n9"), 0);
    EXPECT_EQ(doc->Texto("Mes"), "SET");
}

TEST(JogoSalvo, NonObjectOrUnparsableDocumentsFail) {
    // The top level has to be a complete object with nothing but blanks around it. An empty object
    // passes, and its keys simply read as absent.
    for (const char* text : {"", "[]", R"(["07"])", "\"07\"", "7", "null", "{", R"({"n1":"07")", "{} x", "not json"})
        EXPECT_FALSE(DocumentoSalvo::Ler(text)) << text;
    EXPECT_TRUE(DocumentoSalvo::Ler("{}"));
    EXPECT_TRUE(DocumentoSalvo::Ler(" {\"n1\" : \"07\"}\n"));
}

TEST(JogoSalvo, NotFoundLinesNameEachFile) {
    struct Row {
        const char* arquivo;
        const char* linha;
    };
    // The leading slash is dropped and the extension kept, except for LoteriaQuinaGlobo.json,
    // whose line goes without .json.
    for (Row r : {Row{"/LoteriaQuinaAuto.json", "Arquivo LoteriaQuinaAuto.json nao encontrado"},
                  Row{"/LoteriaQuinaGlobo.json", "Arquivo LoteriaQuinaGlobo nao encontrado"},
                  Row{"/LoteriaMegaSenaAuto.json", "Arquivo LoteriaMegaSenaAuto.json nao encontrado"},
                  Row{"/LoteriaMegaSenaGlobo.json", "Arquivo LoteriaMegaSenaGlobo.json nao encontrado"},
                  Row{"/LoteriaLotoFacilAuto.json", "Arquivo LoteriaLotoFacilAuto.json nao encontrado"},
                  Row{"/LoteriaLotoFacilGlobo.json", "Arquivo LoteriaLotoFacilGlobo.json nao encontrado"},
                  Row{"/LoteriaLotoDiadeSorte.json", "Arquivo LoteriaLotoDiadeSorte.json nao encontrado"},
                  Row{"/LoteriaMegaSenaDesdobramento.json", "Arquivo LoteriaMegaSenaDesdobramento.json nao encontrado"},
                  Row{"/LoterialotoManiaGlobo.json", "Arquivo LoterialotoManiaGlobo.json nao encontrado"},
                  Row{"/LoteriaLotoManiaAuto.json", "Arquivo LoteriaLotoManiaAuto.json nao encontrado"},
                  Row{"/LoteriaGloboGenerico.json", "Arquivo LoteriaGloboGenerico.json nao encontrado"}})
        EXPECT_EQ(LinhaNaoEncontrado(r.arquivo), r.linha);
}

class JogoSalvoFiles : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each gets its own app. The missing-file
    // case relies on no other test's file being in the folder.
    varenda::testing::TestApp app;
};

TEST_F(JogoSalvoFiles, SaveThenReadBackByteForByte) {
    JogoSalvo jogo = JogoSalvo::DeNumeros("MEGA SENA", {4, 11, 23, 35, 42, 58});
    ASSERT_TRUE(SalvarJogo(app.engine(), "/LoteriaMegaSenaAuto.json", jogo));
    std::string first = *app.ReadData("/LoteriaMegaSenaAuto.json");
    EXPECT_EQ(first, TextoDoJogo(jogo));
    ASSERT_TRUE(SalvarJogo(app.engine(), "/LoteriaMegaSenaAuto.json", jogo));
    EXPECT_EQ(*app.ReadData("/LoteriaMegaSenaAuto.json"), first) << "writing the same game twice changed the file";
    auto doc = LerJogo(app.engine(), "/LoteriaMegaSenaAuto.json");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Texto("n6"), "58");
    EXPECT_FALSE(std::filesystem::exists(app.DataPath() + "/LoteriaMegaSenaAuto.json.tmp"));
}

TEST_F(JogoSalvoFiles, ALongerGameIsReplacedWholeByAShorterOne) {
    // Numbers 6 to 8 of this game must not survive behind the shorter text written next.
    SalvarJogo(app.engine(), "/LoteriaQuinaGlobo.json", JogoSalvo::DeNumeros("QUINA", {1, 2, 3, 4, 5, 6, 7, 8}));
    SalvarJogo(app.engine(), "/LoteriaQuinaGlobo.json", JogoSalvo::DeNumeros("QUINA", {9, 10, 11, 12, 13}));
    EXPECT_EQ(*app.ReadData("/LoteriaQuinaGlobo.json"),
              R"({"JogoNome":"QUINA","n1":"09","n2":"10","n3":"11","n4":"12","n5":"13"})");
}

TEST_F(JogoSalvoFiles, MissingEmptyArrayAndTornFilesReadAsMissingAndLogTheirLine) {
    struct Row {
        const char* arquivo;
        std::optional<std::string> content;  // nothing: no file at all
    };
    const Row rows[] = {
        {"/LoteriaQuinaGlobo.json", std::nullopt},
        {"/LoteriaMegaSenaAuto.json", ""},
        {"/LoteriaLotoFacilAuto.json", R"(["01","02"])"},
        {"/LoterialotoManiaGlobo.json", R"({"JogoNome":"Loto Mania","n1":"0)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.arquivo);
        if (r.content) app.WriteData(r.arquivo, *r.content);
        // Cleared so that the line found below was logged for this row and not for an earlier one.
        app.engine().GetLog().Clear();
        EXPECT_FALSE(LerJogo(app.engine(), r.arquivo));
        EXPECT_TRUE(app.LogHas(LinhaNaoEncontrado(r.arquivo)));
    }
}

TEST_F(JogoSalvoFiles, AFailedWriteKeepsThePreviousGameAndReportsFailure) {
    JogoSalvo jogo = JogoSalvo::DeNumeros("MEGA SENA", {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(SalvarJogo(app.engine(), "/LoteriaMegaSenaGlobo.json", jogo));
    // A folder where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directory(app.DataPath() + "/LoteriaMegaSenaGlobo.json.tmp");
    EXPECT_FALSE(SalvarJogo(app.engine(), "/LoteriaMegaSenaGlobo.json", JogoSalvo::DeNumeros("MEGA SENA", {7, 8, 9, 10, 11, 12})));
    // The text goes to the .tmp file first, so a failure there leaves the real file untouched.
    EXPECT_EQ(*app.ReadData("/LoteriaMegaSenaGlobo.json"), TextoDoJogo(jogo));
}

}  // namespace
}  // namespace varenda::core
