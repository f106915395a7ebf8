// The feed: turns the lottery operator's official result documents into the app's result
// documents and the plain-text result that the results server publishes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogo.h"

namespace varenda::feed {

/// One app document made from an official one.
struct DocumentoApp {
    core::Chave chave;
    /// Where it goes under the served folder: "Loterias/MegaSena.json".
    std::string caminho;
    /// Its exact text: compact JSON, "Jogo", "Concurso", "Data", ("Mes",) "n1" … "nK", then a
    /// line break.
    std::string texto;
};

/// A converted document, or why the official one was refused.
struct Conversao {
    std::optional<DocumentoApp> documento;
    std::string erro;
};

/// Checks an official document (a JSON object with "tipoJogo", "numero", "dataApuracao",
/// "listaDezenas" and, for Dia de Sorte, "nomeTimeCoracaoMesSorte") and converts it. Refused: not
/// a JSON object, an unknown game, or a game other than `esperado` when one is given; a contest
/// that is not a positive whole number; a date that is not a real dd/mm/yyyy; drawn numbers that
/// are not the game's count of distinct two-digit texts in its range, in ascending order; a
/// draw-order list that does not hold the same numbers; Dia de Sorte without a known month.
Conversao Converter(std::string_view oficial, std::optional<core::Chave> esperado = std::nullopt);

/// The three-letter month the app saves ("MAR") for a month's Portuguese name in any case, with
/// or without its accents, NULs and spaces around it; nothing for anything else.
std::optional<std::string> MesAbreviado(std::string_view nome);

/// The plain-text result: one line per app document given (any not given is left out), in
/// catalogue order: "Mega-Sena, concurso 2800 (20/12/2026): 05 12 23 34 45 56".
std::string TextoResultados(const std::vector<std::string>& documentosApp);

/// The game's name in the app's documents ("Mega-Sena", "LotoFácil").
std::string_view NomeJogo(core::Chave chave);
/// The operator's name of the game ("MEGA_SENA") and the path of its latest result under the
/// operator's service ("megasena").
std::string_view TipoJogo(core::Chave chave);
std::string_view CaminhoServico(core::Chave chave);
/// The five lotteries the feed serves, in catalogue order.
const std::vector<core::Chave>& Loterias();

}  // namespace varenda::feed
