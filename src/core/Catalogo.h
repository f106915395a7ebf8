// The catalogue of game kinds: every lottery's numbers, screens, files, game sizes, names and
// colour, and the two text forms in which numbers appear throughout the app. Screens, draws,
// results pages, the feed and the fairness audit (through `varenda --catalogue`) read a game's
// facts from here and nowhere else.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace varenda::core {

enum class Chave { MegaSena, Quina, LotoFacil, LotoMania, DiadeSorte, GloboGenerico, MegaSenaDesdobramento };

enum class Modo { Automatico, Globo, Desdobramento };

/// How the user sets the game size.
enum class ControleTamanho {
    Fixo,             // not at all
    Botoes,           // increase and decrease buttons, one step each
    Slider,           // a slider whose value is the size
    BolasEscolhidas,  // the balls the user puts into the generic globe
};

/// How the slots that show a globe's drawn balls are named, slot k from 1 to the mode's
/// `TamanhoMaximo`: the slot object, then its label.
enum class NomesCasas {
    Nenhum,      // the mode has no globe
    Ingles,      // "One" … "Fifteen"; "OneText" … "FifteenText"
    Numerados,   // "N01" … "N18"; "T1" … "T18"
    PorExtenso,  // the Portuguese word for k - 1, "zero" … "dezenove", "vinte", "vinte1" …; "zeroText" …
};

struct ModoJogo {
    Modo modo;
    std::string_view Cena;
    /// Saved-game file name, with its leading "/", under the private data folder.
    std::string_view Arquivo;
    std::string_view JogoNome;
    int TamanhoMinimo;
    int TamanhoInicial;
    int TamanhoMaximo;
    ControleTamanho Controle;
    /// Least marks on the number board before a strategy draw may start (automatic draws only).
    std::optional<int> MinimoEstrategia;
    /// Globe draws: the seconds between two balls dropped into the globe before the player skips
    /// the wait.
    std::optional<double> PausaSpawn;
    /// Globe draws: the names of the drawn-ball slots.
    NomesCasas Casas;
    /// The title of the mode's screen: "Globo Mega-Sena", "Dia de Sorte".
    std::string_view Titulo;
};

/// The bets a ticket of one lottery may hold.
struct TamanhoAposta {
    /// The fewest and most numbers one ticket may bet (Mega-Sena 6 to 20).
    int minimo;
    int maximo;
    /// How many numbers one simple bet holds: a ticket of more numbers holds every simple bet
    /// that can be made of them (Mega-Sena 6, LotoMania 50: a LotoMania ticket is one bet).
    int simples;
};

/// A prize tier of a lottery, top first: its number in the operator's documents, its
/// description and the hits it takes (`kAcertosDoMes` for Dia de Sorte's month tier), and how
/// a closed wheel that guarantees it says so ("Quadra garantida"; empty where no wheel does).
struct FaixaPremio {
    int faixa;
    std::string_view descricao;
    int acertos;
    std::string_view garantida = {};
};
inline constexpr int kAcertosDoMes = -1;

/// A game the lottery operator runs: its name in the operator's documents and in ticket files,
/// its path on the operator's results service, the price of its simplest bet and the bets it sells.
struct Operador {
    std::string_view nome;     // "MEGA_SENA"
    std::string_view servico;  // "megasena"
    int centavos;              // the simplest bet, as the operator's price table gives it
    TamanhoAposta aposta;
    std::span<const FaixaPremio> faixas;
    /// The most numbers a player may wheel into a closed wheel of this game; none for a game
    /// that takes no closed wheels.
    std::optional<int> maximoFechamento;
};

/// How many balls a game's globe holds: a fixed count (`minimo` equal to `maximo`), or, on the
/// generic globe, the user's choice within the bounds.
struct BolasGlobo {
    int minimo;
    int maximo;
    bool EscolhaDoUsuario() const { return minimo != maximo; }
    friend bool operator==(const BolasGlobo&, const BolasGlobo&) = default;
};

struct Modalidade {
    Chave chave;
    int MenorNumero;
    int MaiorNumero;
    std::optional<BolasGlobo> BolasNoGlobo;
    std::optional<int> NumerosResultado;
    std::optional<std::string_view> CaminhoResultado;
    std::optional<std::string_view> CenaResultado;
    /// Month names, Dia de Sorte only; empty for the others.
    std::span<const std::string_view> meses;
    std::span<const ModoJogo> Modos;
    /// The name the screens show: "Mega-Sena", "LotoFácil", "Dia de Sorte".
    std::string_view Nome;
    /// The name run together, as object names and file names carry it: "MegaSena", "LotoFacil".
    std::string_view Id;
    /// The game's customary colour on buttons, title bars and cards; deep enough where light
    /// text goes on it (the orange and the gold are light and carry dark text).
    Color Cor;
    /// The five lottery games; none for the app's own games.
    std::optional<Operador> operador;
};

/// Every game kind, in catalogue order.
std::span<const Modalidade> Modalidades();
const Modalidade& ModalidadeDe(Chave chave);
/// The mode of a game kind, or nullptr where the game kind has no such mode.
const ModoJogo* ModoDe(Chave chave, Modo modo);

/// The drawn-ball slots of a globe mode: the slot objects in draw order, and their labels.
struct CasasGlobo {
    std::vector<std::string> casas;
    std::vector<std::string> textos;
};
CasasGlobo CasasDe(const ModoJogo& modo);

/// The whole catalogue as one JSON document (`varenda --catalogue`): every game kind with its
/// modes, each globe mode with its slot labels.
std::string CatalogoJson();

/// Price of the simplest bet of a lottery game (the fewest numbers one ticket takes), in
/// centavos: the operator's table, unless `ajustes` names the game with a new price, as
/// "MEGA_SENA=6.50,QUINA=3.00" (the build's ticket-price setting). None for the app's own games.
std::optional<int> PrecoAposta(Chave chave, std::string_view ajustes = {});

/// "00", "07", "60", "100": padded on the left to at least two digits, never cut.
std::string DoisDigitos(int numero);
/// "0", "7": the number without padding.
std::string FormaSimples(int numero);

}  // namespace varenda::core
