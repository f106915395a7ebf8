// The games that take closed wheels, and the checks of a player's request against each.
#include "fechamento/JogosFechamento.h"

#include <vector>

namespace varenda::fechamento {
namespace {

// The catalogue's lotteries that take closed wheels: the simplest ticket, the numbers drawn and
// the most numbers a player may wheel.
const std::vector<JogoFechamento>& Jogos() {
    static const std::vector<JogoFechamento> kJogos = [] {
        std::vector<JogoFechamento> jogos;
        for (const core::Modalidade& m : core::Modalidades())
            if (m.operador && m.operador->maximoFechamento)
                jogos.push_back({m.chave, m.operador->aposta.simples, *m.NumerosResultado, *m.operador->maximoFechamento});
        return jogos;
    }();
    return kJogos;
}

}  // namespace

std::span<const JogoFechamento> JogosFechamento() { return Jogos(); }

const JogoFechamento* JogoFechamentoDe(core::Chave chave) {
    for (const JogoFechamento& j : Jogos())
        if (j.chave == chave) return &j;
    return nullptr;
}

std::optional<Garantia> GarantiaPara(const JogoFechamento& jogo, int numeros, int acertos, int condicao,
                                     std::string& erro) {
    if (numeros < jogo.porBilhete || numeros > jogo.maximoNumeros) {
        erro = "escolha de " + std::to_string(jogo.porBilhete) + " a " + std::to_string(jogo.maximoNumeros) + " números";
        return std::nullopt;
    }
    if (condicao > jogo.sorteados) {
        erro = "o jogo sorteia só " + std::to_string(jogo.sorteados) + " números";
        return std::nullopt;
    }
    Garantia g{numeros, jogo.porBilhete, acertos, condicao};
    if (auto e = g.Erro()) {
        erro = *e;
        return std::nullopt;
    }
    return g;
}

}  // namespace varenda::fechamento
