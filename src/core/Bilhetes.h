// The player's own tickets, as bought at the lottery: kept in "Bilhetes.json" in the private
// data folder, checked later against the official draws of their contests.
//
//   core::LeituraBilhetes lidos = core::CarregarBilhetes(engine);
//   if (lidos.estado == core::EstadoBilhetes::PostoDeLado) Avisar(lidos.arquivoDeLado);
//   core::AdicionarBilhetes(engine, {bilhete});
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"

namespace varenda {
class Engine;
}

namespace varenda::core {

/// The five lotteries whose tickets the store keeps, in catalogue order.
std::span<const Chave> JogosDeBilhete();
/// The bet sizes of a lottery of `JogosDeBilhete()`.
const TamanhoAposta& ApostaDe(Chave jogo);
/// The operator's name of the game, as the ticket file writes it: "MEGA_SENA", "QUINA",
/// "LOTOFACIL", "LOTOMANIA", "DIA_DE_SORTE".
std::string_view NomeOficial(Chave jogo);
/// The game of an operator's name, or nothing for any other text.
std::optional<Chave> JogoDoNomeOficial(std::string_view nome);

/// One ticket.
struct Bilhete {
    Chave jogo = Chave::MegaSena;
    /// The numbers bet, two-digit texts ("04"), ascending, none twice.
    std::vector<std::string> numeros;
    /// Dia de Sorte only: the month bet, "JAN" … "DEZ".
    std::optional<std::string> mes;
    /// The first contest the ticket plays; none: it is checked against the latest draw.
    std::optional<int> concurso;
    /// How many consecutive contests it plays from `concurso`, 1 to 12; none counts as 1.
    std::optional<int> concursos;

    friend bool operator==(const Bilhete&, const Bilhete&) = default;
};

/// The most consecutive contests one ticket may play.
inline constexpr int kMaximoConcursos = 12;
/// The most tickets the file keeps; far more than a player buys, and what a closed wheel of
/// many games needs.
inline constexpr std::size_t kMaximoBilhetes = 2000;

/// Why the ticket cannot be kept, in words for the player ("Escolha de 6 a 20 números"), or
/// nothing when it is a valid ticket: its game's bet size, numbers of the game's range in
/// two-digit form with none twice, ascending; a month exactly for Dia de Sorte; a contest of at
/// least 1; 1 to 12 consecutive contests.
std::optional<std::string> ProblemaDoBilhete(const Bilhete& bilhete);
/// The ticket with its numbers in two-digit form, ascending, each once; the rest unchanged.
Bilhete Arrumado(Bilhete bilhete);

/// The exact file text: compact JSON, {"versao":1,"bilhetes":[{"jogo":…,"numeros":[…],
/// ("mes":…,)("concurso":…,)("concursos":…)}, …]}, members in that order.
std::string TextoDosBilhetes(std::span<const Bilhete> bilhetes);

/// What reading a text gave: the valid tickets, and how many entries were not valid tickets.
struct TextoLido {
    std::vector<Bilhete> bilhetes;
    std::size_t invalidos = 0;
};
/// The tickets of a file text, or nothing when the text is not a ticket file at all (not one
/// JSON object, "versao" other than 1, "bilhetes" not a list, or more than the store keeps).
std::optional<TextoLido> LerTextoDosBilhetes(std::string_view texto);

/// The ticket file's name in the private data folder.
inline constexpr std::string_view kArquivoBilhetes = "/Bilhetes.json";

enum class EstadoBilhetes {
    Nenhum,      // no ticket file yet
    Lido,        // every ticket of the file was read
    PostoDeLado, // the file did not read: it was renamed to `arquivoDeLado` and no ticket read
    Ilegivel,    // the file did not read and could not be renamed: it stays where it is, and
                 // nothing may be saved over it
    EmParte,     // some entries were no valid ticket: the others were read, and a copy of the
                 // whole file was kept as `arquivoDeLado` before anything rewrites it
};

struct LeituraBilhetes {
    std::vector<Bilhete> bilhetes;
    EstadoBilhetes estado = EstadoBilhetes::Nenhum;
    /// The name (in the data folder, with its leading "/") of the file kept aside.
    std::string arquivoDeLado;
};

/// Reads the ticket file. A file that does not read is never deleted: it is renamed aside
/// ("/Bilhetes.ilegivel.json", or "-2", "-3" … when that is taken) and the reading says so;
/// a debug-log line names it too.
LeituraBilhetes CarregarBilhetes(Engine& engine);
/// Replaces the ticket file with these tickets (each must be valid). False when the write
/// failed; the previous file is then as it was.
bool SalvarBilhetes(Engine& engine, std::span<const Bilhete> bilhetes);
/// Adds tickets to those in the file (read as `CarregarBilhetes` does) and saves them all.
/// False, with nothing written, when the file is `Ilegivel`, a ticket is not valid, the store would hold more than
/// `kMaximoBilhetes`, or the write failed.
bool AdicionarBilhetes(Engine& engine, std::span<const Bilhete> novos);

}  // namespace varenda::core
