// The last-games screen: every saved game read when the screen opens, shown number by number,
// missing files logged in order, and the ways out to the menu and the results screens.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <functional>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Catalogo.h"
#include "core/JogoSalvo.h"
#include "core/MenuManager.h"
#include "platform/ScreenRegistry.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using testing::TestApp;

/// One group of number labels: "QA" with two digits names QA01 … QA15.
struct Group {
    const char* prefix;
    int digits;
    int count;
};

const Group kNumberGroups[] = {
    {"QA", 2, 15},   {"QG", 2, 15},   {"MA", 2, 15},   {"MG", 2, 15},   {"LFG", 2, 18},
    {"DDS", 2, 15},  {"LFGG", 2, 18}, {"TMSD", 1, 36}, {"TLMG", 1, 50}, {"TLMA", 1, 50},
};

const char* const kNotFoundInLoaderOrder[] = {
    "Arquivo LoteriaQuinaAuto.json nao encontrado",
    "Arquivo LoteriaQuinaGlobo nao encontrado",
    "Arquivo LoteriaMegaSenaAuto.json nao encontrado",
    "Arquivo LoteriaMegaSenaGlobo.json nao encontrado",
    "Arquivo LoteriaLotoFacilAuto.json nao encontrado",
    "Arquivo LoteriaLotoFacilGlobo.json nao encontrado",
    "Arquivo LoteriaLotoDiadeSorte.json nao encontrado",
    "Arquivo LoteriaMegaSenaDesdobramento.json nao encontrado",
    "Arquivo LoterialotoManiaGlobo.json nao encontrado",
    "Arquivo LoteriaLotoManiaAuto.json nao encontrado",
    "Arquivo LoteriaGloboGenerico.json nao encontrado",
};

std::string Name(const char* prefix, int k, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%0*d", prefix, digits, k);
    return buf;
}

std::string GenericLabel(int k) { return k == 100 ? "GG00" : Name("GG", k, 1); }

std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int v = from; v <= to; ++v) numbers.push_back(v);
    return numbers;
}

std::string File(const char* name, const std::vector<int>& numbers, std::optional<std::string> mes = std::nullopt) {
    return core::TextoDoJogo(core::JogoSalvo::DeNumeros(name, numbers, std::move(mes)));
}

/// The not-found lines written so far, in order.
std::vector<std::string> NotFoundLines(TestApp& app) {
    std::vector<std::string> lines;
    for (const std::string& line : app.engine().GetLog().Lines())
        if (line.starts_with("Arquivo ")) lines.push_back(line);
    return lines;
}

/// Opens the last-games screen from the menu and lets it run its first frame.
void OpenUltimos(TestApp& app) {
    app.Load("Ultimos");
    app.Frames(1);
    ASSERT_EQ(app.engine().CurrentSceneName(), "Ultimos");
}

TEST(UltimosJogos, WithoutAnySavedGameEveryNumberIsZeroAndElevenFilesAreMissing) {
    TestApp app;
    OpenUltimos(app);
    EXPECT_EQ(NotFoundLines(app), std::vector<std::string>(std::begin(kNotFoundInLoaderOrder),
                                                           std::end(kNotFoundInLoaderOrder)));
    for (const Group& g : kNumberGroups)
        for (int k = 1; k <= g.count; ++k) EXPECT_EQ(app.Text(Name(g.prefix, k, g.digits)), "0");
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(app.Text(GenericLabel(k)), "") << GenericLabel(k);
    EXPECT_EQ(app.Text("Mes"), "");
}

