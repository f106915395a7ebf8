// varenda-feed: reads the operator's official result documents and replaces the app's result
// documents, and the plain-text result, in the folder the results server serves.
//
//   varenda-feed --out DIR [--service URL] [SOURCE...]
//
// Each SOURCE is a file or an http(s) address of one official document; with none, the latest
// result of each of the five lotteries is fetched from the operator's service.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "feed/Feed.h"
#include "feed/FeedSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace fs = std::filesystem;
using namespace varenda;

namespace {

constexpr double kFetchSeconds = 60;

struct Lido {
    std::optional<std::string> texto;
    std::string erro;
};

Lido Buscar(Http& http, const std::string& url) {
    HttpRequest request = http.Get(url);
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFetchSeconds);
    while (!request.Done() && std::chrono::steady_clock::now() < until) {
        http.WaitForActivity(100);
        http.Poll();
    }
    if (!request.Done()) return {std::nullopt, "no answer within " + std::to_string(int(kFetchSeconds)) + " s"};
    if (!request.Response().Ok()) return {std::nullopt, request.Response().error};
    return {request.Response().body, {}};
}

// An official document is a few kilobytes; a source that is not a regular file of at most a
// megabyte is refused rather than read.
Lido LerArquivo(const std::string& path) {
    std::optional<std::string> texto = Files::Read(path, 1 << 20);
    if (!texto) return {std::nullopt, "cannot be read (not a regular file of at most 1 MB)"};
    return {std::move(*texto), {}};
}

bool EhEndereco(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

// Written beside the target under a hidden name (which the server does not serve), flushed, then
// renamed over it: a reader sees the old document or the new one, never a part.
bool SubstituirAtomico(const fs::path& alvo, const std::string& texto) {
    std::string modelo = (alvo.parent_path() / ("." + alvo.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(modelo.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0644) == 0;
    for (std::size_t feito = 0; ok && feito < texto.size();) {
        ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
        if (n <= 0) ok = false;
        else feito += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(modelo.c_str(), alvo.c_str()) == 0;
    if (!ok) ::unlink(modelo.c_str());
    return ok;
}

int Uso(const std::string& erro) {
    if (!erro.empty()) std::cerr << "varenda-feed: " << erro << "\n";
    std::cerr << "usage: varenda-feed --out DIR [--service URL] [SOURCE...]\n"
                 "  SOURCE: a file or an http(s) address of one official result document; with none,\n"
                 "  the five lotteries' latest results are fetched from the operator's service.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string servico(feed::build::kOperatorService);
    std::vector<std::string> fontes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" || arg == "--service") {
            if (i + 1 >= argc) return Uso(arg + " needs a value");
            (arg == "--out" ? out : servico) = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            Uso("");
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Uso("unknown option " + arg);
        } else {
            fontes.push_back(arg);
        }
    }
    if (out.empty()) return Uso("--out DIR is required");
    std::error_code ec;
    fs::create_directories(fs::path(out) / "Loterias", ec);
    if (ec) {
        std::cerr << "varenda-feed: cannot create " << out << "/Loterias: " << ec.message() << "\n";
        return 1;
    }

    // What to read: the sources given, or each lottery from the service (whose game is known).
    struct Fonte {
        std::string nome;
        std::optional<core::Chave> esperado;
    };
    std::vector<Fonte> lista;
    for (const std::string& f : fontes) lista.push_back({f, std::nullopt});
    if (fontes.empty())
        for (core::Chave c : feed::Loterias())
            lista.push_back({servico + "/" + std::string(feed::CaminhoServico(c)), c});

    Http http;
    bool recusado = false, escrito = false;
    for (const Fonte& f : lista) {
        Lido lido = EhEndereco(f.nome) ? Buscar(http, f.nome) : LerArquivo(f.nome);
        if (!lido.texto) {
            std::cerr << f.nome << ": refused: " << lido.erro << "\n";
            recusado = true;
            continue;
        }
        feed::Conversao c = feed::Converter(*lido.texto, f.esperado);
        if (!c.documento) {
            std::cerr << f.nome << ": refused: " << c.erro << "; the served document is kept\n";
            recusado = true;
            continue;
        }
        if (!SubstituirAtomico(fs::path(out) / c.documento->caminho, c.documento->texto)) {
            std::cerr << f.nome << ": could not write " << out << "/" << c.documento->caminho << "\n";
            recusado = true;
            continue;
        }
        escrito = true;
        std::cout << f.nome << ": " << c.documento->caminho << "\n";
    }

    // The plain-text result tells whatever the folder now holds.
    if (escrito || !fs::exists(fs::path(out) / "Results.txt")) {
        std::vector<std::string> documentos;
        for (const auto& entry : fs::directory_iterator(fs::path(out) / "Loterias", ec))
            if (entry.path().extension() == ".json" && entry.path().filename().string()[0] != '.')
                if (auto t = LerArquivo(entry.path().string()).texto) documentos.push_back(*t);
        if (!SubstituirAtomico(fs::path(out) / "Results.txt", feed::TextoResultados(documentos))) {
            std::cerr << "varenda-feed: could not write " << out << "/Results.txt\n";
            return 1;
        }
    }
    return recusado ? 1 : 0;
}
