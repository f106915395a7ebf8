// Fuzzes the saved-game reader two ways: any bytes read as a saved-game file, and any game
// written with the app's writer and read back, which must give back exactly what was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/JogoSalvo.h"

namespace {

using varenda::core::DocumentoSalvo;
using varenda::core::JogoSalvo;

void Require(bool condition) {
    if (!condition) std::abort();
}

// Whether `text` is well-formed UTF-8 with no surrogates and nothing above U+10FFFF: what a
// JSON reader accepts inside a string.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        std::uint32_t code = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            auto d = static_cast<unsigned char>(text[i + k]);
            if ((d >> 6) != 0x2) return false;
            code = (code << 6) | (d & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// Reads every key that a reader of any saved-game file asks for.
void ReadAsEveryReaderDoes(const DocumentoSalvo& doc) {
    for (int k = 1; k <= 100; ++k) {
        const std::string key = "n" + std::to_string(k);
        std::optional<std::string> text = doc.Texto(key);
        Require(doc.Inteiro(key) == (text ? varenda::core::InteiroDoTexto(*text) : 0));
    }
    (void)doc.Texto("Mes");
    (void)doc.Texto("JogoNome");
}

// The input as a game: fields separated by 0xFF bytes, the name first, then the numbers; a
// first byte with its low bit set adds the last field as the month.
JogoSalvo GameOf(std::string_view data) {
    JogoSalvo jogo;
    const bool withMonth = !data.empty() && (data.front() & 1);
    if (!data.empty()) data.remove_prefix(1);
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        std::size_t end = data.find('\xff', start);
        fields.emplace_back(data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    jogo.JogoNome = fields.front();
    if (withMonth && fields.size() > 1) {
        jogo.Mes = fields.back();
        fields.pop_back();
    }
    jogo.numeros.assign(fields.begin() + 1, fields.end());
    return jogo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::optional<DocumentoSalvo> doc = DocumentoSalvo::Ler(bytes)) ReadAsEveryReaderDoes(*doc);

    const JogoSalvo jogo = GameOf(bytes);
    const std::string text = varenda::core::TextoDoJogo(jogo);
    Require(varenda::core::TextoDoJogo(jogo) == text);
    bool readable = IsUtf8(jogo.JogoNome) && (!jogo.Mes || IsUtf8(*jogo.Mes));
    for (const std::string& n : jogo.numeros) readable = readable && IsUtf8(n);
    std::optional<DocumentoSalvo> back = DocumentoSalvo::Ler(text);
    Require(back.has_value() == readable);
    if (!back) return 0;
    Require(back->Texto("JogoNome") == jogo.JogoNome);
    for (std::size_t k = 0; k < jogo.numeros.size(); ++k) Require(back->Texto("n" + std::to_string(k + 1)) == jogo.numeros[k]);
    Require(!back->Texto("n" + std::to_string(jogo.numeros.size() + 1)));
    Require(back->Texto("Mes") == jogo.Mes);
    return 0;
}