TEST(UltimosJogos, ShowsEachKindOfSavedFileNumberByNumber) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> files;
        std::vector<std::pair<std::string, std::string>> shown;  // label, text
        std::vector<const char*> missing;                          // not-found lines expected
    };
    std::vector<std::pair<std::string, std::string>> lotoManiaFirst50, lotoFacil18, generic100, wheeling;
    for (int k = 1; k <= 50; ++k) lotoManiaFirst50.push_back({Name("TLMG", k, 1), std::to_string(k - 1)});
    for (int k = 1; k <= 18; ++k) lotoFacil18.push_back({Name("LFG", k, 2), std::to_string(k + 7)});
    for (int k = 1; k <= 100; ++k) generic100.push_back({GenericLabel(k), core::DoisDigitos(k - 1)});
    // Six games of six as the wheeling screen writes them: ascending within a game, not across.
    std::vector<int> games;
    for (int g = 5; g >= 0; --g)
        for (int j = 1; j <= 6; ++j) games.push_back(g * 6 + j);
    for (int k = 1; k <= 36; ++k) wheeling.push_back({Name("TMSD", k, 1), std::to_string(games[k - 1])});

    const std::vector<Case> cases = {
        {"a six-number Mega-Sena automatic game",
         {{"/LoteriaMegaSenaAuto.json", File("MEGA SENA", {4, 11, 23, 35, 42, 58})}},
         {{"MA01", "4"}, {"MA02", "11"}, {"MA06", "58"}, {"MA07", "0"}, {"MA15", "0"}, {"MG01", "0"}},
         {}},
        {"an 80-number LotoMania globe game shows its first 50, 0 first",
         {{"/LoterialotoManiaGlobo.json", File("Loto Mania", Range(0, 79))}},
         lotoManiaFirst50,
         {}},
        {"an 18-number LotoFácil automatic game", {{"/LoteriaLotoFacilAuto.json", File("LOTO FACIL", Range(8, 25))}},
         lotoFacil18,
         {}},
        {"a LotoFácil globe game lands on the LFGG labels",
         {{"/LoteriaLotoFacilGlobo.json", File("LOTO FACIL", Range(1, 15))}},
         {{"LFGG01", "1"}, {"LFGG15", "15"}, {"LFGG16", "0"}, {"LFG01", "0"}},
         {}},
        {"Dia de Sorte with its month",
         {{"/LoteriaLotoDiadeSorte.json", File("DIA DE SORTE", {2, 9, 13, 17, 21, 26, 30}, "SET")}},
         {{"DDS01", "2"}, {"DDS07", "30"}, {"DDS08", "0"}, {"Mes", "SET"}},
         {}},
        {"a generic globe of 05, 40 and 77 keeps the stored texts",
         {{"/LoteriaGloboGenerico.json", File("Globo Generico", {5, 40, 77})}},
         {{"GG1", "05"}, {"GG2", "40"}, {"GG3", "77"}, {"GG4", ""}, {"GG99", ""}, {"GG00", ""}},
         {}},
        {"a generic globe of all 100 numbers ends on GG00",
         {{"/LoteriaGloboGenerico.json", File("Globo Generico", Range(0, 99))}},
         generic100,
         {}},
        {"six wheeled games in file order",
         {{"/LoteriaMegaSenaDesdobramento.json", File("MEGA SENA DESDOBRAMENTO", games)}},
         wheeling,
         {}},
        {"a file holding an array is missing",
         {{"/LoteriaMegaSenaGlobo.json", R"(["01","02","03","04","05","06"])"}},
         {{"MG01", "0"}, {"MG06", "0"}},
         {"Arquivo LoteriaMegaSenaGlobo.json nao encontrado"}},
        {"an empty file is missing",
         {{"/LoteriaQuinaAuto.json", ""}},
         {{"QA01", "0"}},
         {"Arquivo LoteriaQuinaAuto.json nao encontrado"}},
        {"a number stored as 7 instead of 07, and a five-number Quina globe game",
         {{"/LoteriaQuinaGlobo.json", R"({"JogoNome":"QUINA","n1":"7","n2":"12","n3":"33","n4":"48","n5":"80"})"}},
         {{"QG01", "7"}, {"QG05", "80"}, {"QG06", "0"}, {"QG15", "0"}, {"QA01", "0"}},
         {}},
        {"a text that is no number reads as 0, the others still read",
         {{"/LoteriaLotoManiaAuto.json", R"({"JogoNome":"LOTO MANIA","n1":"xx","n2":"03"})"}},
         {{"TLMA1", "0"}, {"TLMA2", "3"}, {"TLMA3", "0"}},
         {}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        for (const auto& [file, text] : c.files) app.WriteData(file, text);
        OpenUltimos(app);
        for (const auto& [label, text] : c.shown) EXPECT_EQ(app.Text(label), text) << label;

        // Every file that was not written, or not readable, is reported; in loader order.
        std::vector<std::string> expected;
        for (const char* line : kNotFoundInLoaderOrder) {
            bool written = std::any_of(c.files.begin(), c.files.end(),
                                       [&](const auto& f) { return core::LinhaNaoEncontrado(f.first) == line; });
            bool unreadable = std::find(c.missing.begin(), c.missing.end(), std::string(line)) != c.missing.end();
            if (!written || unreadable) expected.push_back(line);
        }
        EXPECT_EQ(NotFoundLines(app), expected);
    }
    // An 80-number game has no 51st label.
    TestApp app;
    OpenUltimos(app);
    EXPECT_FALSE(app.Exists("TLMG51"));
}

