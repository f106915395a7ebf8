// Reading a results document.
#include "results/ResultadoOficial.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/JsonDocument.h"

namespace varenda::results {

std::string DecimalSimples(double valor) {
    // Whole numbers up to 2^53 are exact in a double: print them as integers.
    if (std::isfinite(valor) && std::trunc(valor) == valor && std::fabs(valor) < 9007199254740992.0) {
        if (valor == 0) return "0";  // also for -0
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", valor);
        return buf;
    }
    // Otherwise the shortest text that reads back as the same number, without an exponent.
    for (int digits = 1; digits <= 17; ++digits) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", digits, valor);
        if (std::strtod(buf, nullptr) == valor) return buf;
    }
    return nlohmann::json(valor).dump();
}

std::optional<ResultadoOficial> LerResultado(std::string_view texto) {
    std::optional<JsonObject> doc = JsonObject::Parse(texto);
    if (!doc) return std::nullopt;
    ResultadoOficial resultado;
    for (const auto& [chave, valor] : doc->Members()) {
        // Arrays and objects carry no text that a results page could show or compare.
        if (valor.kind == JsonKind::Null || !valor.text) continue;
        ResultadoOficial::Membro& membro = resultado.membros_[chave];
        membro.string = valor.kind == JsonKind::String;
        membro.texto = valor.kind == JsonKind::Float ? DecimalSimples(std::strtod(valor.text->c_str(), nullptr)) : *valor.text;
    }
    return resultado;
}

std::optional<std::string> ResultadoOficial::Texto(std::string_view chave) const {
    auto it = membros_.find(chave);
    if (it == membros_.end()) return std::nullopt;
    return it->second.texto;
}

std::optional<std::string> ResultadoOficial::TextoDeString(std::string_view chave) const {
    auto it = membros_.find(chave);
    if (it == membros_.end() || !it->second.string) return std::nullopt;
    return it->second.texto;
}

}  // namespace varenda::results
