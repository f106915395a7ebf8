// Ball names.
#include "draw/globe/NomesBolas.h"

namespace varenda::draw::globe {

std::optional<int> NumeroDaBola(std::string_view nome, int menor, int maior) {
    constexpr std::string_view kSufixo = "(Clone)";
    // The length is tested first, so the substr and the two character reads below stay within the
    // name; "7(Clone)" already fails here.
    if (nome.size() != 2 + kSufixo.size() || nome.substr(2) != kSufixo) return std::nullopt;
    char d = nome[0], u = nome[1];
    if (d < '0' || d > '9' || u < '0' || u > '9') return std::nullopt;
    // "07(Clone)" gives 0 * 10 + 7 = 7.
    int numero = (d - '0') * 10 + (u - '0');
    if (numero < menor || numero > maior) return std::nullopt;
    return numero;
}

}  // namespace varenda::draw::globe