// A place the game fills is a chip with its number; one it does not fill keeps its "0" but draws
// empty, so LotoMania's real 0 and a missing number never look alike.
TEST(UltimosJogos, OnlyThePlacesAGameFillsDrawAsNumbers) {
    TestApp app;
    app.WriteData("/LoteriaMegaSenaAuto.json", File("MEGA SENA", {4, 11, 23, 35, 42, 58}));
    app.WriteData("/LoterialotoManiaGlobo.json", File("Loto Mania", Range(0, 49)));
    app.WriteData("/LoteriaGloboGenerico.json", File("Globo Generico", {5, 40, 77}));
    OpenUltimos(app);
    app.Frames(1);
    const struct {
        const char* label;
        const char* text;
        bool filled;
    } cases[] = {
        {"MA01", "4", true},   {"MA06", "58", true}, {"MA07", "0", false}, {"MA15", "0", false},
        {"TLMG1", "0", true},  {"TLMG50", "49", true}, {"TLMA1", "0", false}, {"QA01", "0", false},
        {"GG3", "77", true},   {"GG4", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(app.Text(c.label), c.text);
        const Color chip = app.Find(std::string("Casa") + c.label).GetColor();
        EXPECT_EQ(chip.a > 0, c.filled);
        EXPECT_EQ(app.Find(c.label).GetColor() == app.Find("MA01").GetColor(), c.filled);
    }
}

TEST(UltimosJogos, FilesAreReadWhenTheScreenOpensAndAgainWhenItReopens) {
    TestApp app;
    app.WriteData("/LoteriaMegaSenaAuto.json", File("MEGA SENA", {1, 2, 3, 4, 5, 6}));
    OpenUltimos(app);
    EXPECT_EQ(app.Text("MA01"), "1");
    app.WriteData("/LoteriaMegaSenaAuto.json", File("MEGA SENA", {10, 20, 30, 40, 50, 60}));
    app.Wait(1);
    EXPECT_EQ(app.Text("MA01"), "1") << "the screen keeps what it read";
    app.Back();
    EXPECT_EQ(app.engine().CurrentSceneName(), "Menu");
    app.Press("UltimosJogos");
    app.Frames(1);
    EXPECT_EQ(app.Text("MA01"), "10");
    EXPECT_EQ(app.Text("MA06"), "60");
}

TEST(UltimosJogos, RegistersItselfAsTheReturnPointAndBackOpensTheMenu) {
    TestApp app;
    app.Frames(1);
    ASSERT_EQ(core::MenuManager::NomeCena, "Menu");
    OpenUltimos(app);
    EXPECT_EQ(core::MenuManager::NomeCena, "Ultimos");
    core::MenuManager::NomeCena = "Outra";
    app.Frames(1);
    EXPECT_EQ(core::MenuManager::NomeCena, "Ultimos") << "refreshed every frame";
    app.Press("Voltar");  // the title bar's arrow is the back key
    EXPECT_EQ(app.engine().CurrentSceneName(), "Menu");
}

TEST(UltimosJogos, EachResultsButtonAsksForItsResultsScreen) {
    const std::pair<const char*, const char*> buttons[] = {
        {"ResultadosMegaSena", "MegaSenaResultado"},
        {"ResultadosQuina", "QuinaResultado"},
        {"ResultadoDiadeSorte", "DiadeSorteResultado"},
        {"ResultadoLotoFacil", "LotoFacilResultado"},
        {"ResultadomegaSenaDesdobramento", "MegaSenaDesdobramento"},
        {"ResultadoLotoMania", "LotoManiaResultado"},
    };
    for (const auto& [button, screen] : buttons) {
        SCOPED_TRACE(button);
        TestApp app;
        OpenUltimos(app);
        app.Press(button);
        if (ScreenRegistry::Find(screen)) {
            EXPECT_EQ(app.engine().CurrentSceneName(), screen);
        } else {
            EXPECT_EQ(app.engine().CurrentSceneName(), "Ultimos");
            EXPECT_TRUE(
                app.LogHas(std::string("Screen \"") + screen + "\" is not in this build; staying on \"Ultimos\""));
        }
    }
}

// Two pages: the lotteries, then LotoMania and the generic globe. Every label stays on the
// phone canvas, inside its card, clear of the others, and large enough for two digits.
TEST(UltimosJogos, EveryNumberHasItsOwnReadableCellOnItsPage) {
    TestApp app;
    OpenUltimos(app);
    EXPECT_TRUE(app.Shown("PaginaLoterias"));
    EXPECT_FALSE(app.Shown("PaginaLotoManiaGenerico"));
    app.Press("MostrarLotoManiaGenerico");
    EXPECT_FALSE(app.Shown("PaginaLoterias"));
    EXPECT_TRUE(app.Shown("TLMG1"));
    EXPECT_TRUE(app.Shown("GG00"));
    app.Press("MostrarLoterias");
    EXPECT_TRUE(app.Shown("TMSD36"));
    EXPECT_TRUE(app.Shown("Mes"));

    for (const auto& object : app.scene().Objects()) {
        if (!object->HasWidget()) continue;
        const Rect r = object->CanvasRect();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kCanvasWidth && r.y + r.h <= kCanvasHeight)
            << object->Name() << " leaves the canvas";
    }

    std::vector<std::string> names{"Mes"};
    for (const Group& g : kNumberGroups)
        for (int k = 1; k <= g.count; ++k) names.push_back(Name(g.prefix, k, g.digits));
    for (int k = 1; k <= 100; ++k) names.push_back(GenericLabel(k));
    for (const char* page : {"PaginaLoterias", "PaginaLotoManiaGenerico"}) {
        std::vector<GameObject*> labels;
        for (const std::string& name : names)
            if (GameObject* label = app.Find(page).FindChild(name)) labels.push_back(label);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Rect a = labels[i]->CanvasRect();
            const Widget& w = labels[i]->GetWidget();
            EXPECT_GE(w.fontSize, 24) << labels[i]->Name();
            EXPECT_LE(w.fontSize, a.h) << labels[i]->Name();
            EXPECT_LE(w.fontSize * 1.2f, a.w) << labels[i]->Name() << " is too narrow for two digits";
            const Rect card = labels[i]->Parent()->CanvasRect();
            EXPECT_TRUE(a.x >= card.x && a.y >= card.y && a.x + a.w <= card.x + card.w &&
                        a.y + a.h <= card.y + card.h)
                << labels[i]->Name() << " sticks out of its card";
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const Rect b = labels[j]->CanvasRect();
                bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << labels[i]->Name() << " overlaps " << labels[j]->Name();
            }
        }
    }
    // The result buttons stand below both pages' cards as they show: a card that reaches lower
    // is cut at its page's bottom, and the page scrolls to it.
    const float buttonsTop = app.Find("ResultadosMegaSena").CanvasRect().y;
    for (const auto& object : app.scene().Objects()) {
        if (object->Name().starts_with("Bloco")) {
            const Rect r = object->CanvasRect();
            const std::optional<Rect> page = object->ClipRect();
            const float bottom = page ? std::min(r.y + r.h, page->y + page->h) : r.y + r.h;
            EXPECT_LE(bottom, buttonsTop) << object->Name();
        }
    }
}

