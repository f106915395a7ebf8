// The generic globe's number board and spawner: the user marks any of the hundred numbers 00 to
// 99, confirms, and one ball per marked number drops into the globe, in board order (01 ... 99,
// then 00). The number of balls dropped is published for the screen's loader and counter.
#pragma once

#include <array>
#include <vector>

#include "draw/globe/SpawnBolas.h"
#include "platform/Math.h"

namespace varenda::draw::globe {

class SpawnGloboGenerico final : public SpawnadorBolas {
public:
    /// The numbers of the board in board order: 1, 2, ..., 99, then 0.
    static constexpr int kNumeros = 100;
    /// The board position (and `Bolas` index) of a number: its value minus 1, and 99 for 00.
    static constexpr int Indice(int numero) { return (numero + kNumeros - 1) % kNumeros; }
    /// The number at a board position.
    static constexpr int NumeroEm(int indice) { return (indice + 1) % kNumeros; }

    SpawnGloboGenerico();

    // `Bolas` (inherited) holds the 100 templates in board order: index 0 ball 01, index 99 ball 00.

    /// The templates chosen for this draw, in spawn order.
    std::vector<GameObject*> ListaBolas;
    /// The number board.
    GameObject* MenuSelecionarBolas = nullptr;
    /// The length of ListaBolas, published every frame; 0 until the board is confirmed.
    static inline int ComunicarBolas = 0;
    /// One flag per number in board order (bt01 ... bt99, bt00); true means chosen.
    std::array<bool, kNumeros> bt;
    /// The board button of each number in board order (Btn01 ... Btn99, Btn00).
    std::array<GameObject*, kNumeros> Btn{};
    /// The colours of a chosen and of an unchosen number's button.
    Color Selecionado{0, 1, 0, 1};
    Color Deselecionado{1, 1, 1, 1};
    /// Shows how many numbers are chosen, and the confirm button, which answers only while at
    /// least one is.
    GameObject* Escolhidos = nullptr;
    GameObject* BtnAdicionar = nullptr;

    void Start() override;
    void Update() override;

    /// Flips one number's flag.
    void Bt(int numero);
    /// The board's hundred operations, one per number, each flipping that number's flag.
#define VARENDA_BT(dd) \
    void Bt##dd() { Bt(1##dd - 100); }
#define VARENDA_BT10(d) \
    VARENDA_BT(d##0) VARENDA_BT(d##1) VARENDA_BT(d##2) VARENDA_BT(d##3) VARENDA_BT(d##4) \
    VARENDA_BT(d##5) VARENDA_BT(d##6) VARENDA_BT(d##7) VARENDA_BT(d##8) VARENDA_BT(d##9)
    VARENDA_BT10(0) VARENDA_BT10(1) VARENDA_BT10(2) VARENDA_BT10(3) VARENDA_BT10(4)
    VARENDA_BT10(5) VARENDA_BT10(6) VARENDA_BT10(7) VARENDA_BT10(8) VARENDA_BT10(9)
#undef VARENDA_BT10
#undef VARENDA_BT
    bool Escolhido(int numero) const { return bt[static_cast<std::size_t>(Indice(numero))]; }
    int QuantosEscolhidos() const;
    void TodosOsNumeros();
    void NenhumNumero();
    /// Puts the chosen numbers' templates in the list, starts dropping them and hides the board.
    /// With no number chosen it does nothing: an empty globe could never be drawn from.
    void AdicionarBolas();

protected:
    const std::vector<GameObject*>& Fila() const override { return ListaBolas; }

private:
    bool confirmado_ = false;
};

}  // namespace varenda::draw::globe
