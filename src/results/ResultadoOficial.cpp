// Reading a results document.
#include "results/ResultadoOficial.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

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
    nlohmann::json doc = nlohmann::json::parse(texto, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    ResultadoOficial resultado;
    for (auto& [chave, valor] : doc.items()) {
        if (valor.is_null()) continue;
        ResultadoOficial::Membro& membro = resultado.membros_[chave];
        std::string& texto = membro.texto;
        membro.string = valor.is_string();
        if (valor.is_string()) texto = valor.get<std::string>();
        else if (valor.is_number_integer()) texto = valor.dump();
        else if (valor.is_number_float()) texto = DecimalSimples(valor.get<double>());
        else texto = valor.dump();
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