/// A value nested `depth` arrays deep: [[[ … "04" … ]]].
std::string Nested(int depth) { return std::string(depth, '[') + "\"04\"" + std::string(depth, ']'); }

// Files that a user, another program or a damaged disk may leave where a saved game belongs:
// each must read as missing, quickly and without holding much memory, and the screen goes on.
TEST(UltimosJogos, BadSavedGameFilesReadAsMissingAndTheScreenGoesOn) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& path, const std::string& folder)> make;
    };
    const std::string good = File("MEGA SENA", {4, 11, 23, 35, 42, 58});
    auto write = [](const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
    const std::vector<Case> cases = {
        {"a read key nested 30,000 deep",
         [&](const std::string& p, const std::string&) { write(p, R"({"JogoNome":"X","n1":)" + Nested(30000) + "}"); }},
        {"an unread key nested 30,000 deep",
         [&](const std::string& p, const std::string&) {
             write(p, R"({"JogoNome":"X","n1":"04","x":)" + Nested(30000) + "}");
         }},
        {"a read key nested 100,000 deep (200 KB)",
         [&](const std::string& p, const std::string&) { write(p, R"({"JogoNome":"X","n1":)" + Nested(100000) + "}"); }},
        {"a FIFO", [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
        {"a link to /dev/zero", [](const std::string& p, const std::string&) { fs::create_symlink("/dev/zero", p); }},
        {"a link to another file holding a good game",
         [&](const std::string& p, const std::string& folder) {
             write(folder + "/elsewhere.json", good);
             fs::create_symlink(folder + "/elsewhere.json", p);
         }},
        {"a 50 MB file holding a good game with a long name",
         [&](const std::string& p, const std::string&) {
             write(p, R"({"JogoNome":")" + std::string(50 << 20, 'M') + good.substr(std::string(R"({"JogoNome":"MEGA SENA)").size()));
         }},
        {"a good game followed by a NUL byte and junk",
         [&](const std::string& p, const std::string&) { write(p, good + std::string(1, '\0') + "junk"); }},
        {"invalid UTF-8 in a value",
         [&](const std::string& p, const std::string&) { write(p, "{\"JogoNome\":\"\xff\xfe\",\"n1\":\"04\"}"); }},
        {"a lone surrogate escape", [&](const std::string& p, const std::string&) { write(p, R"({"JogoNome":"\ud800","n1":"04"})"); }},
        {"binary junk",
         [&](const std::string& p, const std::string&) {
             std::string junk;
             for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 2654435761u) >> 13);
             write(p, "{\"n1\":\"04\"" + junk);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        app.WriteData("/LoteriaQuinaAuto.json", File("QUINA", {7, 8, 9, 10, 11}));
        c.make(app.DataPath() + "/LoteriaMegaSenaAuto.json", app.DataPath());
        OpenUltimos(app);
        EXPECT_TRUE(app.LogHas("Arquivo LoteriaMegaSenaAuto.json nao encontrado"));
        EXPECT_EQ(app.Text("MA01"), "0");
        EXPECT_EQ(app.Text("QA01"), "7") << "the other files are still read";
        EXPECT_FALSE(app.LogHas("Arquivo LoteriaQuinaAuto.json nao encontrado"));
        app.Frames(2);
        app.Back();
        EXPECT_EQ(app.engine().CurrentSceneName(), "Menu") << "the app goes on";
    }
}

TEST(UltimosJogos, AnUnreadKeyNestedWithinTheLimitIsSkippedUnconverted) {
    TestApp app;
    std::string text = File("MEGA SENA", {4, 11, 23, 35, 42, 58});
    text.insert(text.size() - 1, R"(,"extra":)" + Nested(40) + R"(,"n50":{"a":[1,2,{"b":null}]})");
    app.WriteData("/LoteriaMegaSenaAuto.json", text);
    OpenUltimos(app);
    EXPECT_FALSE(app.LogHas("Arquivo LoteriaMegaSenaAuto.json nao encontrado"));
    EXPECT_EQ(app.Text("MA01"), "4");
    EXPECT_EQ(app.Text("MA06"), "58");
}

}  // namespace
}  // namespace varenda
