// What a ticket won in one official draw: how many prizes of each tier, counted as the operator
// counts a bet of more numbers than the draw takes, and the money, in exact cents, from the
// prize values of the draw's own document.
//
//   std::optional<ConcursoOficial> c = LerConcursoOficial(corpo);
//   Conferencia r = Conferir(core::Chave::MegaSena, bilhete.numeros, std::nullopt, *c);
//   rotulo->SetText(TextoDoTotal(r));   // "R$ 1.071,93" or "Não premiado"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"

namespace varenda::results {

/// One prize tier as the results document gives it ("Premios").
struct FaixaOficial {
    int faixa = 0;
    /// "6 acertos", "0 acertos", "Mês de Sorte".
    std::string descricao;
    /// Winners across the country; nothing when the document does not say.
    std::optional<long long> ganhadores;
    /// The prize per winner as the operator wrote it, "52767.96", "0.0"; nothing when absent.
    std::optional<std::string> valor;
};

/// One contest's official draw, as far as checking a ticket needs it.
struct ConcursoOficial {
    /// "Mega-Sena", as the document names it.
    std::string jogo;
    /// The contest number; nothing when the document's "Concurso" is not a whole number.
    std::optional<int> concurso;
    std::string data;
    /// The drawn numbers "n1" … "nK", ascending as the document lists them (two-digit texts).
    std::vector<std::string> dezenas;
    /// The numbers in the order drawn ("OrdemSorteio"); empty when the document has none.
    std::vector<std::string> ordemSorteio;
    /// Dia de Sorte: the month drawn, "MAR".
    std::optional<std::string> mes;
    std::vector<FaixaOficial> premios;
    bool acumulado = false;
    /// The next contest's number ("Proximo"), when the document gives it.
    std::optional<int> proximo;
    /// The project's own sample document, not a real draw.
    bool exemplo = false;
};

/// The draw in a results document's text, or nothing when the text is not one JSON object.
/// Members that are absent or of another kind read as empty; a drawn number is taken only
/// when it is a JSON string.
std::optional<ConcursoOficial> LerConcursoOficial(std::string_view texto);

/// What a ticket won in one tier.
struct PremioFaixa {
    /// The operator's tier number (1 is the top prize) and description ("5 acertos").
    int faixa = 0;
    std::string descricao;
    /// How many prizes of this tier the ticket holds.
    std::int64_t quantidade = 0;
    /// The prize per winner in cents; nothing when the document gives no usable value.
    std::optional<std::int64_t> centavosPorPremio;
    /// quantidade × centavosPorPremio (0 when the value is unknown).
    std::int64_t centavos = 0;
};

/// A ticket checked against one draw.
struct Conferencia {
    /// The ticket's numbers that were drawn, in the ticket's order.
    std::vector<std::string> acertos;
    /// Dia de Sorte: whether the month bet is the month drawn.
    bool acertouMes = false;
    /// Every tier the ticket won at least one prize of, top tier first.
    std::vector<PremioFaixa> faixas;
    /// The money of every tier with a known value, in cents.
    std::int64_t totalCentavos = 0;
    /// False when a tier won has no usable value in the document (the money is then short).
    bool valoresConhecidos = true;

    bool Premiado() const { return !faixas.empty(); }
};

/// Checks a ticket (`numeros` as two-digit texts; `mes` for Dia de Sorte) against a draw of
/// its game. A bet of n numbers with h hits holds C(h,t)·C(n−h,k−t) prizes of tier t, where k
/// is the size of one simple bet of the game (core::ApostaDe).
Conferencia Conferir(core::Chave jogo, const std::vector<std::string>& numeros, const std::optional<std::string>& mes,
                     const ConcursoOficial& concurso);

/// The tiers a game pays, top first: their number, description and the hits each needs
/// (-1 for Dia de Sorte's month tier), as the catalogue gives them.
using FaixaDoJogo = core::FaixaPremio;
std::vector<FaixaDoJogo> FaixasDoJogo(core::Chave jogo);

/// Cents of an exact decimal text ("52767.96" is 5276796, "0.0" is 0, "2.5" is 250,
/// "4.5E7" is 4500000000); nothing for a text with a fraction of a cent, a sign, or that is
/// not a decimal number.
std::optional<std::int64_t> CentavosDoTexto(std::string_view texto);
/// Money as a Brazilian writes it: "R$ 1.071,93", "R$ 0,50", "R$ 45.000.000,00".
std::string Reais(std::int64_t centavos);
/// "R$ …" of the total, or "Não premiado" when the ticket won nothing.
std::string TextoDoTotal(const Conferencia& conferencia);

}  // namespace varenda::results
