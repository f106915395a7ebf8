// The ticket store: validating, writing and reading "Bilhetes.json".
#include "core/Bilhetes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/JsonDocument.h"

namespace varenda::core {
namespace {

// Keeps the tickets as one JSON document in the data folder, replaced as a whole on each save.
// Loading caps the size, checks the document, then turns entries into tickets one by one; a file
// that fails as a whole is renamed aside, and one with some bad entries is copied aside while its
// good tickets are used. Adding is a load, an append and a save. The same ticket check guards
// reading, adding and saving, so the writer can put texts out unescaped.
const Operador* Procurar(Chave chave) {
    const std::optional<Operador>& o = ModalidadeDe(chave).operador;
    return o ? &*o : nullptr;
}

// A file of the most tickets, all LotoMania (the longest, about 330 bytes each), fits.
constexpr std::size_t kMaximoBytes = kMaximoBilhetes * 400;
// {"bilhetes":[{"numeros":[…]}]} nests four deep.
constexpr int kProfundidade = 4;

// The whole number of a two-digit number text ("07" is 7, "100" is 100), or nothing.
std::optional<int> NumeroDoTexto(std::string_view texto) {
    int valor = 0;
    // Three characters are let through for "100"; a padded "007" also reads as 7 here, and
    // ProblemaDoBilhete refuses it by comparing the text again.
    if (texto.empty() || texto.size() > 3) return std::nullopt;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // from_chars stops at the first character that is no digit and still reports success, so "7a"
    // is caught only by the end pointer.
    if (erro != std::errc{} || fim != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

void AppendTexto(std::string& out, std::string_view texto) {
    // Every text written here was validated: game names, two-digit numbers and month names,
    // none with a character JSON would escape.
    out += '"';
    out += texto;
    out += '"';
}

std::string LinhaDeLado(std::string_view nome) {
    // The names of the series begin with the slash that joins them to the folder; substr(1) drops
    // it for the log.
    return "Arquivo Bilhetes.json ilegivel, guardado como " + std::string(nome.substr(1));
}

// Renames the file that did not read to the first free name of "/Bilhetes.ilegivel.json",
// "/Bilhetes.ilegivel-2.json", …; the name taken, or nothing when no rename succeeded.
std::optional<std::string> PorDeLado(const std::string& pasta, const std::string& origem) {
    for (int i = 1; i <= 100; ++i) {
        std::string nome = i == 1 ? "/Bilhetes.ilegivel.json" : "/Bilhetes.ilegivel-" + std::to_string(i) + ".json";
        if (Files::RenameNew(origem, pasta + nome)) return nome;
    }
    return std::nullopt;
}

// Keeps a copy of `texto` under the first free name of the same series (the original stays).
std::optional<std::string> CopiarDeLado(const std::string& pasta, std::string_view texto) {
    for (int i = 1; i <= 100; ++i) {
        std::string nome = i == 1 ? "/Bilhetes.ilegivel.json" : "/Bilhetes.ilegivel-" + std::to_string(i) + ".json";
        std::string temp = pasta + nome + ".novo";
        // The copy is complete under its temporary name before RenameNew claims the final one. A
        // name that can't be claimed costs only the temporary file and the next number is tried; a
        // failed write ends the search.
        if (!Files::WriteAtomic(temp, texto)) return std::nullopt;
        if (Files::RenameNew(temp, pasta + nome)) return nome;
        std::remove(temp.c_str());
    }
    return std::nullopt;
}

// Strict on the fields it knows, silent on others: a known field of the wrong type refuses the
// whole ticket. A ticket returned from here has passed ProblemaDoBilhete.
std::optional<Bilhete> BilheteDoJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    Bilhete b;
    auto jogo = j.find("jogo");
    if (jogo == j.end() || !jogo->is_string()) return std::nullopt;
    std::optional<Chave> chave = JogoDoNomeOficial(jogo->get_ref<const std::string&>());
    if (!chave) return std::nullopt;
    b.jogo = *chave;
    auto numeros = j.find("numeros");
    if (numeros == j.end() || !numeros->is_array()) return std::nullopt;
    for (const auto& n : *numeros) {
        if (!n.is_string()) return std::nullopt;
        b.numeros.push_back(n.get<std::string>());
    }
    if (auto mes = j.find("mes"); mes != j.end()) {
        if (!mes->is_string()) return std::nullopt;
        b.mes = mes->get<std::string>();
    }
    // True means "no objection": an absent field leaves `campo` empty and passes, while one that
    // is present but null, fractional or out of range fails the ticket.
    auto inteiro = [&](const char* chaveJson, std::optional<int>& campo) {
        auto it = j.find(chaveJson);
        if (it == j.end()) return true;
        if (!it->is_number_integer()) return false;
        long long v = it->get<long long>();
        // Checked while still a long long, so the cast to int below can't lose digits.
        if (v < 1 || v > 1000000) return false;
        campo = static_cast<int>(v);
        return true;
    };
    if (!inteiro("concurso", b.concurso) || !inteiro("concursos", b.concursos)) return std::nullopt;
    if (ProblemaDoBilhete(b)) return std::nullopt;
    return b;
}

// Either way the result holds no tickets, but the state tells callers whether the path is free
// again. PostoDeLado means the next save starts a new file; Ilegivel means the old one still sits
// there, and arquivoDeLado then names that file itself.
LeituraBilhetes PostoDeLado(Engine& engine, const std::string& pasta, const std::string& caminho) {
    LeituraBilhetes leitura;
    if (std::optional<std::string> nome = PorDeLado(pasta, caminho)) {
        leitura.estado = EstadoBilhetes::PostoDeLado;
        leitura.arquivoDeLado = *nome;
        engine.GetLog().Write(LinhaDeLado(*nome));
    } else {
        leitura.estado = EstadoBilhetes::Ilegivel;
        leitura.arquivoDeLado = std::string(kArquivoBilhetes);
        engine.GetLog().Write("Arquivo Bilhetes.json ilegivel e nao pode ser guardado de lado");
    }
    return leitura;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the span stays valid.
std::span<const Chave> JogosDeBilhete() {
    // The lotteries the operator sells tickets of, in catalogue order.
    static const std::vector<Chave> kChaves = [] {
        std::vector<Chave> chaves;
        for (const Modalidade& m : Modalidades())
            if (m.operador) chaves.push_back(m.chave);
        return chaves;
    }();
    return kChaves;
}

// Call only for a lottery with an operator. Past the assert, the Mega-Sena bet stands in, because
// a reference has to refer to something.
const TamanhoAposta& ApostaDe(Chave jogo) {
    const Operador* j = Procurar(jogo);
    VARENDA_ASSERT(j, "a lottery with tickets");
    return j ? j->aposta : ModalidadeDe(Chave::MegaSena).operador->aposta;
}

std::string_view NomeOficial(Chave jogo) {
    const Operador* j = Procurar(jogo);
    VARENDA_ASSERT(j, "a lottery with tickets");
    return j ? j->nome : std::string_view{};
}

// The inverse of NomeOficial, by exact comparison: a difference in case or accent finds nothing.
std::optional<Chave> JogoDoNomeOficial(std::string_view nome) {
    for (const Modalidade& m : Modalidades())
        if (m.operador && m.operador->nome == nome) return m.chave;
    return std::nullopt;
}

// Gives the message of the first problem found, or nothing for a valid ticket. It expects numbers
// already in ascending order; Arrumado puts them so.
std::optional<std::string> ProblemaDoBilhete(const Bilhete& b) {
    const Operador* j = Procurar(b.jogo);
    if (!j) return "Jogo sem bilhete";
    const Modalidade& m = ModalidadeDe(b.jogo);
    const TamanhoAposta& a = j->aposta;
    const int n = static_cast<int>(b.numeros.size());
    if (n < a.minimo || n > a.maximo) {
        if (a.minimo == a.maximo) return "Escolha exatamente " + std::to_string(a.minimo) + " números";
        return "Escolha de " + std::to_string(a.minimo) + " a " + std::to_string(a.maximo) + " números";
    }
    // Starts below zero so that a first number of 0 is not taken for a repeat.
    int anterior = -1;
    for (const std::string& texto : b.numeros) {
        std::optional<int> v = NumeroDoTexto(texto);
        // Writing the value back must give the same text, so each number has a single spelling:
        // "7" reads as 7 but is refused, as its text is "07".
        if (!v || DoisDigitos(*v) != texto || *v < m.MenorNumero || *v > m.MaiorNumero)
            return "Número fora do jogo: " + texto;
        if (*v <= anterior) return "Números repetidos ou fora de ordem";
        anterior = *v;
    }
    if (b.jogo == Chave::DiadeSorte) {
        if (!b.mes) return "Escolha o Mês de Sorte";
        if (std::find(m.meses.begin(), m.meses.end(), *b.mes) == m.meses.end()) return "Mês inválido: " + *b.mes;
    } else if (b.mes) {
        return "Só o Dia de Sorte tem mês";
    }
    if (b.concurso && *b.concurso < 1) return "Concurso inválido";
    if (b.concursos && (*b.concursos < 1 || *b.concursos > kMaximoConcursos))
        return "Concursos seguidos: de 1 a " + std::to_string(kMaximoConcursos);
    return std::nullopt;
}

// Sorts, drops repeats and respells: "12", "7", "07" become "07", "12". The ticket can come out
// with fewer numbers, so check it afterwards. One unreadable text returns the ticket untouched.
Bilhete Arrumado(Bilhete b) {
    std::vector<int> valores;
    bool todos = true;
    for (const std::string& t : b.numeros) {
        std::optional<int> v = NumeroDoTexto(t);
        if (!v) {
            todos = false;
            break;
        }
        valores.push_back(*v);
    }
    if (!todos) return b;  // left for ProblemaDoBilhete to name
    std::sort(valores.begin(), valores.end());
    // unique drops only neighbouring equals, hence the sort before it.
    valores.erase(std::unique(valores.begin(), valores.end()), valores.end());
    b.numeros.clear();
    for (int v : valores) b.numeros.push_back(DoisDigitos(v));
    return b;
}

// Expects tickets that passed ProblemaDoBilhete. Unset optional fields are left out, not written
// as null, which the reader would refuse. No tickets give {"versao":1,"bilhetes":[]}.
std::string TextoDosBilhetes(std::span<const Bilhete> bilhetes) {
    std::string out = R"({"versao":1,"bilhetes":[)";
    for (std::size_t i = 0; i < bilhetes.size(); ++i) {
        const Bilhete& b = bilhetes[i];
        if (i) out += ',';
        out += R"({"jogo":)";
        AppendTexto(out, NomeOficial(b.jogo));
        out += R"(,"numeros":[)";
        for (std::size_t k = 0; k < b.numeros.size(); ++k) {
            if (k) out += ',';
            AppendTexto(out, b.numeros[k]);
        }
        out += ']';
        if (b.mes) {
            out += R"(,"mes":)";
            AppendTexto(out, *b.mes);
        }
        if (b.concurso) out += R"(,"concurso":)" + std::to_string(*b.concurso);
        if (b.concursos) out += R"(,"concursos":)" + std::to_string(*b.concursos);
        out += '}';
    }
    out += "]}";
    return out;
}

// Nothing means the document as a whole is refused, including one with too many tickets; a bad
// entry is only counted in `invalidos` and the rest are kept.
std::optional<TextoLido> LerTextoDosBilhetes(std::string_view texto) {
    // The checked reader first: one JSON document, UTF-8, shallow; only then the library's tree.
    if (!IsJsonDocument(texto, kProfundidade)) return std::nullopt;
    // With exceptions off, a failed parse yields a discarded value, which the object test below
    // turns away.
    nlohmann::json doc = nlohmann::json::parse(texto.begin(), texto.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    auto versao = doc.find("versao");
    if (versao == doc.end() || !versao->is_number_integer() || versao->get<long long>() != 1) return std::nullopt;
    auto lista = doc.find("bilhetes");
    if (lista == doc.end() || !lista->is_array() || lista->size() > kMaximoBilhetes) return std::nullopt;
    TextoLido lido;
    for (const auto& entrada : *lista) {
        if (std::optional<Bilhete> b = BilheteDoJson(entrada)) lido.bilhetes.push_back(std::move(*b));
        else ++lido.invalidos;
    }
    return lido;
}

LeituraBilhetes CarregarBilhetes(Engine& engine) {
    const std::string& pasta = engine.GetFiles().DataPath();
    const std::string caminho = pasta + std::string(kArquivoBilhetes);
    LeituraBilhetes leitura;
    std::optional<std::string> texto = Files::Read(caminho, kMaximoBytes);
    std::optional<TextoLido> lido = texto ? LerTextoDosBilhetes(*texto) : std::nullopt;
    if (!texto) {
        // Nothing there is the first run; anything else there (too big, not a regular file)
        // did not read and goes aside like a broken file.
        struct stat st {};
        // lstat does not follow links, so a link to a missing target counts as something there,
        // not as a first run.
        if (::lstat(caminho.c_str(), &st) != 0) return leitura;
        return PostoDeLado(engine, pasta, caminho);
    }
    if (!lido) {
        return PostoDeLado(engine, pasta, caminho);
    }
    leitura.bilhetes = std::move(lido->bilhetes);
    leitura.estado = EstadoBilhetes::Lido;
    if (lido->invalidos > 0) {
        // The next save rewrites the file with the valid tickets only: the whole file is kept
        // aside first, so the entries this version could not read are never lost.
        std::optional<std::string> nome = CopiarDeLado(pasta, *texto);
        leitura.estado = EstadoBilhetes::EmParte;
        leitura.arquivoDeLado = nome.value_or("");
        engine.GetLog().Write(std::to_string(lido->invalidos) + " bilhete(s) ilegivel(is) em Bilhetes.json" +
                              (nome ? ", arquivo copiado como " + nome->substr(1) : ""));
    }
    return leitura;
}

// All or nothing: one invalid ticket, or too many, and the file is left as it was.
bool SalvarBilhetes(Engine& engine, std::span<const Bilhete> bilhetes) {
    if (bilhetes.size() > kMaximoBilhetes) return false;
    for (const Bilhete& b : bilhetes)
        if (ProblemaDoBilhete(b)) return false;
    return Files::WriteAtomic(engine.GetFiles().DataPath() + std::string(kArquivoBilhetes), TextoDosBilhetes(bilhetes));
}

// The new tickets are checked before the load, since loading can itself move the file aside.
bool AdicionarBilhetes(Engine& engine, std::span<const Bilhete> novos) {
    for (const Bilhete& b : novos)
        if (ProblemaDoBilhete(b)) return false;
    LeituraBilhetes lidos = CarregarBilhetes(engine);
    // The unreadable file is still at its path, and saving would overwrite it. After PostoDeLado
    // the path is free, so adding goes on from an empty list.
    if (lidos.estado == EstadoBilhetes::Ilegivel) return false;
    std::vector<Bilhete>& todos = lidos.bilhetes;
    if (todos.size() + novos.size() > kMaximoBilhetes) return false;
    todos.insert(todos.end(), novos.begin(), novos.end());
    return SalvarBilhetes(engine, todos);
}

}  // namespace varenda::core
