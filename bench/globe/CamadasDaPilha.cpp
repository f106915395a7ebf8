// How much of the order the balls fell in is left in a globe's pile: for each run, the rank
// correlation (Spearman's rho) of every ball's spawn rank against where it lies, once when the
// globe is full and once after the spins, at the moment a player's first release would open the
// exit. Where a ball lies is read in the drum's rest frame, two ways: along the drum's axis
// (from the back end wall, where the exit is) and its distance from the exit hole. A rho above 0
// means the first balls in still lie nearest the exit.
//
//   build/bench/varenda_globe_layers --game MegaSenaGlobo --runs 300 --first-seed 1
//
// Prints one line per run (seed, the four rhos, and the mean spawn rank of the six balls nearest
// the exit after the spins) and then their means with standard errors. The
// same draw as scripts/audit-fairness makes with one spin: the full globe after the pause of every
// ball and 3 s, "Girar", 4 s, then the first release.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Catalogo.h"
#include "draw/globe/CargaBolas.h"
#include "platform/Driver.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "screens/globe/Globo.h"

namespace varenda {
namespace {

struct Jogo {
    const char* tela;
    int menor;
    double pausa;
};
constexpr Jogo kJogos[] = {
    {"MegaSenaGlobo", 1, 0.5}, {"QuinaGlobo", 1, 0.3}, {"LotoFacilGlobo", 1, 0.3}, {"LotoManiaGlobo", 0, 0.3}};

// Ranks 0..n-1 of the values, ties sharing their mean rank.
std::vector<double> Postos(const std::vector<double>& v) {
    std::vector<std::size_t> ordem(v.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    std::sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
    std::vector<double> postos(v.size());
    for (std::size_t i = 0; i < ordem.size();) {
        std::size_t j = i;
        while (j + 1 < ordem.size() && v[ordem[j + 1]] == v[ordem[i]]) ++j;
        for (std::size_t k = i; k <= j; ++k) postos[ordem[k]] = (static_cast<double>(i) + static_cast<double>(j)) / 2;
        i = j + 1;
    }
    return postos;
}

double Pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

double Spearman(const std::vector<double>& a, const std::vector<double>& b) { return Pearson(Postos(a), Postos(b)); }

struct Camadas {
    double eixo;
    double saida;
    /// The mean spawn rank, scaled to 0 (first in) .. 1 (last in), of the six balls nearest the
    /// exit: 0.5 when the balls to be drawn next are as likely early as late ones.
    double perto;
};

// The two rhos of the balls in the drum now.
Camadas Medir(Scene& cena, int menor) {
    const GameObject* estrutura = cena.Find("Estrutura");
    const Quat q = estrutura->transform.Rotation();
    const Quat inversa{q.w, -q.x, -q.y, -q.z};
    // The exit hole's middle in the rest frame: at the bottom of the drum, against the back end.
    const Vec3 furo{-screens::globe::kComprimentoTambor / 2 + 0.06f, -screens::globe::kRaioTambor, 0};
    std::vector<double> postos, eixo, saida;
    for (const auto& o : cena.Objects()) {
        const std::string& nome = o->Name();
        if (nome.size() != 9 || !nome.ends_with("(Clone)")) continue;
        const Vec3 p = inversa.Rotate(o->transform.Position() - estrutura->transform.Position());
        postos.push_back(std::stoi(nome.substr(0, 2)) - menor);
        eixo.push_back(p.x - furo.x);
        saida.push_back((p - furo).Length());
    }
    std::vector<std::size_t> ordem(postos.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    const std::size_t seis = std::min<std::size_t>(6, ordem.size());
    std::partial_sort(ordem.begin(), ordem.begin() + static_cast<long>(seis), ordem.end(),
                      [&](std::size_t a, std::size_t b) { return saida[a] < saida[b]; });
    double perto = 0;
    for (std::size_t i = 0; i < seis; ++i) perto += postos[ordem[i]] / static_cast<double>(postos.size() - 1) / seis;
    return {Spearman(postos, eixo), Spearman(postos, saida), perto};
}

struct Media {
    double soma = 0, quadrados = 0;
    int n = 0;
    void Somar(double x) { soma += x, quadrados += x * x, ++n; }
    double Valor() const { return soma / n; }
    double Erro() const { return n > 1 ? std::sqrt((quadrados - soma * soma / n) / (n - 1) / n) : 0; }
};

int Medir(const Jogo& jogo, std::uint64_t primeira, int corridas, int giros) {
    const std::string pasta =
        (std::filesystem::temp_directory_path() / ("varenda-camadas-" + std::to_string(::getpid()))).string();
    Media antesEixo, antesSaida, depoisEixo, depoisSaida, depoisPerto;
    std::printf("seed,rho_axis_full,rho_exit_full,rho_axis_spun,rho_exit_spun,nearest6_rank_spun\n");
    for (int c = 0; c < corridas; ++c) {
        const std::uint64_t semente = primeira + static_cast<std::uint64_t>(c);
        HeadlessHost host;
        Engine engine(host, Files(pasta, pasta), Settings::FromBuild());
        Driver driver(engine, [&] { engine.Frame(1.0f / 60); });
        engine.GetRandom().Seed(semente);
        engine.Start(jogo.tela);
        int total = 0;
        for (const auto& o : engine.CurrentScene().Objects())
            if (auto* carga = o->GetComponent<draw::globe::CarregadorGlobo>()) total = carga->Total();
        driver.Wait(total * jogo.pausa + 3.0);
        const Camadas antes = Medir(engine.CurrentScene(), jogo.menor);
        for (int g = 0; g < giros; ++g) {
            driver.Press("GirarGlobo");
            driver.Wait(4);
        }
        const Camadas depois = Medir(engine.CurrentScene(), jogo.menor);
        std::printf("%llu,%.4f,%.4f,%.4f,%.4f,%.4f\n", static_cast<unsigned long long>(semente), antes.eixo,
                    antes.saida, depois.eixo, depois.saida, depois.perto);
        std::fflush(stdout);
        antesEixo.Somar(antes.eixo), antesSaida.Somar(antes.saida);
        depoisEixo.Somar(depois.eixo), depoisSaida.Somar(depois.saida), depoisPerto.Somar(depois.perto);
    }
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
    std::printf("# %s, %d runs: full rho axis %+.3f ± %.3f, exit %+.3f ± %.3f; after %d spin(s) rho axis %+.3f ± %.3f, "
                "exit %+.3f ± %.3f, six nearest the exit %.3f ± %.3f\n",
                jogo.tela, corridas, antesEixo.Valor(), antesEixo.Erro(), antesSaida.Valor(), antesSaida.Erro(), giros,
                depoisEixo.Valor(), depoisEixo.Erro(), depoisSaida.Valor(), depoisSaida.Erro(), depoisPerto.Valor(),
                depoisPerto.Erro());
    return 0;
}

}  // namespace
}  // namespace varenda

int main(int argc, char** argv) {
    std::string tela = "MegaSenaGlobo";
    std::uint64_t primeira = 1;
    int corridas = 100, giros = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i], valor = argv[i + 1];
        if (opcao == "--game") tela = valor;
        else if (opcao == "--first-seed") primeira = std::strtoull(valor.c_str(), nullptr, 10);
        else if (opcao == "--runs") corridas = std::atoi(valor.c_str());
        else if (opcao == "--spins") giros = std::atoi(valor.c_str());
        else {
            std::fprintf(stderr, "usage: varenda_globe_layers [--game SCREEN] [--runs N] [--first-seed S] [--spins S]\n");
            return 2;
        }
    }
    for (const auto& jogo : varenda::kJogos)
        if (tela == jogo.tela) return varenda::Medir(jogo, primeira, corridas, giros);
    std::fprintf(stderr, "unknown globe screen %s\n", tela.c_str());
    return 2;
}
