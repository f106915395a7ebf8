// One official draw as the results server publishes it, read from its JSON text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varenda::results {

/// A results document: its top-level members, each value read as text or absent.
class ResultadoOficial {
public:
    /// The member's value as text: a JSON string as it stands, a number as its plain decimal
    /// ("5", "2.5"; never "5.0" or an exponent for a whole number), true/false as such, any other
    /// value as its JSON text. Nothing when the member is missing or null.
    std::optional<std::string> Texto(std::string_view chave) const;
    /// The member's text only when it is a JSON string: what a drawn number must be to be
    /// compared with the saved games ("05"; never the number 5, nor 12 for "12").
    std::optional<std::string> TextoDeString(std::string_view chave) const;

private:
    friend std::optional<ResultadoOficial> LerResultado(std::string_view texto);
    struct Membro {
        std::string texto;
        bool string = false;
    };
    std::map<std::string, Membro, std::less<>> membros_;
};

/// The document in `texto`, or nothing when it does not parse as JSON or its top-level value is
/// not an object. Every results page reads its download through this one function.
std::optional<ResultadoOficial> LerResultado(std::string_view texto);

/// A JSON number's plain decimal text, as the results pages show it.
std::string DecimalSimples(double valor);

}  // namespace varenda::results
